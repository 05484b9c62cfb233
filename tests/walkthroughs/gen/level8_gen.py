#!/usr/bin/env python3
"""Writes room 8's walkthrough scripts by playing the room once per seed through the driver.

The picture tiles start in a random order; the scripts sort them by what they show, so each
plays under any seed. This plays a run and writes every command it sent into the script. Rerun it when the room's
layout changes:
    tests/walkthroughs/gen/level8_gen.py build/roomescape
"""
import math, os, sys, textwrap

import driver_run

GAME = sys.argv[1] if len(sys.argv) > 1 else "build/roomescape"
BAR = "bgClip.storagedevice"
PIC = "bgClip.baseImage"


class Run(driver_run.Run):
    def __init__(self, name, seed, header):
        super().__init__(GAME, name, header, seed, bar=BAR, icon="stobj", ad_wait=1000)

    def back(self):
        self.tap("bgClip.vback_btn")
        self.wait(100)

    def take(self, path):
        self.tap(path)

    def use(self, item, target):
        self.select(item)
        self.tap(target)

    def open_panel(self, item):
        self.select(item)
        self.wait(600)

    def close_panel(self, n):
        self.tap(f"bgClip.panel{n}.close1")
        self.wait(800)

    def swap(self, lock, target):
        self.swap_by_sight(lock, target)

    # One drag of the dial's needle through the given angles (degrees clockwise from straight up).
    def turn(self, angles, centre):
        cx, cy = centre
        self.do(f"press {PIC}.cupdoor.rotation12.bigneedle")
        for a in angles:
            r = math.radians(a)
            self.do(f"move {cx + 120 * math.sin(r):.1f} {cy - 120 * math.cos(r):.1f}")
        self.do(f"release {PIC}.cupdoor.rotation12.bigneedle")
        self.wait(600)


def header(seed, why):
    about = (f"Room 8 from the title page to its escape, as a player plays it{why}: every look closer is a "
             "Panorama zoom that the zoom-out button undoes; three places lead on into a close-up of their own "
             f"lock. The picture tiles are sorted by what they show, under any seed. "
             "tests/walkthroughs/gen/level8_gen.py wrote this script from a run.")
    lines = "\n".join("# " + line for line in textwrap.wrap(about, 96))
    return f"""
{lines}
{"#seed " + str(seed) if seed != 1 else ""}
wait 3000
tap play_btn
wait 100
# The level select opens on the page of levels 9 and 10; one page back to levels 7 and 8.
tap nextlevel
wait 1000
tap coml.comlevel.levl8
wait 300
expect page = addlevel
expect get bgClip.label = bg1
wait 100
expect flag gamestart = true
"""


def sweep(start, end, step=10):
    """Angles from start to end (inclusive), the short way given by the sign of step."""
    out, a = [], start
    while (a - end) * (1 if step > 0 else -1) < 0:
        out.append(a % 360)
        a += step
    return out + [end % 360]


def hatch(r):
    r.note("The oil can frees the hatch: its four shapes are the code of the box of symbols.")
    r.zoom(11); r.use(7, f"{PIC}.cupf.hitstobj7"); r.wait(3100); r.out()
    r.tap("bgClip.hit4"); r.wait(1100); r.expect("get bgClip.label", "bg2")
    r.dials("bgClip.pzz1", 4, [3, 1, 2, 4]); r.wait(300)
    r.expect("get bgClip.label", "bg1")
    r.zoom(4); r.expect("flag pnumm", 3); r.take(f"{PIC}.holder5.thing8"); r.out()


