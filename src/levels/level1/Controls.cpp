// Room 1's own controls, present in every view: the back button, the two arrows between the main
// views, the hover tag of the bar, the home dialog, the walkthrough link, a pause button, a sound
// button and a clock that nobody sees.

#include <cstdio>

#include "engine/Room.h"
#include "levels/level1/Layout.h"
#include "levels/level1/Parts.h"
#include "shell/GameShell.h"
#include "stage/Stage.h"
#include "stage/TextField.h"

namespace levels::level1 {

namespace {

// Level 1's own walkthrough video.
const char* const kWalkthroughLink = "https://video.roomescape.example/walkthrough/level1-bathroom";

constexpr double kHomeInX = 327.65, kHomeInY = 251.6;
constexpr double kHomeOutX = 561, kHomeOutY = 1600;
constexpr double kHomeSlideMs = 700;

ChildDef button(std::string name, double x, double y, double w, std::string caption) {
  return boxAt(std::move(name), x, y, w, 80, colour::button, std::move(caption));
}

// Left of the bar, so that it never lies over an icon the pointer is on.
ChildDef hoverTag() {
  ChildDef tag = place("nameMc", "hoverTag", 1080, 430);
  tag.hidden = true;
  return tag;
}

PropDef hoverTagClass() {
  PropDef p;
  p.className = "hoverTag";
  p.art = centred(130, 44, 0xFFF8C8, "");
  ChildDef name = textField("nameText", 0, 0, "");
  name.art = centred(126, 26, 0xFFF8C8, "");  // a line inside the tag, so the count sits centred in it
  name.art.lineWidth = 0;
  p.children = {name};
  return p;
}

ChildDef homeDialog() { return place("home_mc", "homeDialog", kHomeOutX, kHomeOutY); }

PropDef homeDialogClass() {
  PropDef p;
  p.className = "homeDialog";
  p.kind = "";
  p.art = box(0, 0, 500, 230, colour::panel, "Leave the room for the title page?");
  p.children = {boxAt("yes_btn", 130, 170, 160, 80, colour::button, "yes"),
                boxAt("no_btn", 370, 170, 160, 80, colour::button, "no")};
  return p;
}

stage::TextField* textAt(Room& room, const std::string& path) {
  return dynamic_cast<stage::TextField*>(room.resolve(path, room));
}

std::string twoDigits(int n) {
  std::string s = std::to_string(n);
  while (s.size() < 2) s = "0" + s;
  return s;
}

// The room's own clock: a one-second interval owned by the room, so it ends with it.
void timerFunc(Room& room) {
  const int t = room.value("timeCount") + 1;
  room.setValue("timeCount", t);
  if (auto* text = textAt(room, "@time_txt")) text->text = twoDigits(t / 60) + ":" + twoDigits(t % 60);
}

// One clock at a time: a second "no" replaces the running interval rather than adding one.
void startClock(Room& room) {
  stage::Stage* st = room.stage();
  if (!st) return;
  st->cancel(room.value("tId"));
  std::weak_ptr<stage::DisplayObject> weak = room.weak_from_this();
  const int handle = st->interval(1000, [weak] {
    if (auto r = std::dynamic_pointer_cast<Room>(weak.lock())) timerFunc(*r);
  }, room.shared_from_this());
  room.setValue("tId", handle);
}

void stopClock(Room& room) {
  if (stage::Stage* st = room.stage()) st->cancel(room.value("tId"));
}

void slideHome(Room& room, double x, double y) {
  stage::Stage* st = room.stage();
  stage::DisplayObject* dialog = room.resolve("@home_mc", room);
  if (!st || !dialog) return;
  stage::Ptr d = dialog->shared_from_this();
  st->tween(d, stage::TweenProp::X, x, kHomeSlideMs);
  st->tween(d, stage::TweenProp::Y, y, kHomeSlideMs);
}

// Every flag and counter of the room back to its start; the bar, the views and the props stay.
Actions refresh() {
  Actions out = {setValue("tissueCount", 0), setValue("wasteCount", 0),
                 setValue("tId", 0), setValue("timeCount", 0), clear("lightsOn")};
  for (auto group : {names("scissorVar", 1, 3), names("bladeVar", 1, 3), names("bottleVar", 1, 3),
                     names("firstAidObjVar", 1, 3), names("temp", 1, 19), names("dummyVar", 1, 47),
                     names("d", 1, 17), std::vector<std::string>{"extra7", "extra13", "extra17", "extra19"}})
    for (const auto& f : group) out.push_back(clear(f));
  return out;
}

}  // namespace

void addControls(RoomDef& room) {
  ChildDef clock = textField("time_txt", 560, 40, "00:00");
  clock.hidden = true;
  room.roomChildren = {
      button("bck_btn", 85, 660, 130, "back"),
      button("nextRoom", 1040, 660, 190, "to the other side"),
      button("prevRoom", 1040, 660, 190, "to the first side"),
      // Neither does anything when tapped: drawn as no button.
      seen(boxAt("sound_btn", 620, 40, 110, 80, colour::picture, "sound")),
      seen(boxAt("pause_btn", 750, 40, 110, 80, colour::picture, "pause")),
      // Clear of the shell's cover over its options button, which reaches into the room while a
      // panel is open.
      button("walk_mc", 895, 40, 150, "walkthrough"),
      button("home_btn", 1035, 40, 100, "home"),
      clock,
      hoverTag(),
      homeDialog(),
  };
  room.props.push_back(homeDialogClass());
  room.props.push_back(hoverTagClass());

  // The main views set the buttons for the view shown: a main view shows its arrow, a zoom view
  // the back button.
  room.functions["btnAppearanceFunc_bg1"] = {hide("@bck_btn"), show("@nextRoom"), hide("@prevRoom")};
  room.functions["btnAppearanceFunc_bg2"] = {hide("@bck_btn"), show("@prevRoom"), hide("@nextRoom")};
  room.functions["btnAppearanceFunc_zoom"] = {show("@bck_btn"), hide("@nextRoom"), hide("@prevRoom")};

  // The hover tag names the tissue count while the pointer is over item 3.
  room.iconOver[3] = {show("@nameMc"), call("tissueTag")};
  room.iconOut = {hide("@nameMc")};
  room.hooks["tissueTag"] = [](Room& r) {
    const int n = r.value("tissueCount");
    if (auto* text = textAt(r, "@nameMc.nameText")) {
      text->text = std::to_string(n) + (n == 1 ? "tissue" : "tissues");
      text->size = 20;  // a caption's size: a text field's own is a sub-label's
    }
  };

  room.hooks["startClock"] = [](Room& r) {
    if (r.value("tId") == 0) startClock(r);
  };
  room.functions["wireHome"] = {click("@home_mc.yes_btn", {call("yesFunc")}),
                                click("@home_mc.no_btn", {call("noFunc")})};
  room.hooks["homeFunc"] = [](Room& r) {
    stopClock(r);
    slideHome(r, kHomeInX, kHomeInY);
    r.call("wireHome");
  };
  room.hooks["noFunc"] = [](Room& r) {
    slideHome(r, kHomeOutX, kHomeOutY);
    startClock(r);
  };
  room.functions["refreshFunc"] = refresh();
  room.hooks["yesFunc"] = [](Room& r) {
    r.call("refreshFunc");
    if (shell::GameShell* sh = r.shell()) {
      sh->stopAllSound();
      sh->gotoPage("playPage");
    }
  };
  room.hooks["walk_fun"] = [](Room& r) {
    if (shell::GameShell* sh = r.shell()) sh->openLink(kWalkthroughLink);
  };
  room.hooks["pauseFunc"] = [](Room&) {};
  room.functions["tweeningFunc1"] = {page("escapepage")};
}

}  // namespace levels::level1
