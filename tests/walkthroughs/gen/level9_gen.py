#!/usr/bin/env python3
"""Writes room 9's walkthrough scripts by playing the room once through the driver.

The tile swaps start in a random order and the chase board lights its tiles at random. The
script taps those tiles by what they show ("[frame=3]", "[glow=true]"), so it plays under any
seed; this plays one run and writes every command it gave into the script. Rerun it when the
room's layout changes:
    tests/walkthroughs/gen/level9_gen.py build/roomescape
"""
import sys

import driver_run

GAME = sys.argv[1] if len(sys.argv) > 1 else "build/roomescape"


class Run(driver_run.Run):
    def __init__(self, name, header):
        super().__init__(GAME, name, header)

    # The locks lie in the picture.
    def dials(self, lock, frames, target):
        super().dials(f"bgClip.baseImage.{lock}", frames, target)

    def examine(self, item, panel, taps):
        self.select(item)
        self.wait(600)
        for t in taps:
            self.tap(f"bgClip.panel{panel}_mc.{t}")
        self.tap(f"bgClip.panel{panel}_mc.close{panel}")
        self.wait(600)

    # The chase reads its random placements through the driver as it goes: a "[frame=N]" or
    # "[glow=true]" path picks the tile that shows it, so the script plays under any seed.
    def swap(self, lock, target):
        self.swap_by_sight(f"bgClip.baseImage.{lock}", target)

    def chase(self):
        board = "bgClip.baseImage.glowCup.board.puz"
        for _ in range(8):
            self.wait(1000)
            self.tap(f"{board}.[frame=2]")  # the marker, then the lit tile
            self.tap(f"{board}.[glow=true]")
        self.ad()


HEADER = """
# Room 9 from the title page to the final page, as a player plays it: every look closer is a
# Panorama zoom and the zoom-out button returns. The tile swaps and the chase board are played
# by what their tiles show, under any seed; tests/walkthroughs/gen/level9_gen.py wrote this script.
wait 3000
tap play_btn
wait 100
# The level select opens on the page of levels 9 and 10.
expect page = levelpage
tap coml.comlevel.levl9
wait 300
expect page = addlevel
wait 100
expect flag gameStart = true
"""