def play(r, other):
    r.note("The shelf, the table and the corner: five things to take.")
    r.zoom(1); r.take(f"{PIC}.thing1"); r.take(f"{PIC}.thing5"); r.out()
    if other:
        r.note("The little drawer zooms at 10; the corner after it at its own 5.")
        r.zoom(13); r.expect("flag pnumm", 10); r.out()
    r.zoom(3); r.expect("flag pnumm", 5); r.take(f"{PIC}.thing7"); r.take(f"{PIC}.thing23"); r.out()
    r.zoom(2); r.take(f"{PIC}.thing14"); r.out()
    if other:
        r.note("The notebook read early: it tells how to turn the dial.")
        r.open_panel(14); r.tap("bgClip.panel1.content.zs1"); r.close_panel(1)
        r.note("The wall's writing seen early; the safe behind it comes later.")
        r.zoom(18); r.expect("flag openvartsk", "true"); r.out()
        hatch(r)

    r.note("The cup on the floor lifts on the first tap; the screwdriver lies under it.")
    r.zoom(5); r.tap(f"{PIC}.cup2.thing2"); r.take(f"{PIC}.cup2.thing2"); r.out()

    r.note("The screwdriver takes the plate off: 8 6 9 4 behind it opens the number lock's drawer.")
    r.zoom(6); r.use(2, f"{PIC}.cups.hitstobj2"); r.wait(500)
    r.expect(f"get {PIC}.cups.frame", 6); r.out()
    r.zoom(7); r.wait(150); r.dials(f"{PIC}.numpzz1", 10, [8, 6, 9, 4]); r.wait(500)
    r.take(f"{PIC}.cupp1.thing3"); r.out()

    r.note("The envelope holds the clock hand; it leaves the bar at the close.")
    r.open_panel(3); r.tap("bgClip.panel8.content.zs13"); r.take("bgClip.panel8.content.thing22"); r.close_panel(8)
    r.expect(f"get {BAR}.stobj3.visible", "false")

    r.note("The clock takes its hand, then the gear, and runs: the picture tiles can be sorted.")
    r.zoom(8); r.use(22, f"{PIC}.cupt.hitstobj3"); r.wait(1100)
    r.use(1, f"{PIC}.cupt.hitstobj1"); r.wait(2600); r.expect("flag use1", "true"); r.out()
    r.zoom(9); r.swap(f"{PIC}.imgpzz2", [6, 9, 2, 5, 3, 7, 4, 1, 8]); r.wait(500)
    r.take(f"{PIC}.cupimg.thing4"); r.out()

    r.note("The small key opens the casket in its panel: the crank; the casket leaves at the close.")
    r.open_panel(5); r.select(4); r.tap("bgClip.panel2.hitstobj5"); r.take("bgClip.panel2.objj.thing20")
    r.close_panel(2); r.expect(f"get {BAR}.stobj5.visible", "false")

    r.note("The crank raises the shutter; behind it, the jar.")
    r.zoom(10); r.use(20, f"{PIC}.cupb.hitstobj20"); r.wait(5200); r.tap(f"{PIC}.cupb.bhk"); r.wait(100)
    r.expect("get bgClip.label", "bg4"); r.take("bgClip.thing6"); r.back()

    if not other:
        hatch(r)

    r.note("The lever opens the jar in its panel: a scroll, and in the scroll a card.")
    r.open_panel(6); r.select(8); r.tap("bgClip.panel3.hitstobj8"); r.wait(400)
    r.take("bgClip.panel3.objj1.thing9"); r.close_panel(3)
    r.open_panel(9); r.tap("bgClip.panel4.content.zs1"); r.take("bgClip.panel4.content.thing12"); r.close_panel(4)
    r.open_panel(12); r.tap("bgClip.panel5.content.zs1"); r.close_panel(5)
    r.expect(f"get {BAR}.stobj12.frame", 2)

    r.note("The card's shapes open the shape lock; its little drawer holds the tin key.")
    r.zoom(12); r.wait(150); r.dials(f"{PIC}.imgpzz4", 6, [1, 4, 5, 6, 3, 2, 4, 2, 6]); r.wait(500); r.out()
    r.zoom(13); r.take(f"{PIC}.cupimg4.thing10"); r.out()

    r.note("The tin key opens the tin: a fuse, which runs the vacuum cleaner until its bag is full.")
    r.open_panel(23); r.select(10); r.tap("bgClip.panel9.hitstobj25"); r.take("bgClip.panel9.objj1.thing24")
    r.close_panel(9)
    r.zoom(14); r.use(24, f"{PIC}.cupvacum.hitstobj26"); r.wait(4100); r.tap(f"{PIC}.cupvacum.zs1")
    for item in range(15, 20):
        r.take(f"{PIC}.cupvacum.thing{item}")
    r.out()

    r.note("The four paints in the paint box show blue red green yellow: the colour lock's code.")
    r.open_panel(15)
    for item in range(16, 20):
        r.select(item); r.tap(f"bgClip.panel6.hitstobj{item}")
    r.close_panel(6)
    r.zoom(15); r.wait(150); r.dials(f"{PIC}.colorpzz", 5, [4, 2, 3, 5]); r.wait(500); r.out()
    r.expect("get bgClip.hit16.visible", "true")

    r.note("The writing on the wall, 9 4 2 6, opens the safe in the colour cupboard: the brush.")
    if not other:
        r.zoom(18); r.expect("flag openvartsk", "true"); r.out()
    r.tap("bgClip.hit16"); r.wait(1100); r.expect("get bgClip.label", "bg5")
    r.wait(150); r.dials("bgClip.numpzz2", 10, [9, 4, 2, 6]); r.wait(500)
    r.expect("get bgClip.label", "bg1")
    r.zoom(16); r.take(f"{PIC}.cupcolor.cuppzz2.thing11"); r.out()

    r.note("The brush cleans the painting: a photo of four lamps, the lamp box's code.")
    r.zoom(17); r.use(11, f"{PIC}.cupbrush.hitstobj11"); r.wait(600)
    if other:
        r.note("Away through the shutter before taking the photo: it is still there on coming back.")
        r.out(); r.zoom(10); r.tap(f"{PIC}.cupb.bhk"); r.wait(100); r.back()
        r.zoom(17); r.expect(f"get {PIC}.cupbrush.frame", 3)
    r.take(f"{PIC}.cupbrush.thing21"); r.out()
    r.open_panel(21); r.tap("bgClip.panel7.content.zs1"); r.close_panel(7)
    r.tap("bgClip.hit21"); r.wait(1100); r.expect("get bgClip.label", "bg3")
    r.wait(150); r.dials("bgClip.colorpzz2", 5, [2, 3, 5, 4]); r.wait(500)
    r.expect("get bgClip.label", "bg1")
    r.zoom(21); r.take(f"{PIC}.holder22.thing13"); r.out()

    r.note("The handle on the door; the notebook tells how to turn the dial that holds it.")
    r.zoom(20); r.use(13, f"{PIC}.hitstobj24"); r.expect(f"get {PIC}.cupdoor.frame", 2); r.out()
    if not other:
        r.open_panel(14); r.tap("bgClip.panel1.content.zs1"); r.close_panel(1)
    r.expect(f"get {BAR}.stobj14.frame", 2)
    r.note("Three turns of the dial on the door, which came with its handle, as the notebook says.")
    r.zoom(20)
    centre = (780, 330)
    r.turn(sweep(0, 60) + sweep(60, 240), centre)
    r.turn(sweep(0, -60, -10) + sweep(300, 240, -10), centre)
    r.note("The third turn, let go on the key, opens the door: the level ends.")
    r.turn(sweep(0, 60) + sweep(60, -60, -10) + sweep(300, 180, -10), centre)
    r.wait(600)
    r.expect("page", "escapepage")
    seconds = int(r.ask("shell timeCount8"))
    score = int(50000 / seconds * 100)
    r.note(f"{seconds} seconds played: 50000 / {seconds} x 100.")
    r.expect("shell timeCount8", seconds)
    r.expect("shell gameScore8", score)
    r.expect("get levelscore_txt.text", score)
    r.expect("shell selectCnt", 11)
    return seconds, score


STORED = """# The second of two runs on one data folder (tests/shell/stored_run.sh): the first played
# level8.script to its escape; this one finds the score and time it stored.
wait 2800
expect page = playPage
expect shell selectCnt = 11
expect shell timeCount8 = {seconds}
expect shell gameScore8 = {score}
"""


for name, seed, why in [("level8", 1, ""), ("level8_seed7", 7, " in another order and under another seed")]:
    run = Run(name, seed, header(seed, why))
    seconds, score = play(run, seed != 1)
    run.finish()
    if seed == 1:
        with open(os.path.join(driver_run.SCRIPTS, "level8_stored.script"), "w") as f:
            f.write(STORED.format(seconds=seconds, score=score))
