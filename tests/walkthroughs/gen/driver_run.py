"""What the walkthrough generators share: one headless game, driven a command at a time, that
keeps every command it gave and writes them into a walkthrough script."""
import os, subprocess, tempfile

SCRIPTS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")


class Run:
    """A run of GAME under `seed`, started by the commands of `header`. `bar` and `icon` name the
    room's inventory bar and its item icons; `ad_wait` is how long an interstitial may take to show."""

    def __init__(self, game, name, header, seed=1, bar="bgClip.inventory", icon="obj", ad_wait=0):
        self.p = subprocess.Popen([game, "--headless", "--seed", str(seed), "--data", tempfile.mkdtemp()],
                                  stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True, bufsize=1)
        self.name, self.bar, self.icon, self.ad_wait = name, bar, icon, ad_wait
        self.lines = header.strip().splitlines()
        for line in self.lines:
            if line and not line.startswith("#"):
                self.ask(line)

    def ask(self, c):
        self.p.stdin.write(c + "\n")
        self.p.stdin.flush()
        a = self.p.stdout.readline().strip()
        if a.startswith("error") or a.startswith("expect failed"):
            raise SystemExit(f"{self.name}: {c} -> {a}")
        return a

    def do(self, c):
        self.lines.append(c)
        return self.ask(c)

    def note(self, text):
        self.lines += ["", "# " + text]

    def expect(self, what, value):
        self.do(f"expect {what} = {value}")

    def get(self, path):
        return self.ask("get " + path)

    def tap(self, path):
        self.do("tap " + path)

    def wait(self, ms):
        self.do(f"wait {ms}")

    def ad(self):
        if self.ad_wait:
            self.wait(self.ad_wait)
        if self.ask("device ads.showing") == "1":
            self.tap("ads.close")

    # A tile swap sorted by what its tiles show: tile k, then the tile showing what belongs there.
    # A "[frame=N]" path picks that tile as dealt, so the script plays under any seed.
    def swap_by_sight(self, base, target):
        self.spend_ready_ad()
        for k, t in enumerate(target, 1):
            self.tap(f"{base}.s{k}")
            self.tap(f"{base}.[frame={t}]")
        self.ad()

    # A swap may come out right at any of its taps; an interstitial shown there would cover the
    # taps after it, so one that is ready is spent first, through the options panel.
    def spend_ready_ad(self):
        if int(self.ask("device ads.interstitial.ready")) > int(self.ask("device ads.interstitial.shown")):
            self.lines.append("# An interstitial is ready: spent now, it cannot cover the tiles as they come out right.")
            self.tap("options")
            self.tap("ads.close")
            self.wait(600)
            self.tap("optionsPanel.closeOp")
            self.wait(600)

    # A Panorama hotspot's zoom, and the zoom-out button.
    def zoom(self, n):
        self.tap(f"bgClip.hit{n}")
        self.wait(1100)

    def out(self):
        self.tap("bgClip.pback_btn")
        self.wait(600)

    # The bar shows five slots a page; page to the item's slot, then tap its icon.
    def select(self, item):
        icon = f"{self.bar}.{self.icon}{item}"
        slot = int(self.get(f"{icon}.refid"))
        page = (slot - 1) // 5
        while True:
            shown = int(self.get(f"{self.bar}.scount1"))
            if shown == page:
                break
            self.tap(f"{self.bar}.next_inv" if shown < page else f"{self.bar}.prev_inv")
        self.tap(icon)

    # Each dial of the lock at `lock` tapped on to its target frame.
    def dials(self, lock, frames, target):
        for k, t in enumerate(target, 1):
            now = int(self.get(f"{lock}.s{k}.frame"))
            for _ in range((t - now) % frames):
                self.tap(f"{lock}.s{k}")
        self.ad()

    def finish(self):
        self.p.stdin.close()
        self.p.wait()
        with open(os.path.join(SCRIPTS, self.name + ".script"), "w") as f:
            f.write("\n".join(self.lines) + "\n")