def play(r, shake):
    r.note("The floor and the shelf: items 1 and 4; the mat: the first heater piece.")
    r.zoom(11); r.expect("flag pnumm", 2); r.tap("bgClip.baseImage.object1"); r.out()
    r.zoom(17); r.tap("bgClip.baseImage.object4"); r.out()
    r.zoom(16); r.tap("bgClip.baseImage.mattes.matt"); r.tap("bgClip.baseImage.mattes.button3"); r.out()
    r.expect("get bgClip.inventory.obj3.bols_txt.text", 1)

    r.note("Item 1's bottle gives the second piece; the bottle is spent at the close.")
    if shake:
        r.do("tilt 0.5 0 0")
        r.do("tilt 0 -0.5 0")
        r.wait(200)
        r.expect("get bgClip.panel1_mc.bottle.frame", 6)
        r.examine(1, 1, ["bottle.button4"])
        r.expect("get bgClip.inventory.obj1.visible", "false")
    else:
        r.examine(1, 1, ["bottle.shapp", "bottle.button4"])
    r.expect("get bgClip.inventory.obj3.bols_txt.text", 2)

    r.note("The cupboard's tiles: sort them 1 to 8 for item 2.")
    r.zoom(7); r.swap("VorlaSwap", [2, 3, 1, 4, 5, 6, 7, 8]); r.wait(300)
    r.tap("bgClip.baseImage.cupboard.object2"); r.out()

    r.note("Item 2 sweeps the dust: the code 4 2 5 3.")
    r.zoom(1); r.select(2); r.tap("bgClip.baseImage.hitobj1"); r.wait(1300); r.out()

    r.note("The wash cup's dials; the lock zooms the picture out onto the opened cup.")
    r.zoom(10); r.expect("flag pnumm", 14); r.dials("Vorlapuz2", 5, [4, 2, 5, 3]); r.wait(300)
    r.expect("get bgClip.baseImage.scaleX", 6); r.expect("get bgClip.pback_btn.visible", "true")
    r.tap("bgClip.baseImage.washcup.object10"); r.out()

    r.note("Item 10's note: 7 3 2 6 opens the number box, item 8.")
    r.examine(10, 2, ["clue.clues"])
    r.zoom(4); r.dials("Vorlapuz1", 10, [7, 3, 2, 6]); r.wait(300)
    r.tap("bgClip.baseImage.boxCup.object8"); r.out()
    r.expect("get bgClip.inventory.obj10.visible", "false")

    r.note("Item 8's colour card: 2 4 5 3 opens the paste box, item 6.")
    r.examine(8, 4, ["clue.cluesk"])
    r.zoom(9); r.dials("Vorlapuz4", 5, [2, 4, 5, 3]); r.wait(1300)
    r.tap("bgClip.baseImage.pastebox.object6"); r.out()

    r.note("Item 6's hook box takes item 4 and gives item 13, the bulb.")
    r.select(6); r.wait(600); r.select(4); r.tap("bgClip.panel5_mc.hitobj3"); r.wait(400)
    r.tap("bgClip.panel5_mc.object6.object13"); r.tap("bgClip.panel5_mc.close5"); r.wait(600)
    r.expect("get bgClip.inventory.obj6.visible", "false")

    r.note("The bulb in the lamp: item 7, the pipe with the eight-dial code.")
    r.zoom(8); r.select(13); r.tap("bgClip.baseImage.hitobj4"); r.wait(700)
    r.tap("bgClip.baseImage.lampp.object7"); r.out()
    r.examine(7, 6, ["clue.pipee"])
    r.zoom(13); r.dials("Vorlapuz5", 9, [2, 3, 4, 5, 6, 7, 8, 9]); r.wait(300); r.out()
    r.expect("flag openTapp", "true")

    r.note("The tap box's tiles, now that the dials are open: item 9.")
    r.zoom(15); r.swap("VorlaSwaP1", [2, 3, 4, 5, 6, 7, 8, 9]); r.wait(300)
    r.tap("bgClip.baseImage.swapPuz.object9"); r.out()
    r.expect("flag openTwo", "true")

    r.note("The basin: pull the towel, soap the drain, item 12.")
    r.zoom(6); r.tap("bgClip.baseImage.washpassion.Tow"); r.wait(700)
    r.select(9); r.tap("bgClip.baseImage.washpassion.hitobj2"); r.wait(1000)
    r.tap("bgClip.baseImage.washpassion.object12"); r.out()
    r.examine(12, 3, ["object12.clueG"])

    r.note("Holding item 12, the photo frame's 2 8 3 6 gives the third piece.")
    r.zoom(5); r.dials("Vorlapuz3", 10, [2, 8, 3, 6]); r.wait(300)
    r.tap("bgClip.baseImage.photoframe.button5"); r.out()
    r.expect("get bgClip.inventory.obj3.bols_txt.text", 3)

    r.note("Three pieces on the heater's places; the heater zooms the picture out as it warms.")
    r.zoom(3)
    for k in (1, 2, 3):
        r.select(3); r.tap(f"bgClip.baseImage.hitobj{4 + k}")
    r.expect("get bgClip.inventory.obj3.visible", "false")
    r.wait(2200)
    r.expect("get bgClip.baseImage.scaleX", 1); r.expect("get bgClip.hit1.visible", "true")

    r.note("The mirror's dials read off the heater; the lock zooms onto the opened frame.")
    r.zoom(2); r.expect("flag pnumm", 15); r.dials("Vorlapuz6", 5, [3, 2, 4, 5])
    r.expect("get bgClip.baseImage.scaleX", 6); r.wait(300)
    r.tap("bgClip.baseImage.mirrorfr.object5"); r.out()

    r.note("Item 5 in the cup starts the chase: carry the marker onto each lit tile.")
    r.zoom(12); r.select(5); r.tap("bgClip.baseImage.hitobj9")
    r.chase(); r.wait(300)
    r.tap("bgClip.baseImage.glowCup.object11"); r.out()

    r.note("Item 11 opens the door; the level ends on the final page.")
    r.zoom(14); r.select(11); r.tap("bgClip.baseImage.hitobj8"); r.wait(1500)
    r.expect("page", "scorepage")
    score = r.ask("shell gameScore9")
    r.expect("shell gameScore9", score)
    r.expect("shell selectCnt", 11)


