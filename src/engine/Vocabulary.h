#pragma once

// The declared content vocabulary of the standard room engine. A room is a RoomDef: plain data
// that one engine (engine::Room) interprets. Built-in rooms write these structs in C++ with the
// helpers of engine/Recipes.h; downloadable rooms write the same structs as JSON, field for
// field (the JSON names are the field names below; enums by their names in lower camel case;
// actions as their descriptors in engine/Ops.h say). Built-in rooms only: RoomDef's engine,
// shake, panorama, roomChildren, iconOver, iconOut and hooks, a panel's className, an art's
// image, the sensor actions and hideBackButton (a package runs on the standard engine, without
// sensors or code); startsCounter is the package loader's. PackageRoundTrip reads back every other
// field.
//
// Paths name children by instance name, joined by dots ("cloth.cup", "panel6_mc.blue.blue1").
// A path is resolved from the clip whose action runs (the prop, or the room for room-level
// lists); a path starting with "@" is resolved from the room ("@inventory.obj13", "@stop_mc"),
// and a ".." segment goes to the parent. An empty path is the clip itself.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Layout.h"
#include "engine/PanoramaDef.h"
#include "stage/Art.h"

namespace engine {

class Room;

// A test of room state, made when the action that carries it runs.
struct Cond {
  enum class Kind {
    Flag,      // room flag `name` is true
    NotFlag,   // room flag `name` is false
    Equals,    // room value `name` == value
    AtLeast,   // room value `name` >= value
    FrameIs,   // the clip at path `name` shows frame `value`
    FrameIn,   // the clip at path `name` shows a frame from `value` to `upTo`
    ViewIs,    // the room shows the view labelled `name`
    Selected,  // item `value` is the selected item
  };
  Kind kind = Kind::Flag;
  std::string name;
  int value = 0;
  int upTo = 0;
};

// One frame action / effect. The same vocabulary serves prop frames, view scripts, use-rule
// effects, panel opens and closes, collection steps, the tilt step, named room functions and
// puzzle outcomes.
enum class Op {
  Hold,         // stay on this frame (every goto already stops; kept so tables read as authored)
  Pickup,       // arm child "object"+value (or the one at `path`) with the room's collect;
                //   hidden if taken (n+value); the engine variant names both prefixes
  HideTaken,    // hide child "object"+value if its item is taken; never armed (copies, views)
  UseTarget,    // arm child "hitobj"+value (or the one at `path`) with the room's use operation,
                //   as target number `value`
  Click,        // arm child `path`; a tap runs `then` in this clip's context. It reacts as the
                //   room's taps do, or on click where the variant has props' taps on click;
                //   `value` 1: on press whatever the variant says
  Step,         // after `number` ms (0: the room's step delay) go to frame `value`; with `when`,
                //   the test is made when the delay ends and failing it goes to `elseValue`
  SetFlag,      // room flag `name` = true
  ClearFlag,    // room flag `name` = false
  SetValue,     // room value `name` = value
  AddTo,        // room value `name` += value
  If,           // `when` (all; any with anyOf) ? `then` : `otherwise`
  Goto,         // the clip at `path` goes to frame `value` (its frame script runs now)
  NextFrame,    // the clip at `path` goes to its next frame, staying on its last (value 1: its
                //   last wraps to its first)
  Play,         // the clip at `path` plays on from frame `value` at the frame rate, each entered
                //   frame's script running; a Hold in a frame script stops it there
  GotoEntry,    // the clip at `path` goes to the frame numbered by entry `value` (from 0) of
                //   order record `name`; nothing while the record has no such entry
  Show,         // the object at `path` is shown (visible, alpha 1)
  Hide,         // the object at `path` is hidden
  Alpha,        // the object at `path` gets alpha `number`
  WriteNumber,  // the text field at `path` shows room value `name` in decimal
  ShowIcon,     // inventory icon of item `value` shown again (never once the item is consumed)
  HideIcon,     // inventory icon of item `value` hidden, its slot kept
  Consume,      // item `value` leaves play: icon hidden, its slot emptied, the bar compacted
  RecordClue,   // order record `name` records clue `value`, order number written into `path`
  ShowView,     // the room shows the view labelled `name`
  Shortcut,     // wire the shortcut hotspot `name` of the room (see ShortcutDef)
  Call,         // the room function `name` (RoomDef::functions, then RoomDef::hooks)
  InterAd,      // ask the shell for an interstitial ad
  Page,         // the shell shows its page labelled `name`
  Exit,         // the exit tail: shell options hidden, scoreFunc and incFunc of the room's level
                //   (no incFunc where scoreRecordsProgress), and 500 ms later the room's exit
                //   function "tweeningFunc"+level
  HideBackButton,  // the room's back button, as its engine variant names it, is hidden
  ClearGlows,   // the glow leaves every item icon and slot, or (value 1) the slots only; the selection stays
  Store,        // item `value` goes into the first empty slot, unless it already holds one (the
                //   pieces of a stacked item); no taken flag, no collect steps
  Later,        // after `number` ms, `then` runs in this clip's context (never cancelled)
  NextMainView, // the room pops its `nextArray` and shows that main view
  SensorOn,     // the room's shake sensor listens to the accelerometer (where there is one)
  SensorOff,    // it stops listening
  OnRelease,    // the next release of a touch anywhere on the stage runs `then` once, in this
                //   clip's context; the listening goes with the clip when it leaves the stage.
                //   With an empty `then`, this clip stops listening
};

struct Action {
  Op op = Op::Hold;
  std::string path;
  std::string name;
  int value = 0;
  double number = 0;
  int elseValue = 0;
  std::vector<Cond> when;
  bool anyOf = false;
  std::vector<Action> then;
  std::vector<Action> otherwise;
};
using Actions = std::vector<Action>;

// A child of a clip: a prop or puzzle of a declared class, a text field, or plain art.
struct ChildDef {
  std::string name;
  std::string className;  // a PropDef or PuzzleDef of the room; empty: plain art (or text)
  double x = 0, y = 0;
  int first = 0, last = 0;  // frames of the parent on which it exists; 0, 0: all (persistent)
  stage::Art art;           // plain art, or the art of a class without its own
  bool text = false;        // a text field (its initial text is `art.caption`)
  bool hidden = false;      // placed hidden
  double alpha = 1;
  double scale = 1;         // scaleX and scaleY as placed
};

// A prop class: frames with their looks and their actions.
struct PropDef {
  std::string className;
  std::string kind;  // PickupHolder, StateCopy, UseTargetClip, ...: names the recipe for a reader; no code reads it
  int frameCount = 1;
  stage::Art art;                       // the box; the caption of frame f is captions[f - 1]
  std::vector<std::string> captions;    // one per frame (missing: art.caption)
  std::vector<uint32_t> fills;          // one per frame (missing: art.fill): a state shows by fill too
  std::vector<ChildDef> children;
  std::map<int, Actions> script;        // frame -> actions
};

// A puzzle class: a kind implemented in src/puzzles/ with its parameters.
struct PuzzleDef {
  std::string className;
  std::string kind;         // "DialLock", "SwapPuzzle", ...
  std::string prefix;       // children names: prefix + 1..count ("z", "r")
  int count = 3;
  int frames = 3;           // frames of each dial or tile
  std::vector<int> start;   // start frames (empty: all 1)
  std::vector<int> target;  // fixed target frames
  std::string record;       // or: the order record giving the targets
  std::string precondition; // room flag required at the solving press; empty: none
  std::vector<std::string> alsoRequired;  // further room flags required with it
  std::string openFlag;     // room flag set by the success
  bool armGuard = false;    // arm only while openFlag is false
  double armDelayMs = 300;
  double successDelayMs = 500;
  bool askAd = true;        // interAdFun at the solving press
  bool roomKeepsSuccess = false;  // the outcome is the room's: it runs even once the view is left
  Actions onSuccess;        // after the success delay, in the puzzle's context
  Actions onSolvedLook;     // run when built with openFlag already set (solved looks)
  Actions atSolve;          // at the solving press, before the ad and the success delay
  stage::Art art;
  std::vector<std::string> captions;  // symbol captions of a dial's frames
  std::map<std::string, int> params;  // kind-specific extras
  std::map<std::string, std::string> names;  // kind-specific names (flags a part sets, ...)
  std::vector<Cond> conditions;       // further tests of room state at the solving move
  // Once solved, a lock built again (its view shown again) shows its solution and stays inert:
  // no second arming, no second ad. The room remembers it from the solving move on.
  bool staysSolved = false;
  stage::GlowFilter pickGlow{0xFFFFFF, 1.0, 7, 7, 7, 7};  // a tile swap's light on the picked tile
};

struct ViewDef {
  std::string label;        // "bg1", "s6"
  std::string returnLabel;  // zoom views: pushed on the back stack when shown; main view: empty
  bool main = false;        // the main view (start function, arrows, zoom hotspots)
  bool startUp = false;     // a zoom view that runs the start-up after each showing, as the main view does
  std::string nextLabel;    // a second main view's partner: pushed on `nextArray` when shown
  stage::Art art;           // the view's picture
  std::vector<ChildDef> children;  // hotspots, pickups, props, puzzles of this view
  Actions steps;            // the view script's own steps, after the engine's
};

// A shortcut hotspot: wired by the Shortcut action of its view.
struct ShortcutDef {
  std::string name;         // "hita1"
  std::string target;       // view it shows
  std::string hideFlag;     // hidden (and `whenHidden` run) once this flag is set
  Actions whenHidden;
};

struct ItemDef {
  int id = 0;
  std::string iconClass;    // a PropDef for icons with frames or children; empty: plain
  stage::Art art;           // the icon's look when plain ("key")
};

struct UseRuleDef {
  int item = 0;
  int target = 0;
  Actions effects;          // `fix` is set by the engine for every rule that fires
  bool anyTarget = false;   // holds on every use target (its `when` names the view)
  std::vector<Cond> when{}; // tested when the rule's turn comes, after the rules before it
};

struct PanelDef {
  int number = 0;           // clip "panel"+number+"_mc", close button "close"+number
  int item = 0;
  std::string className;    // a PropDef when the panel itself has frames; empty: one plain frame
  stage::Art art;
  std::vector<ChildDef> children;
  Actions onOpen;           // the room's steps on opening
  Actions firstClose;       // the room's first close steps (before the common part)
  Actions closeUpdates;     // after the common part
};

struct RecordDef {
  std::string name;                     // "pusharr"
  std::vector<std::string> guards;      // "arrbool1".."arrbool3"
  std::string counter;                  // "cl1"
  std::vector<std::string> orderNumbers;// "cn1".."cn3"
};

// Where a panel comes to rest, and how long it slides there.
struct PanelStop {
  double x = 0, y = 0;
  double ms = 0;
};

// What an engine variant changes of the standard engine: the names it gives its pieces, its
// bar, how taps and the selection behave and how its panels move. The defaults are the standard
// engine.
struct EngineVariant {
  // Instance and field names (paths, the driver and the tables see these).
  std::string bar = "inventory";          // the bar clip
  std::string iconPrefix = "obj";         // item icons: prefix + id
  std::string slotItemField = "objId";    // a slot's item id, as a named field
  std::string useTargetPrefix = "hitobj"; // use targets: prefix + number
  std::string backStackField = "backArray";
  std::string startedField = "gameStart";
  std::string nextBlocker = "next_hit", prevBlocker = "prev_hit";
  std::string pickupPrefix = "object";  // pickups: prefix + item
  std::string takenPrefix = "n";        // taken flags: prefix + item
  std::string backButton = "backbtn";   // placed on the zoom views unless a room child has the name

