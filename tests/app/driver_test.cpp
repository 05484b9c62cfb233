/*
 * Short scripts go through the driver to the demo scene, and the answers, the exit status and the
 * state left on the stage are compared with fixed expectations. The fixture builds a new scene for
 * each test, and its run() splits the output into lines, so an expected list can be read beside
 * the commands. The two modes differ on errors: a script stops at the first one, with status 1, or
 * 2 for a malformed line, while an interactive run answers it, goes on and ends with 0. Waits move
 * the stage's clock, so slides, timers and downloads are checked against stage time.
 */
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <stdexcept>

#include "support/DemoScene.h"
#include "app/Driver.h"
#include "device/Factories.h"
#include "stage/Stage.h"
#include "stage/TextField.h"

namespace {

// The demo scene on a stage, driven from in-memory scripts.
class DriverTest : public ::testing::Test {
 protected:
  // The platform goes into the device first, because the scene is built from that device.
  DriverTest() {
    device.platform = device::makeDesktopPlatform(device.counters, true);
    stage.setRoot(app::makeDemoScene(device));
  }
  // Members are destroyed in reverse order, the device before the stage. Dropping the root here
  // lets go of the scene while the device it was built with still exists.
  ~DriverTest() override { stage.setRoot(nullptr); }

  struct Run {
    int status;
    std::vector<std::string> lines;
    std::string err;
  };
  // Each call has its own streams, but the stage, the device and the driver are the fixture's: a
  // second run in the same test starts from the state the first one left. The name "test.script"
  // is what the error stream puts before a line number.
  Run run(const std::string& script, app::Driver::Mode mode = app::Driver::Mode::Script) {
    std::istringstream in(script);
    std::ostringstream out, err;
    Run r;
    r.status = driver.runStream(in, out, err, mode, "test.script");
    std::istringstream lines(out.str());
    // A newline at the end of the output adds no empty last line, so a list of n answers has size
    // n.
    for (std::string l; std::getline(lines, l);) r.lines.push_back(l);
    r.err = err.str();
    return r;
  }

  // The driver is built from the stage and the device, so both are declared before it.
  stage::Stage stage;
  device::Device device;
  app::Driver driver{stage, device, nullptr};
};

using Lines = std::vector<std::string>;

}  // namespace

// The comment line gets no answer, so the answers begin with the first tap. A passed expect
// answers "ok", while a bare get or flag answers the value. The lid must be open before secret_btn
// can be tapped: after 250 ms lidOpen is still false, after 500 it is true.
TEST_F(DriverTest, TapsThroughTheDemoAndReadsValues) {
  const Run r = run(R"(# the counter
tap bgClip.count_btn
tap bgClip.count_btn
expect get bgClip.counter.text = taps: 2
flag taps
tap bgClip.lamp
tap bgClip.lamp
get bgClip.lamp.frame
get bgClip.lamp.label
get bgClip.lamp.totalFrames
get bgClip.lid.visible
get bgClip.tilted.rotation
tap bgClip.lid
wait 250
flag lidOpen
wait 250
flag lidOpen
get bgClip.lid.y
tap bgClip.secret_btn
expect flag found = true
tap bgClip.link_btn
device links.last
page
)");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.lines, (Lines{"ok", "ok", "ok", "2", "ok", "ok", "3", "bright", "3", "true", "20", "ok", "ok",
                            "false", "ok", "true", "300", "ok", "ok", "ok", "https://example.org/roomescape",
                            "demo"}));
  // The two waits of 250 account for all of it; the taps take no stage time.
  EXPECT_DOUBLE_EQ(stage.now(), 500);
}

TEST_F(DriverTest, TapOnACoveredObjectNamesTheCoverAndStopsTheScript) {
  // The answer about the cover goes to the output and ends the list, while the script's name and
  // line number go to the error stream.
  const Run r = run("tap bgClip.count_btn\ntap bgClip.secret_btn\ntap bgClip.count_btn\n");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.lines, (Lines{"ok", "error: bgClip.secret_btn is covered by bgClip.lid"}));
  EXPECT_NE(r.err.find("test.script:2:"), std::string::npos);
  EXPECT_EQ(*stage.find("bgClip")->field("taps"), "1");  // the third line never ran
}

