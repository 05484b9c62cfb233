#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/Vocabulary.h"
#include "stage/Clip.h"

namespace shell { class GameShell; }
namespace stage { class ClassRegistry; }

namespace engine {

class Catalogue;
class InventoryBar;
class Panorama;
class Prop;

// A declared puzzle kind ("DialLock", ...): what makes its clip, and whether it is solved by
// target frames (`target`, or an order record, one per part). src/puzzles/ supplies the kinds.
using PuzzleMaker = std::function<stage::ClipPtr(const PuzzleDef&)>;
struct PuzzleKind {
  template <class Make, class = std::enable_if_t<!std::is_same_v<std::decay_t<Make>, PuzzleKind>>>
  PuzzleKind(Make make, bool hasTargets = false) : make(std::move(make)), hasTargets(hasTargets) {}
  PuzzleMaker make;
  bool hasTargets;
};
using PuzzleKinds = std::map<std::string, PuzzleKind>;

// The standard engine's room: a clip whose frames are the views of a RoomDef. It holds the room
// flags, values and order records by name, the back stack, the inventory bar, the selection and
// the examine panels, and runs the declared actions. Everything it schedules is owned by itself
// or by the prop that asked, so the shell's Stage::dropWorkOf(room) ends all of it.
class Room : public stage::Clip {
 public:
  Room(std::shared_ptr<const RoomDef> def, const PuzzleKinds* kinds);
  explicit Room(std::shared_ptr<const Catalogue> catalogue);
  ~Room() override;

  const RoomDef& def() const { return *def_; }
  shell::GameShell* shell() const;  // null while the room is not under a shell

  // Room state by name. Unknown names read as false / 0 and are reported once on stderr.
  bool flag(const std::string& name) const;
  void setFlag(const std::string& name, bool on = true);
  int value(const std::string& name) const;
  void setValue(const std::string& name, int v);
  bool knows(const std::string& name) const;  // a declared flag or value
  const std::vector<int>& record(const std::string& name) const;
  void recordClue(const std::string& record, int clue, stage::DisplayObject* field);

  // Views and navigation.
  void showView(const std::string& label);
  // As showView, but the view already shown is shown anew: what the flags now call for, at once.
  void showViewAnew(const std::string& label);
  std::string viewLabel() const { return currentLabel(); }
  const std::vector<std::string>& backArray() const { return backArray_; }
  void startFunc();
  void hitfun(int n);
  void backfun();
  void nextRoomFunc();  // pops `nextArray`: the other main view
  stage::EventType tapEvent() const;  // what the room's taps react on

  // Inventory, selection and use.
  InventoryBar& inventory() const { return *bar_; }
  void addfun(int item);  // collect item (a pickup "object"+item was pressed)
  void store(int item, bool withCollectSteps = false);  // into the first empty slot, unless there
  bool inBar(int item) const;
  void selectfn(int item);
  void hitfunction(int target);
  void stagefix();
  void consume(int item);  // at most once per item; a second time changes nothing
  void showIcon(int item);
  int selected() const { return dummy_; }  // item id, 0 = none
  bool panelOpen() const { return panelvar1_; }
  void closePanel(int number);
  void updateHandler(double ax);  // the tilt handler: only the x axis counts
  void shakeSensor(bool on);  // arm or disarm the shake sensor
  void updateHandler2(double ax, double ay, double az);  // the shake test

  // Locks that stay solved (PuzzleDef::staysSolved), by class, from their solving move on.
  void noteSolved(const std::string& lock);
  bool solvedBefore(const std::string& lock) const;

  Panorama* panorama() const { return panorama_.get(); }
  void showBlocker(bool on);  // the animation blocker stop_mc

  // Room functions by name (declared functions first, then hooks); false if unknown.
  bool call(const std::string& function);

  // Runs declared actions with `context` as the clip the paths start from.
  void run(const Actions& actions, stage::Clip& context);
  bool test(const Cond& cond, stage::Clip& context) const;
  bool test(const std::vector<Cond>& conds, bool anyOf, stage::Clip& context) const;
  stage::DisplayObject* resolve(const std::string& path, stage::DisplayObject& context) const;

  // Builds a child from its declaration (props, puzzles, text, plain art).
  stage::Ptr build(const ChildDef& child) const;
  const Catalogue& catalogue() const { return *catalogue_; }
  Prop* icon(int item) const;

  std::optional<std::string> field(const std::string& name) const override;

 private:
  void declareState();
  void buildViews();
  void buildPersistentChildren();
  void viewScript(size_t index);
  void openPanel(const PanelDef& panel);
  void slidePanel(const stage::ClipPtr& panel, const PanelStop& to);  // at once where no stage runs tweens
  void finishClose(int number);  // the close's steps after the options cover
  bool isOpenPanel(int number) const;
  void wireShortcut(const std::string& name);
  void arm(stage::DisplayObject& child, stage::Clip& context, stage::Handler handler);
  void arm(stage::DisplayObject& child, stage::Clip& context, stage::EventType event, stage::Handler handler);
  stage::EventType tapChildEvent(const Action& click, stage::Clip& context) const;
  void clearGlows();
  void clearSlotGlows();
  void runOne(const Action& action, stage::Clip& context);
  const PanelDef* panelOfItem(int item) const;
  const PanelDef* panelNumbered(int number) const;
  const RecordDef* recordDef(const std::string& name) const;
  void exitTail(stage::Clip& context);
  // Work of the tables that comes due after `ms`, on behalf of `context` (a prop or the room).
  // Whether it still runs once `context` has left its view is the room's rule (keepDetachedWork);
  // a prop that has already left schedules through the room, so replacing the room drops it.
  void defer(stage::Clip& context, double ms, std::function<void()> task);
  void listenForRelease(const Actions& then, stage::Clip& context);
  const int* selectionFlagItem(const std::string& name) const;
  void reportUnknown(const std::string& what) const;

  std::shared_ptr<const Catalogue> catalogue_;
  std::shared_ptr<const RoomDef> def_;

  std::map<std::string, int> values_;  // flags (0/1) and counters
  std::set<std::string> booleans_;
  std::map<std::string, std::vector<int>> records_;
  mutable std::set<std::string> reportedUnknown_;

  std::vector<std::string> backArray_;
  std::vector<std::string> nextArray_;
  bool gameStart_ = false;
  bool showingAnew_ = false;  // the view shown is being built again: no step back is recorded
  bool placesBackButton_ = false;  // the engine's own back button, not one of the room's children
  int dummy_ = 0;  // selected item
  int str1_ = 0;
  bool fix_ = false;
  bool panelvar1_ = false;
  int openPanel_ = 0;  // the number of the open panel, while panelvar1_
  bool accVar1_ = false, accVar2_ = false;
  bool shake1_ = false, shake2_ = false;
  std::set<int> consumed_;
  std::set<std::string> solvedLocks_;

  std::shared_ptr<InventoryBar> bar_;
  stage::Ptr stopMc_;
  stage::Ptr panelStop_;
  std::map<int, stage::ClipPtr> panels_;
  std::map<int, int> panelOpenings_;
  std::unique_ptr<Panorama> panorama_;
};

// Registers a room class under def->className, building a new Room from the shared tables.
void registerRoom(stage::ClassRegistry& registry, std::shared_ptr<const RoomDef> def,
                  const PuzzleKinds* kinds);

}  // namespace engine