def play_orders(r):
    r.note("The wash cup's dials set to 4 2 5 3 before the dust is swept: the lock stays shut.")
    r.zoom(10); r.dials("Vorlapuz2", 5, [4, 2, 5, 3]); r.wait(300)
    r.expect("flag openNumb", "false"); r.expect("get bgClip.baseImage.washcup.frame", 1); r.out()

    r.note("The floor and the shelf: items 1 and 4; the mat: the first heater piece.")
    r.zoom(11); r.tap("bgClip.baseImage.object1"); r.out()
    r.zoom(17); r.tap("bgClip.baseImage.object4"); r.out()
    r.zoom(16); r.tap("bgClip.baseImage.mattes.matt"); r.tap("bgClip.baseImage.mattes.button3"); r.out()

    r.note("The key tried on the dust heap: nothing happens, and the key stays in the bar.")
    r.zoom(1); r.select(4); r.tap("bgClip.baseImage.hitobj1")
    r.expect("flag use1", "false"); r.expect("get bgClip.inventory.obj4.visible", "true"); r.out()

    r.note("The cupboard's tiles for item 2; item 2 sweeps the dust.")
    r.zoom(7); r.swap("VorlaSwap", [2, 3, 1, 4, 5, 6, 7, 8]); r.wait(300)
    r.tap("bgClip.baseImage.cupboard.object2"); r.out()
    r.zoom(1); r.select(2); r.tap("bgClip.baseImage.hitobj1"); r.wait(1300); r.out()

    r.note("Back at the wash cup, its dials still on the code: a full turn of one dial opens it now.")
    r.zoom(10)
    for _ in range(5):
        r.tap("bgClip.baseImage.Vorlapuz2.s1")
    r.ad(); r.wait(300)
    r.expect("flag openNumb", "true")
    r.tap("bgClip.baseImage.washcup.object10"); r.out()

    r.note("The tap box's tiles sorted before the eight dials are solved: the box stays shut.")
    r.zoom(15); r.swap("VorlaSwaP1", [2, 3, 4, 5, 6, 7, 8, 9]); r.wait(300)
    r.expect("flag openSwapPS", "false"); r.out()

    r.note("The note, the colour card and the hook box, as before.")
    r.examine(10, 2, ["clue.clues"])
    r.zoom(4); r.dials("Vorlapuz1", 10, [7, 3, 2, 6]); r.wait(300)
    r.tap("bgClip.baseImage.boxCup.object8"); r.out()
    r.examine(8, 4, ["clue.cluesk"])
    r.zoom(9); r.dials("Vorlapuz4", 5, [2, 4, 5, 3]); r.wait(1300)
    r.tap("bgClip.baseImage.pastebox.object6"); r.out()
    r.select(6); r.wait(600); r.select(4); r.tap("bgClip.panel5_mc.hitobj3"); r.wait(400)
    r.tap("bgClip.panel5_mc.object6.object13"); r.tap("bgClip.panel5_mc.close5"); r.wait(600)

    r.note("The bulb in the lamp gives the pipe; the eight dials; then one tap on the sorted tiles opens the box.")
    r.zoom(8); r.select(13); r.tap("bgClip.baseImage.hitobj4"); r.wait(700)
    r.tap("bgClip.baseImage.lampp.object7"); r.out()
    r.examine(7, 6, ["clue.pipee"])
    r.zoom(13); r.dials("Vorlapuz5", 9, [2, 3, 4, 5, 6, 7, 8, 9]); r.wait(300); r.out()
    r.zoom(15); r.expect("get bgClip.baseImage.swapPuz.frame", 3)
    r.tap("bgClip.baseImage.VorlaSwaP1.s1"); r.ad(); r.wait(300)
    r.expect("flag openTwo", "true")
    r.tap("bgClip.baseImage.swapPuz.object9"); r.out()

    r.note("The basin and the photo frame: the second heater piece, the bottle still corked.")
    r.zoom(6); r.tap("bgClip.baseImage.washpassion.Tow"); r.wait(700)
    r.select(9); r.tap("bgClip.baseImage.washpassion.hitobj2"); r.wait(1000)
    r.tap("bgClip.baseImage.washpassion.object12"); r.out()
    r.examine(12, 3, ["object12.clueG"])
    r.zoom(5); r.dials("Vorlapuz3", 10, [2, 8, 3, 6]); r.wait(300)
    r.tap("bgClip.baseImage.photoframe.button5"); r.out()
    r.expect("get bgClip.inventory.obj3.bols_txt.text", 2)

    r.note("Two pieces tried on the heater: no place takes one until all three are held.")
    r.zoom(3); r.select(3); r.tap("bgClip.baseImage.hitobj5")
    r.expect("flag use5", "false"); r.expect("get bgClip.inventory.obj3.bols_txt.text", 2); r.out()

    r.note("The bottle last: its piece, then the three pieces on the heater.")
    r.examine(1, 1, ["bottle.shapp", "bottle.button4"])
    r.zoom(3)
    for k in (3, 1, 2):
        r.select(3); r.tap(f"bgClip.baseImage.hitobj{4 + k}")
    r.wait(2200)
    r.expect("get bgClip.baseImage.scaleX", 1)

    r.note("The mirror, the chase and the door, as before.")
    r.zoom(2); r.dials("Vorlapuz6", 5, [3, 2, 4, 5]); r.wait(300)
    r.tap("bgClip.baseImage.mirrorfr.object5"); r.out()
    r.zoom(12); r.select(5); r.tap("bgClip.baseImage.hitobj9")
    r.chase(); r.wait(300)
    r.tap("bgClip.baseImage.glowCup.object11"); r.out()
    r.zoom(14); r.select(11); r.tap("bgClip.baseImage.hitobj8"); r.wait(1500)
    r.expect("page", "scorepage")
    score = r.ask("shell gameScore9")
    r.expect("shell gameScore9", score)
    r.expect("shell selectCnt", 11)


def main():
    r = Run("level9", HEADER)
    play(r, shake=False)
    r.finish()
    header2 = HEADER.replace("as a player plays it:", "opening the bottle by a shake before its panel is\n# ever opened:")
    r2 = Run("level9_shake", header2)
    play(r2, shake=True)
    r2.finish()
    header3 = HEADER.replace("as a player plays it:", "in other orders: locks tried before their clue, an\n# item on the wrong place, the pieces in another order;")
    r3 = Run("level9_orders", header3)
    play_orders(r3)
    r3.finish()


main()