TEST_F(DriverTest, MissingHiddenAndUnknownThingsAreErrors) {
  // Hidden but still in the tree, so the answer has to differ from the one for a path that leads
  // nowhere.
  stage.find("bgClip.link_btn")->visible = false;
  // Interactive mode lets all nine failures be collected in one run; as a script it would stop at
  // the first. The status stays 0 although no command succeeds.
  const Run r = run(R"(tap bgClip.nothing
tap bgClip.link_btn
press bgClip.link_btn
get bgClip.count_btn.frame
get bgClip.count_btn.colour
flag noSuchFlag
shell noSuchMember
shot a.png
tree nowhere
)", app::Driver::Mode::Interactive);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.lines, (Lines{"error: no object at bgClip.nothing", "error: bgClip.link_btn is hidden",
                            "error: bgClip.link_btn is hidden", "error: bgClip.count_btn is not a clip, it has no frame",
                            "error: bgClip.count_btn has no colour", "error: the room has no flag noSuchFlag",
                            "error: the shell has no member noSuchMember",
                            "error: cannot write a.png: screenshots are not available",
                            "error: no object at nowhere"}));
}

// A fault inside the game that a command reaches (here a handler and a field that throw, as a
// number parsed from bad data would) is that command's error; the run goes on or stops with 1.
TEST_F(DriverTest, AFailureInsideTheGameIsAnErrorAnswerNotACrash) {
  // The box gives a tap something to hit, its centre being at 20,20, and field() throws whatever
  // name is asked, so both a get and a tap reach a fault.
  struct Faulty : stage::DisplayObject {
    Faulty() : DisplayObject("faulty") { art = stage::Art::box_(0, 0, 40, 40, 0x808080, "faulty"); }
    std::optional<std::string> field(const std::string&) const override { throw std::out_of_range("stoi"); }
  };
  auto faulty = stage.find("bgClip")->addChild(std::make_shared<Faulty>());
  faulty->on(stage::EventType::Click, "fail", [](stage::Event&) { throw std::runtime_error("bad table"); });
  // The last command answers 0, which shows that the driver still works after two exceptions.
  const Run live = run("get bgClip.faulty.thing\ntap bgClip.faulty\nflag taps\n", app::Driver::Mode::Interactive);
  EXPECT_EQ(live.status, 0);
  EXPECT_EQ(live.lines, (Lines{"error: the command failed inside the game: stoi",
                               "error: the command failed inside the game: bad table", "0"}));
  // In a script the same exception counts as a failed command: one answer, then flag taps is not
  // run.
  const Run script = run("tap bgClip.faulty\nflag taps\n");
  EXPECT_EQ(script.status, 1);
  EXPECT_EQ(script.lines.size(), 1u);
}