  std::string takenFlag(int item) const { return takenPrefix + std::to_string(item); }
  std::string pickupName(int item) const { return pickupPrefix + std::to_string(item); }
  std::string useTargetName(int n) const { return useTargetPrefix + std::to_string(n); }
  std::string panelBlocker = "panel_stop";
  std::string panelPrefix = "panel", panelSuffix = "_mc";  // panels: prefix + number + suffix
  std::string closePrefix = "close";                       // their close buttons: prefix + number
  std::string closeName;  // set: every panel's close button has this one name
  bool panelDropsIn = false;  // each opening first puts the panel at panelFrom
  PanelStop panelFrom;
  double panelCloseDelayMs = 0;  // a close hides the options cover at once and does the rest this much later
  PanelStop panelIn{layout::kPanelInX, layout::kPanelInY, layout::kPanelSlideMs};    // open
  PanelStop panelOut{layout::kPanelOutX, layout::kPanelOutY, layout::kPanelSlideMs};  // closed, out of sight

  int slots = 30;         // the bar's slots
  bool pagedBar = true;   // else every slot shows at once and the arrows do nothing
  bool tapOnClick = false;       // the room's taps react on release over the tappable, not on press
  bool startAtOnce = false;      // the main view runs the start-up itself, not after startDelayMs
  // The selection stays through a use, a consume and a panel's opening and closing; only an
  // icon tap or a table writing `dummy` changes it. Use rules then see the selection as the
  // rules before them left it.
  bool stickySelection = false;

