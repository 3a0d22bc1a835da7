/*
 * Turns a fixed list of locks, codes and items into taps on one shared session. Each lock goes
 * through Solve, which passes over an open one, lets a callback fetch what is needed, zooms in,
 * lets a second callback work the lock, and then demands that it is open. Items come by way of
 * Take or Combine, which look into the item bar first. The solver keeps no record of its progress:
 * what is done is read afresh from the game each time, so a run can begin midway.
 */
#include "support/play/solver.h"

#include <algorithm>

#include "engine/widgets.h"
#include "escape/inventory/item_holder.h"
#include "game/level/constants.h"
#include "game/level/save_context.h"
#include "game/panels/counters.h"
#include "game/panels/keypad.h"
#include "support/play/navigator.h"
#include "support/starting_over_line.h"

namespace tessavel::test {
namespace {

constexpr const char* kQueen = "QueenBlack_01";

bool Has(const std::string& item) { return !SlotOf(item).empty(); }

/// Every step does nothing if it has been done.
class Solver {
 public:
  explicit Solver(Session& session) : session_(session) {}

  void Win() {
    Type("PassLockHolder_Ph01", "4253");
    Dial("PassLockHolder_Chest01", "8361");
    Unlock("LockHolder_Door01", "KeyDoorRoom_01");
    Dial("PassLockHolder_CBS01", "4627");
    Dial("PassLockHolder_Stv01", "5724");
    Unlock("LockHolder_TV01", "Remote_01");
    Type("PassLockHolder_DwTop_TM01", "7381");
    Unlock("LockHolder_Paint01", "Screwdriver_01");
    Dial("PassLockHolder_TES01", "926");
    PlaceQueen("PassLockHolder_Chess01", "PieceCounter_1_4");
    Dial("PassLockHolder_Frg01", "7325");
    Unlock("LockHolder_Mtr01", "PcKeyboardAndMouse_01");
    Type("PassLockHolder_Dw_Desk01", "thyme");
    Unlock("LockHolder_Door02", "KeyDoor_01");
    if (!IsOpen("DoorPanelLock_Door02")) Use(session_, "DoorPanelLock_Door02");  // it started over, and stands shut

    session_.Wait(1);                                                           // the door may still be swinging
    if (!session_.Find("ButtonClear_01")) Face(session_, 1, "ButtonClear_01");  // an open door is no close-up
    session_.Press("ButtonClear_01");
  }

  void Fetch(const std::string& item) {
    const auto made = MadeItems().find(item);
    made == MadeItems().end() ? Take(item) : Combine(made->second[0], made->second[1], item);
  }

  // The early return matters: a second tap on the slot of a held item does more than select it, as
  // Combine relies on. A failed read counts as an empty hand, so the slot is tapped.
  void Hold(const std::string& item) {
    if (ItemHolderVw::GetItemName(Params::Context(), Params::ItemHolderName).ValueOr("") == item) return;
    session_.Press(SlotOf(item));
  }

 private:
  /// Runs `solve` zoomed on what the lock belongs to, if it is still locked. `prepare` comes before the zoom.
  void Solve(const std::string& lock, const std::function<void()>& prepare, const std::function<void(Node&)>& solve) {
    if (!IsLocked(lock)) return;
    // Fetching an item zooms on other furniture, so a zoom made before this would be lost.
    prepare();
    Node& target = *ZoomTargetOf(&NodeNamed(lock));
    // A target that lies within a larger zoom target is reached in two steps. Open parts of the
    // larger one are shut only if they leave no way to the target.
    if (Node* furniture = ZoomTargetOf(target.Parent())) {
      ZoomOn(session_, *furniture);
      if (!WayTo(session_, target)) ShutAll(*furniture);
    }
    ZoomOn(session_, target);
    solve(target);
    Require(!IsLocked(lock), lock + " did not open");
  }

  void Type(const std::string& lock, const std::string& code) {
    Solve(
        lock, [] {},
        [&](const Node& keypad) {
          const auto keys = keypad.GetComponentsInChildren<ButtonKeyView>();
          const auto press = [&](const std::string& sign) {
            const auto key = std::ranges::find_if(keys, [&](const ButtonKeyView* key) {
              // Longer signs such as "_Enter" are matched by the end of the key's name, single
              // characters by the text on its label.
              return sign.size() > 1 ? key->Name().ends_with(sign)
                                     : key->GetNode().GetComponent<engine::Label>()->Text() == sign;
            });
            Require(key != keys.end(), keypad.Name() + " has no key " + sign);
            session_.Press((*key)->Name());
          };
          // Clears what an earlier try may have left: for "4253", four taps on the back key come
          // before the four digits.
          for (std::size_t typed = code.size(); typed > 0; --typed) press("_Back");
          for (const char letter : code) press({letter});
          press("_Enter");
        });
  }