// The lid's slide ends after its room has left the scene (AddressSanitizer checks the end).
TEST_F(DriverTest, FinishingTheDemoMidSlideIsSafe) {
  // The wait of 600 outlasts the slide, which is over within 500 ms, so its end falls after
  // finish_btn has changed the page.
  const Run r = run("tap bgClip.lid\ntap finish_btn\nwait 600\npage\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.lines, (Lines{"ok", "ok", "ok", "done"}));
}

TEST_F(DriverTest, AnObjectWhoseCentreIsOffTheStageCannotBeTapped) {
  stage.find("bgClip.count_btn")->x -= 2000;  // slid off, as a tile of another page
  const Run r = run("tap bgClip.count_btn\n", app::Driver::Mode::Interactive);
  ASSERT_EQ(r.lines.size(), 1u);
  // Searching backwards from position 0 can match only at the front, so this tests the beginning
  // of the answer and leaves the coordinates open.
  EXPECT_EQ(r.lines[0].rfind("error: bgClip.count_btn is off the stage at ", 0), 0u) << r.lines[0];
}

// A tap whose point a clip leaves out names that clip, whatever lies under the point instead.
TEST_F(DriverTest, ATapOutsideAClipNamesTheClippingObject) {
  using stage::Rect;
  // Each box is 80 by 80, so a tap on its centre lands 40,40 from its corner.
  auto box = [](const std::string& name, double x, double y) {
    auto b = std::make_shared<stage::DisplayObject>(name);
    b->x = x;
    b->y = y;
    b->art = stage::Art::box_(0, 0, 80, 80, 0x808080, name);
    return b;
  };
  struct Case {
    const char* what;
    std::optional<Rect> clipRect, innerClip;  // of the picture (its parent's space, its own)
    std::optional<Rect> frameClip;            // the frame inside the picture, in its own space
    bool backdrop;                            // something tappable under the clipped-away point
    const char* far;                          // what a tap on the far place answers
  };
  // The far box's centre is at 400 + 500 + 40 = 940 and 300 + 40 = 340. A picture clip 300 wide
  // ends at x 700 and leaves it out, while near, at 400 + 20 + 40 = 460, stays inside. In the
  // fourth case the picture's clip reaches to 1200 and takes the point in, so the frame, whose own
  // clip ends at 700, is the one named.
  const Case cases[] = {
      {"the picture's clipRect, nothing under", Rect{400, 300, 300, 200}, {}, {}, false,
       "error: bgClip.picture.frame.far lies outside the clip of bgClip.picture at 940,340"},
      {"the picture's clipRect, a button under", Rect{400, 300, 300, 200}, {}, {}, true,
       "error: bgClip.picture.frame.far lies outside the clip of bgClip.picture at 940,340"},
      {"the picture's innerClip", {}, Rect{0, 0, 300, 200}, {}, true,
       "error: bgClip.picture.frame.far lies outside the clip of bgClip.picture at 940,340"},
      {"the frame's own clip, inside the picture's", Rect{400, 300, 800, 200}, {}, Rect{0, 0, 300, 200}, true,
       "error: bgClip.picture.frame.far lies outside the clip of bgClip.picture.frame at 940,340"},
      {"no clip", {}, {}, {}, false, "ok"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto room = stage.find("bgClip");
    std::shared_ptr<stage::DisplayObject> backdrop;
    // It spans 880 to 960 by 280 to 360 and so covers 940,340. It is added before the picture, to
    // lie beneath it.
    if (c.backdrop) backdrop = room->addChild(box("backdrop", 880, 280));
    auto picture = std::make_shared<stage::DisplayObject>("picture");
    picture->x = 400;
    picture->y = 300;
    picture->clipRect = c.clipRect;
    picture->innerClip = c.innerClip;
    auto frame = std::make_shared<stage::DisplayObject>("frame");
    frame->innerClip = c.frameClip;
    frame->addChild(box("near", 20, 0));
    frame->addChild(box("far", 500, 0));
    picture->addChild(frame);
    room->addChild(picture);
    const Run r = run("tap bgClip.picture.frame.near\ntap bgClip.picture.frame.far\n", app::Driver::Mode::Interactive);
    EXPECT_EQ(r.lines, (Lines{"ok", c.far}));
    // The cases share one room, so each removes what it added; otherwise the next case's path
    // could find the old picture.
    room->removeChild(picture);
    if (backdrop) room->removeChild(backdrop);
  }
}

// Status 2 sets a line that cannot be read apart from a command that was read and failed, which
// gives 1.
TEST_F(DriverTest, MalformedLineExitsTwoInAScriptAndIsAnsweredInteractively) {
  const Run script = run("tap bgClip.count_btn\nwait soon\ntap bgClip.count_btn\n");
  EXPECT_EQ(script.status, 2);
  EXPECT_EQ(script.lines.back(), "error: bad number 'soon' (usage: wait MS)");
  EXPECT_NE(script.err.find("test.script:2: malformed"), std::string::npos);

  // The blank line and the comment get no answer. The count is 2 because the script's first tap
  // was made on this same stage; its third line never ran.
  const Run live = run("frobnicate\n\n# nothing\ntap bgClip.count_btn\nflag taps\n", app::Driver::Mode::Interactive);
  EXPECT_EQ(live.status, 0);
  EXPECT_EQ(live.lines, (Lines{"error: unknown command 'frobnicate'", "ok", "2"}));
}

// A line up to the cap is read as usual; a longer one is refused without being echoed whole, and
// what follows it is read as the next line.
TEST_F(DriverTest, LinesLongerThanTheCapAreRefusedWithoutEchoingThem) {
  // The cap leaves out the newline: "#" and cap - 1 letters make exactly the cap, one letter more
  // goes past it. Both lines begin as comments, so the first gives no answer, and the second is
  // refused for its length alone.
  const size_t cap = app::Driver::kMaxLineBytes;
  const std::string atCap = "#" + std::string(cap - 1, 'x');
  const std::string pastCap = "#" + std::string(cap, 'x');
  const Run fits = run(atCap + "\nflag taps\n");
  EXPECT_EQ(fits.status, 0);
  EXPECT_EQ(fits.lines, (Lines{"0"}));

  const Run script = run(pastCap + "\nflag taps\n");
  EXPECT_EQ(script.status, 2);
  ASSERT_EQ(script.lines.size(), 1u);
  EXPECT_EQ(script.lines[0].rfind("error: line 1 is longer than 65536 bytes", 0), 0u) << script.lines[0].substr(0, 100);
  // Output and errors together stay far below the 65536 bytes an echo would need.
  EXPECT_LT(script.lines[0].size() + script.err.size(), 400u);

  // The long line is dropped as a whole: the flag command after it is read as a line of its own
  // and sees the one tap made before.
  const Run live = run("tap bgClip.count_btn\n" + pastCap + "\nflag taps\n", app::Driver::Mode::Interactive);
  EXPECT_EQ(live.status, 0);
  ASSERT_EQ(live.lines.size(), 3u);
  EXPECT_EQ(live.lines[0], "ok");
  EXPECT_EQ(live.lines[1].rfind("error: line 2 is longer", 0), 0u);
  EXPECT_EQ(live.lines[2], "1");
}

// A failed comparison is status 1, as for a failed command. When the inner command itself fails,
// its error text is quoted in place of the values, so a missing object cannot pass for a mismatch.
TEST_F(DriverTest, FailedExpectExitsOneAndSaysWhat) {
  const Run r = run("expect flag taps = 5\nquit\n");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.lines, (Lines{"expect failed: got 0, expected 5"}));
  const Run missing = run("expect get bgClip.gone.x = 1\n");
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.lines, (Lines{"expect failed: error: no object at bgClip.gone"}));
}