  // The paged bar: the compaction's page-0 rule enables the next arrow once this slot is held
  // (the standard engine's 6; the storage bar's 5, which a later rule takes back while slot 6 is
  // empty), the last page the next arrow reaches, and both arrows' alpha at the first start
  // (0: left as placed).
  int pageZeroRuleSlot = 6;
  int lastPage = 4;
  double startArrowAlpha = 0;
  bool hidePanelBlockerEachStart = false;  // else only at the first start
  bool hideBlockerEachStart = true;        // the animation blocker too; else only at the first start
  // The tap children that props arm (in views, pictures and panels) react on click, released
  // over the child; the room's own controls, pickups and use targets keep the room's tap.
  bool propTapsOnClick = false;

  stage::GlowFilter iconGlow{0xFFFFFF, 1.0, 7, 7, 7, 7};  // the selected icon
  stage::GlowFilter slotGlow{0xFFFFFF, 1.0, 7, 7, 7, 7};  // its slot
};

// The shake sensor: armed and disarmed by SensorOn / SensorOff. A shake is an update with any
// axis above +threshold and one (the same or a later update) with any axis below -threshold.
struct ShakeDef {
  double threshold = 0.2;
  Actions step;  // run at each shake
};

using Hook = std::function<void(Room&)>;

struct RoomDef {
  std::string className;    // "level2"
  int level = 0;
  int itemCount = 0;
  double startDelayMs = 100;
  double stepDelayMs = 300;
  bool keepDetachedWork = false;  // levels 1, 6-9: a detached prop's delays still run
  bool startsCounter = true;      // false for a downloaded room: the shell starts its counter
  bool scoreRecordsProgress = false;  // the shell's score of the level records progress, so the exit calls no incFunc
  EngineVariant engine;
  bool tilt = false;
  Actions tiltStep;
  ShakeDef shake;
  PanoramaDef panorama;  // the main view's Panorama, if it has hotspots