  /// For dials and counter buttons alike.
  void Dial(const std::string& lock, const std::string& code) {
    Solve(
        lock, [] {},
        [&](const Node& panel) {
          // Shared by both loops below, so the code's digits go to the dials first and then to the
          // buttons, each in the order the panel lists them.
          std::size_t place = 0;
          const auto turn = [&](const engine::Component& input, const auto& number) {
            const int digit = code.at(place++) - '0';
            // The number is read before each tap, so a counter that already shows its digit is not
            // touched. The limit ends the loop with a Failure where the digit never comes up.
            for (int taps = 0; number() != digit; ++taps) {
              Require(taps < DefaultCounterLevel, input.Name() + " never shows its digit");
              session_.Press(input.Name());
            }
          };
          for (const auto* dial : panel.GetComponentsInChildren<DiskCounterView>()) {
            turn(*dial, [&] { return DiskCounterView::GetNumber(DefaultCounterLevel, *dial); });
          }
          for (const auto* button : panel.GetComponentsInChildren<ButtonCounterView>()) {
            turn(*button, [&] { return ButtonCounterView::GetNumber(*button); });
          }
        });
  }

  void PlaceQueen(const std::string& lock, const std::string& square) {
    const auto fetch = [&] {
      // A queen on a square of the board is not in her hiding place, where Take would look, so she
      // is tapped first.
      if (NodeNamed(kQueen).Parent()->Name().starts_with("PieceCounter_")) Use(session_, kQueen);
      Take(kQueen);
      Hold(kQueen);
    };
    Solve(lock, fetch, [&](const Node&) { session_.Press(square); });
  }

  void Unlock(const std::string& lock, const std::string& item) {
    const auto fetch = [&] {
      Fetch(item);
      Hold(item);
    };
    Solve(lock, fetch, [&](const Node&) { session_.Press(NodeNamed(lock).Parent()->Name()); });
  }

  void Take(const std::string& item) {
    if (Has(item)) return;
    // The item must be listed in HidingPlaces, as the entry found is used at once.
    const std::string& cover = std::ranges::find(HidingPlaces(), item, &HidingPlace::item)->cover;
    Node& furniture = *NodeNamed(cover).Parent();
    ZoomOn(session_, furniture);
    if (!session_.Find(item)) {
      ShutAll(furniture);  // it may lie behind what stood open, or have been carried out of reach by it
      // The cover is shut by now if it could be reached, so this tap opens it.
      if (!session_.Find(item)) session_.Press(cover);
    }
    session_.Press(item);
    Require(Has(item), item + " did not come into the item bar");
  }

  // Both parts go through Take and not Fetch, so each must have a hiding place of its own.
  void Combine(const std::string& part, const std::string& other, const std::string& item) {
    if (Has(item)) return;
    Take(part);
    Take(other);
    session_.Press(SlotOf(part));
    // If the part was not in hand, the first tap only selected it, and a second opens its panel.
    // The other part's slot is tapped with that panel open.
    if (!NodeNamed(Params::PanelItemName).ActiveSelf()) session_.Press(SlotOf(part));
    session_.Press(SlotOf(other));
    Require(Has(item), "the parts did not make " + item);
    ClearScreen(session_);
  }

  /// An open door or drawer may be in the way of another, so this goes round twice.
  void ShutAll(const Node& furniture) {
    // If an open door hides an open drawer listed before it, the first round misses the drawer and
    // shuts the door, and the second shuts the drawer.
    for (int round = 0; round < 2; ++round) {
      for (const Node* part : furniture.Children()) {
        if (IsOpenable(*part) && IsOpen(part->Name()) && session_.Find(part->Name())) session_.Press(part->Name());
      }
    }
  }

  Session& session_;
};

}  // namespace

void Fetch(Session& session, const std::string& item) { Solver(session).Fetch(item); }

void Hold(Session& session, const std::string& item) { Solver(session).Hold(item); }

void Win(Session& session, std::set<std::string> startingOver) {
  ClearScreen(session);
  Solver(session).Win();
  Require(session.Scene().Name() == "Ending", "the game did not end");
  for (const engine::LogLine& line : session.TakeLog()) {
    if (!line.IsError()) continue;
    const auto key =
        std::ranges::find_if(startingOver, [&](const std::string& key) { return IsStartingOver(line.text, key); });
    Require(key != startingOver.end(), "logged an error: " + line.text);
    // Each key excuses one line, so a second error for the same key fails. Keys left over at the
    // end are no failure.
    startingOver.erase(key);
  }
}

}  // namespace tessavel::test