TEST_F(DriverTest, QuitEndsTheRun) {
  // The covered button would answer an error and give status 1, so status 0 with one answer proves
  // that the tap was not reached.
  const Run r = run("quit\ntap bgClip.secret_btn\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.lines, (Lines{"ok"}));
}

// The game quitting by itself ends the run after the command that made it quit, in both modes.
TEST_F(DriverTest, TheGamesOwnQuitEndsTheRun) {
  stage.on(stage::EventType::KeyDown, stage.root()->shared_from_this(), "test.quit",
           [this](stage::Event&) { device.platform->quit(); });
  for (auto mode : {app::Driver::Mode::Script, app::Driver::Mode::Interactive}) {
    // Both runs share the device's counters, so the quit recorded in the first is cleared before
    // the second begins.
    device.counters.setNumber("app.quit", 0);
    const Run r = run("page\nkey back\ntap bgClip.secret_btn\npage\n", mode);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.lines, (Lines{"demo", "ok"}));
  }
}

// The pointer ends at 630,680 and the box at 560,630: its position stays 70 left of the pointer
// and 50 above instead of jumping to it.
TEST_F(DriverTest, DragMovesTheBoxWithThePointer) {
  const Run r = run("drag 1030 180 630 680 5\nflag drops\nget bgClip.drag_box.x\nget bgClip.drag_box.y\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.lines, (Lines{"ok", "1", "560", "630"}));
}

TEST_F(DriverTest, PagesKeysLifecycleAndTilt) {
  // The expect fails on purpose, to show that the room is gone on the second page, so the run must
  // be interactive to go on to the rest. The back key then leads to the demo page again, and the
  // shell's counts are each 1.
  const Run r = run(R"(tap finish_btn
page
expect get bgClip.x = 0
key back
page
shell backPresses
background
foreground
shell deactivations
shell activations
tilt -0.5 0 0.8
flag tiltX
get bgClip.tilt_txt.text
)", app::Driver::Mode::Interactive);
  EXPECT_EQ(r.lines, (Lines{"ok", "done", "expect failed: error: no object at bgClip", "ok", "demo", "1", "ok", "ok",
                            "1", "1", "ok", "-0.5", "tilt: -0.5 0 0.8"}));
}

TEST_F(DriverTest, WaitRunsFramesAndTimersToTheExactTime) {
  int fired = 0;
  stage.delay(1000, [&] { ++fired; });
  // 999.5 + 0.5 reaches the timer's 1000 exactly, and 16.7 more gives 1016.7, so a wait is not
  // rounded to whole frames. The timer is due once and must not fire again in the last wait.
  const Run r = run("wait 999.5\nwait 0.5\nwait 16.7\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(fired, 1);
  EXPECT_NEAR(stage.now(), 1016.7, 1e-9);
}

// Children are indented by two spaces under their parent, and a closing "end" marks where the
// listing stops. Without a path the tree starts at the root, which has no name.
TEST_F(DriverTest, TreeListsTheSceneAndEnds) {
  const Run r = run("tree bgClip\n");
  ASSERT_GE(r.lines.size(), 3u);
  EXPECT_EQ(r.lines.front().rfind("bgClip clip 1/1", 0), 0u) << r.lines.front();
  EXPECT_EQ(r.lines[1].rfind("  counter text \"taps: 0\"", 0), 0u) << r.lines[1];
  EXPECT_EQ(r.lines.back(), "end");
  const Run all = run("tree\n");
  EXPECT_EQ(all.lines.front().rfind("(unnamed) clip 1/2 \"demo\"", 0), 0u) << all.lines.front();
}

// Captions answer as a player sees them: the frame's own caption, in stage pixels as drawn (here
// under a parent's scale), a text field's text; what shows no text says so.
TEST_F(DriverTest, CaptionsAnswerTheShownTextAndItsDrawnSize) {
  // Halving the height alone is enough to halve the sizes answered: 18 becomes 9 for the lamp and
  // 20 becomes 10 for the button.
  stage.find("bgClip")->scaleY = 0.5;
  const Run r = run(R"(get bgClip.lamp.caption
tap bgClip.lamp
get bgClip.lamp.caption
get bgClip.lamp.captionSize
get bgClip.count_btn.captionSize
get bgClip.counter.caption
get bgClip.caption
tree bgClip.lamp
)", app::Driver::Mode::Interactive);
  // Seven single answers, then the tree's line for the lamp and its "end".
  ASSERT_EQ(r.lines.size(), 9u);
  EXPECT_EQ(Lines(r.lines.begin(), r.lines.begin() + 7),
            (Lines{"lamp — off", "ok", "lamp — dim", "9", "10", "taps: 0", "error: bgClip shows no caption"}));
  EXPECT_NE(r.lines[7].find(" caption \"lamp — dim\" size 9 "), std::string::npos) << r.lines[7];
}

// A text with a line break still answers on one line, which is how an expect writes it too.
TEST_F(DriverTest, TextsWithLineBreaksAnswerOnOneLine) {
  // The text holds a real line break and one backslash. The cast is to a reference, so an object
  // of another type throws instead of giving a null pointer.
  dynamic_cast<stage::TextField&>(*stage.find("bgClip.counter")).text = "taps:\n0 \\ none";
  // In a raw string the backslashes reach the driver as typed, so the expect line carries the
  // escaped form that the answers use.
  const Run r = run(R"(get bgClip.counter.text
get bgClip.counter.caption
tree bgClip.counter
expect get bgClip.counter.text = taps:\n0 \\ none
)", app::Driver::Mode::Interactive);
  ASSERT_EQ(r.lines.size(), 5u) << r.lines.back();
  // The break is answered as a backslash and an n, and the backslash is doubled, which keeps a
  // real backslash before an n distinct from a break.
  EXPECT_EQ(r.lines[0], "taps:\\n0 \\\\ none");
  EXPECT_EQ(r.lines[1], r.lines[0]);
  EXPECT_NE(r.lines[2].find(" text \"taps:\\n0 \\\\ none\""), std::string::npos) << r.lines[2];
  EXPECT_EQ(r.lines[3], "end");
  EXPECT_EQ(r.lines[4], "ok");
}

namespace {

// A download that is answered after a given number of pumps.
class SlowHttp : public device::HttpClient {
 public:
  explicit SlowHttp(int pumpsToAnswer) : left_(pumpsToAnswer) {}
  // One download is held at a time: a second fetch would replace the first, and both would have
  // the id 1.
  int fetch(const std::string&, size_t, Done done) override {
    done_ = std::move(done);
    return 1;
  }
  void cancel(int) override { done_ = nullptr; }
  int pump() override {
    // The count goes down only while a download waits. From 3 it falls to 2 and 1, which return 0,
    // and the third pump answers.
    if (!done_ || --left_ > 0) return 0;
    // The callback is moved out and the member cleared before the call, so busy() is already false
    // inside it and a new fetch made there is not overwritten. A moved-from std::function need not
    // be empty, hence the explicit null.
    Done d = std::move(done_);
    done_ = nullptr;
    d(device::HttpResult{true, 200, "body", ""});
    return 1;
  }
  bool busy() const override { return done_ != nullptr; }

 private:
  int left_;
  Done done_;
};

}  // namespace

TEST_F(DriverTest, DownloadsCompleteBetweenFramesOfAWait) {
  device.http = std::make_unique<SlowHttp>(3);
  // A negative time means not answered yet, so the check for more than 0 also fails if the
  // callback never ran.
  double answeredAt = -1;
  // SlowHttp ignores the address, so nothing goes over the network. The answer needs three pumps,
  // so a single pump for the whole wait would leave it unanswered.
  device.http->fetch("http://127.0.0.1/x", 100, [&](const device::HttpResult&) { answeredAt = stage.now(); });
  const Run r = run("wait 1000\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_GT(answeredAt, 0);
  EXPECT_LT(answeredAt, 100);  // a few frames in, not at the end of the wait
  EXPECT_DOUBLE_EQ(stage.now(), 1000);
}
