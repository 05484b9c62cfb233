// The props inside room 4's examine panels: what each frame shows and does. They keep their
// frames for the room's life; the panel closes send some of them back to their end frames.

#include "levels/level4/Layout.h"
#include "levels/level4/Parts.h"

namespace levels::level4 {

namespace {

constexpr double kW = 560, kH = 380;  // inside an 860 x 560 panel, below its title
constexpr double kPartY = 60;

// Frames first..last of a run, all showing the same look.
void during(std::vector<std::string>& looks, int first, int last, const std::string& look) {
  for (int f = first; f <= last; ++f) looks[f - 1] = look;
}

// The teddy: turned over it shows a seam; the knife opens it in two steps and bares the note.
PropDef teddy() {
  std::vector<std::string> looks(5);
  looks[0] = "teddy bear";
  looks[1] = "teddy bear - a seam on its back";
  during(looks, 3, 4, "cutting the seam");
  looks[4] = "teddy bear - seam open, a note inside";
  PropDef p = fixture("bfdgfghhdtfh_361", "UseTargetClip", kW, kH, looks, 5);
  parts(p, {look.tapChild("teddy1", 0, kPartY, "turn the teddy over", 1, 1),
            look.targetChild(5, 0, kPartY, "use an item on the seam", 2, 2),
            look.itemCalled(11, 0, kPartY, itemName(11), 5, 5)});
  tapStep(p, 1, "teddy1", {"ph4"}, 2);
  on(p, 2, {useTarget(5)});
  timedRun(p, 3, 5);
  on(p, 5, {blockerOff(), pickup(11)});
  return p;
}

// What a clue bares from frame `from` to the last frame: its order number `value`, on it as on its icon.
void showsNumber(PropDef& p, int from, const std::string& value) {
  numberCard(p, from, "number", -45);
  for (int f = from; f <= p.frameCount; ++f) on(p, f, {writeNumber("number", value)});
}

// The soap, washed with the sponge in eight steps, shows its number: clue 2, on it and its icon.
PropDef soap() {
  std::vector<std::string> looks(11);
  looks[0] = "a bar of soap";
  during(looks, 2, 9, "washing the soap");
  looks[9] = "soap - washed, a number shows on it";
  looks[10] = "soap - turned over";
  PropDef p = fixture("vfsdgsdg_365", "OrderClue", kW, kH, looks, 10);
  parts(p, {look.targetChild(1, 0, kPartY, "use an item on the soap", 1, 1),
            look.tapChild("ssoap", 0, kPartY, "turn the soap over", 10, 10)});
  on(p, 1, {useTarget(1)});
  timedRun(p, 2, 10);
  on(p, 10, {blockerOff(), recordClue("pusharr", 2, "@inventory.obj2.txt_mc2")});
  tapStep(p, 10, "ssoap", {}, 11);
  showsNumber(p, 10, "cn2");
  return p;
}

// Something worked on with an item: the item on `target` starts a run of steps to `doneFrame`,
// which shows what it bared; there a tap on `tap` goes on to the frame after, and `atDone` runs.
struct WorkedOn {
  std::string className, kind;
  int doneFrame;
  std::string before, working, done, after;  // frame 1, the run, doneFrame, the frame after
  int target;
  std::string targetCaption, tap, tapCaption;
  Actions atDone;
};

PropDef workedOn(WorkedOn w) {
  std::vector<std::string> looks(w.doneFrame + 1);
  looks[0] = w.before;
  during(looks, 2, w.doneFrame - 1, w.working);
  looks[w.doneFrame - 1] = w.done;
  looks[w.doneFrame] = w.after;
  PropDef p = fixture(w.className, w.kind, kW, kH, looks, w.doneFrame);
  parts(p, {look.targetChild(w.target, 0, kPartY, w.targetCaption, 1, 1),
            look.tapChild(w.tap, 0, kPartY, w.tapCaption, w.doneFrame, w.doneFrame)});
  on(p, 1, {useTarget(w.target)});
  timedRun(p, 2, w.doneFrame);
  on(p, w.doneFrame, {blockerOff()});
  tapStep(p, w.doneFrame, w.tap, {}, w.doneFrame + 1);
  on(p, w.doneFrame, w.atDone);
  return p;
}

// The paper, rubbed with the pencil, shows writing and its number: clue 3, on it and its icon.
PropDef paper() {
  PropDef p = workedOn({"fdsfsr_369", "OrderClue", 6, "a blank paper", "rubbing the pencil over it",
                   "paper - rubbed, a number shows", "paper - read", 3, "use an item on the paper",
                   "sicer", "read the writing", {recordClue("pusharr", 3, "@inventory.obj3.txt_mc3")}});
  showsNumber(p, 6, "cn3");
  return p;
}

// The towel: the scissors open its hem in five steps and bare the drawer's code.
PropDef towel() {
  return workedOn({"dgdhgudijd_373", "UseTargetClip", 7, "a towel with a thick hem", "cutting the hem",
                   "towel - stitched in the hem: 3 1 2", "towel - folded", 4, "use an item on the hem", "towels",
                   "fold the towel", {set("openclue")}});
}

// The note from the teddy: unfolded, it gives the order of the toolbox's buttons.
PropDef note() {
  PropDef p = fixture("asfsdf_381", "ClickStepClip", kW, kH, {"a folded note", "the note: green, red, yellow, blue"}, 2,
                      colour::clue);
  parts(p, {look.tapChild("numclue1", 0, kPartY, "unfold the note", 1, 1)});
  tapStep(p, 1, "numclue1", {"numclues", "phn"}, 2);
  return p;
}

// The toolbox: under its lid four buttons, pressed in the note's order, open it.
PropDef toolbox() {
  PropDef p = fixture("dgyewftydqwdeed_377", "ClickStepClip", 640, 400,
                      {"toolbox - lid shut", "toolbox - buttons under the lid", "toolbox - open"}, 3);
  parts(p, {look.tapChild("tool1", 0, kPartY, "lift the lid", 1, 1), place("puz", "puzzle43", 0, kPartY, 2, 2),
            look.itemCalled(12, 0, kPartY, itemName(12), 3, 3)});
  tapStep(p, 1, "tool1", {"ph6"}, 2);
  holds(p, 3, {12});
  return p;
}

}  // namespace

void addPanelProps(RoomDef& room) {
  for (const PropDef& p : {teddy(), soap(), paper(), towel(), note(), toolbox()}) room.props.push_back(p);
}

}  // namespace levels::level4