  std::vector<std::string> flags;     // booleans, all false at build
  std::vector<std::string> counters;  // integers, all 0 at build
  std::vector<RecordDef> records;     // lists, empty at build

  std::vector<std::string> zoomarr;   // hotspot n ("hit"+n) shows zoomarr[n]; [0] is ""
  std::vector<ViewDef> views;         // frame 1 is views[0]
  std::vector<ChildDef> roomChildren; // on every view for the room's life, under the panels
  std::vector<ShortcutDef> shortcuts;
  std::vector<ItemDef> items;         // ids 1..itemCount
  std::vector<UseRuleDef> useRules;   // tested in order
  std::vector<PanelDef> panels;
  Actions collectSteps;               // after the taken flag is set, before storing
  Actions selectSteps;                // the room's own steps in selection
  std::map<int, Actions> iconOver;    // the pointer came over the item's icon
  Actions iconOut;                    // the pointer left an icon
  std::map<int, std::string> selectionFlags;  // item -> a flag true exactly while it is selected
  std::map<std::string, Actions> functions;  // freefun1.., tweeningFunc2, restore groups
  std::vector<PropDef> props;
  std::vector<PuzzleDef> puzzles;
  std::map<std::string, Hook> hooks;  // C++ only: what the vocabulary cannot say
};

}  // namespace engine
