// Damage that leaves no whole save to go back to never strands the player. Every record, and each set of records that
// belong together, is damaged at each code lock of the walkthrough, and the save heals record by record. Whatever an
// undamaged Continue shows or puts in hand is there after the damaged one, or comes back by taps that need no code:
// opening doors and drawers, picking items up and making them, selecting, using an item on its lock, and working a
// switch that no lock keeps. A door or drawer may stand shut, the camera at home and the hand empty; nothing else may
// differ. The game is then won.

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include "engine/widgets.h"
#include "escape/inventory/button_item.h"
#include "escape/inventory/item_holder.h"
#include "escape/locks/lock_holder.h"
#include "game/camera/main_camera.h"
#include "game/flow/displays.h"
#include "game/furniture/openables.h"
#include "game/items/hands.h"
#include "game/level/constants.h"
#include "game/level/save_context.h"
#include "game/locks/lock_holders.h"
#include "game/switches/switch_parents.h"
#include "game/switches/switches.h"
#include "soak/cases.h"
#include "soak/damage.h"
#include "soak/moments.h"
#include "stage/ui/button.h"
#include "support/play/navigator.h"
#include "support/play/solver.h"
#include "support/starting_over_line.h"

namespace tessavel::test {
namespace {

/// What a slot of the item bar shows.
struct Slot {
  std::string item;  ///< empty for none
  std::string icon;  ///< the sprite
  std::string tint;  ///< the colour that tells whether it is selected
};

/// What a player sees and holds that matters for going on.
struct Sight {
  std::set<std::string> open_locks;
  /// The door panels and drawers that stand open.
  std::set<std::string> open;
  std::map<std::string, Slot> slots;
  std::string hand;
  /// Switches and lock lamps, shown or not; not those that an effect shows while it plays.
  std::map<std::string, bool> switches;
  std::string zoom;  ///< empty at home
  std::map<std::string, bool> buttons;

  std::set<std::string> Held() const {
    std::set<std::string> items;
    for (const auto& [name, slot] : slots) {
      if (!slot.item.empty()) items.insert(slot.item);
    }
    return items;
  }
};

Nodes NavigationButtons() { return ButtonCtrlVw::GetButtonTransforms(Params::ButtonMoveCtrlName).ValueOr({}); }

Sight Look(const Session& session) {
  Sight sight;
  for (const std::string& lock : OpenLocks()) sight.open_locks.insert(lock);
  for (const Node* part : session.Scene().FindAll<Node>()) {
    if (IsOpenable(*part) && IsOpen(part->Name())) sight.open.insert(part->Name());
  }
  for (const ButtonItemView* slot : session.Scene().FindAll<ButtonItemView>()) {
    const ImageView* icon = slot->GetNode().GetComponentInChildren<ImageView>(true);
    const auto* image = icon ? icon->GetNode().GetComponent<engine::Image>() : nullptr;
    const engine::Color tint = slot->GetNode().GetComponent<engine::Button>()->Tint();
    sight.slots[slot->Name()] = {ButtonItemVw::GetItemNameDto(Params::Context(), slot->Name()).ValueOr(""),
                                 image ? image->GetSprite().name : "",
                                 fmt::format("{:.3f} {:.3f} {:.3f} {:.3f}", tint.r, tint.g, tint.b, tint.a)};
  }
  sight.hand = ItemHolderVw::GetItemName(Params::Context(), Params::ItemHolderName).ValueOr("");
  const auto note_switch = [&](const engine::Component* view) {
    if (!IsShownByEffect(view->GetNode())) sight.switches[view->Name()] = view->GetNode().ActiveInHierarchy();
  };
  for (const auto* view : session.Scene().FindAll<ActivatableView>()) note_switch(view);
  for (const auto* view : session.Scene().FindAll<InactivatableView>()) note_switch(view);
  if (const Node* target = ZoomTarget()) sight.zoom = target->Name();
  for (const Node* button : NavigationButtons()) sight.buttons[button->Name()] = button->ActiveInHierarchy();
  return sight;
}

template <class View>
bool Has(const Node* node) {
  return node && node->GetComponent<View>();
}

/// The kinds of records that belong together, in the order in which the cases take them: the short run takes a few
/// evenly spread, and so sees each kind of which there are a few.
constexpr std::array kRelatedKinds = {
    "a slot and its icon",
    "a slot, its icon and the hand",
    "a screen lock, its screen and its switch parent",
    "an item lock, its holder and its lamp",
    "the camera and its arrow buttons",
};

/// Sets of records that belong together, as the scene ties them, of which the save holds all.
std::vector<std::pair<std::string, std::set<std::string>>> RelatedRecords(const Session& session,
                                                                          const std::string& save,
                                                                          const std::set<std::string>& arrows) {
  std::vector<std::pair<std::string, std::set<std::string>>> sets;
  const auto add = [&](std::string kind, std::set<std::string> keys) {
    const std::vector<std::string> saved = RecordKeys(save);
    if (std::ranges::all_of(keys, [&](const std::string& key) { return std::ranges::count(saved, key); }))
      sets.emplace_back(std::move(kind), std::move(keys));
  };
  // A slot, its icon and the hand, where the slot holds an item.
  const std::string hand = session.Scene().FindAll<ItemHolderView>().at(0)->Name();
  for (const ButtonItemView* slot : session.Scene().FindAll<ButtonItemView>()) {
    if (ButtonItemVw::GetItemNameDto(Params::Context(), slot->Name()).ValueOr("").empty()) continue;
    const std::string icon = slot->GetNode().GetComponentInChildren<ImageView>(true)->Name();
    add(kRelatedKinds[0], {slot->Name(), icon});
    add(kRelatedKinds[1], {slot->Name(), icon, hand});
  }
  for (const LockHolderView* lock : session.Scene().FindAll<LockHolderView>()) {
    const Node* keeper = lock->GetNode().Parent();
    // A lock on a switch parent wakes the screens below it.
    if (Has<ActivatableParentLockView>(keeper)) {
      std::set<std::string> keys = {lock->Name(), keeper->Name()};
      for (const Node* child : keeper->Children()) {
        if (Has<ActivatableView>(child)) keys.insert(child->Name());
      }
      add(kRelatedKinds[2], keys);
    }
    // A lock on a door panel or drawer puts out its lamp.
    if (Has<OpenableView<DoorPanelRig>>(keeper) || Has<OpenableView<DrawerRig>>(keeper)) {
      std::set<std::string> keys = {lock->Name(), keeper->Name()};
      for (const auto* lamp : keeper->GetComponentsInChildren<InactivatableView>(true)) keys.insert(lamp->Name());
      add(kRelatedKinds[3], keys);
    }
  }
  std::set<std::string> camera = arrows;
  camera.insert(session.Scene().FindAll<CameraView>().at(0)->Name());
  add(kRelatedKinds[4], camera);
  return sets;
}

/// A code lock of the walkthrough, as an undamaged Continue shows it.
struct Stage {
  std::string name;
  std::string save;
  Sight sight;
  std::vector<std::pair<std::string, std::set<std::string>>> related;
};

struct Survey {
  std::vector<Stage> stages;
  /// The navigation buttons of a camera at home.
  std::map<std::string, bool> home_buttons;
};

Survey TakeSurvey() {
  Survey survey;
  {
    Session session;
    NewGame(session);
    Require(!ZoomTarget(), "a new game does not start at home");
    survey.home_buttons = Look(session).buttons;
  }
  // The arrows are the buttons that a camera at home shows.
  std::set<std::string> arrows;
  for (const auto& [button, shown] : survey.home_buttons) {
    if (shown) arrows.insert(button);
  }
  const std::vector<const Moment*>& moments = CodeLockMoments();
  for (std::size_t lock = 1; lock < moments.size(); ++lock) {
    const SavedGame game(moments[lock]->save);
    Session session({.data = game.Path()});
    Continue(session);
    RequireNoErrors(session);
    ClearScreen(session);
    const Sight sight = Look(session);
    Require(!sight.open_locks.empty() && !sight.slots.empty() && !sight.switches.empty() && !sight.buttons.empty(),
            "the game shows nothing to compare");
    survey.stages.push_back(
        {CodeLockName(lock), moments[lock]->save, sight, RelatedRecords(session, moments[lock]->save, arrows)});
  }
  return survey;
}

/// What taps that need no code bring back of what the player saw and held.
void BringBack(Session& session, const Sight& was) {
  ClearScreen(session);
  const auto attempt = [&](const std::function<void()>& taps) {
    try {
      taps();
    } catch (const Failure&) {  // what is left out shows among the differences
    }
    ClearScreen(session);
  };
  for (const std::string& item : was.Held()) {
    if (!Look(session).Held().contains(item)) attempt([&] { Fetch(session, item); });
  }
  // An item lock opens again with its item, if that is to be had.
  for (const std::string& lock : was.open_locks) {
    if (!IsLocked(lock) || !Has<LockHolderView>(&NodeNamed(lock))) continue;
    const auto record = CheckSaveContext(Params::Context(), "", "").Bind([&](const SaveContext& context) {
      return DataMd::LoadFromJson<LockHolderMd::LockHolderDto>(context, lock);
    });
    if (record.IsError()) continue;
    attempt([&] {
      const std::string& item = record.ResultValue().LockStatus.LockItemName;
      Fetch(session, item);
      Hold(session, item);
      Use(session, NodeNamed(lock).Parent()->Name());
    });
  }
  for (const auto& [name, shown] : was.switches) {
    Node& node = NodeNamed(name);
    const auto* parent = node.GetComponentInParent<ActivatableParentView>();
    if (node.ActiveInHierarchy() != shown && parent) attempt([&] { Use(session, parent->Name()); });
  }
  // Last, as fetching an item shuts what stands in the way of its hiding place.
  for (const std::string& part : was.open) {
    if (!IsOpen(part)) attempt([&] { Use(session, part); });
  }
  const std::string hand = Look(session).hand;
  if (!hand.empty() && hand != was.hand && !SlotOf(was.hand).empty()) attempt([&] { Hold(session, was.hand); });
}

std::string Shown(bool shown) { return shown ? "shown" : "hidden"; }

/// What differs but for a door or drawer shut, the camera at home and the hand empty. `home` holds the navigation
/// buttons of a camera at home.
std::vector<std::string> Differences(const Sight& was, const Sight& is, const std::map<std::string, bool>& home) {
  std::vector<std::string> differences;
  for (const std::string& lock : was.open_locks) {
    if (!is.open_locks.contains(lock)) differences.push_back(lock + " is locked");
  }
  for (const std::string& lock : is.open_locks) {
    if (!was.open_locks.contains(lock)) differences.push_back(lock + " has opened");
  }
  const std::set<std::string> held = is.Held();
  for (const std::string& item : was.Held()) {
    if (!held.contains(item)) differences.push_back(item + " is not in the item bar");
  }
  for (const std::string& part : was.open) {
    if (!is.open.contains(part)) differences.push_back(part + " does not open");
  }
  // How an item looks in the bar, and how a slot looks selected and not.
  std::map<std::string, std::string> icons;
  std::map<bool, std::string> tints;
  for (const auto& [name, slot] : was.slots) {
    icons[slot.item] = slot.icon;
    tints[!slot.item.empty() && slot.item == was.hand] = slot.tint;
  }
  for (const auto& [name, slot] : is.slots) {
    const bool selected = !slot.item.empty() && slot.item == is.hand;
    if (!slot.item.empty() && !was.Held().contains(slot.item)) {
      differences.push_back(slot.item + " has come into the item bar");
    } else if (icons.contains(slot.item) && icons[slot.item] != slot.icon) {
      differences.push_back(
          fmt::format("{} holds '{}' and shows {}, not {}", name, slot.item, slot.icon, icons[slot.item]));
    }
    if (tints.contains(selected) && tints[selected] != slot.tint) {
      differences.push_back(fmt::format("{} looks {}selected", name, selected ? "un" : ""));
    }
  }
  if (!is.hand.empty() && is.hand != was.hand) {
    differences.push_back(fmt::format("the hand holds {}, not '{}'", is.hand, was.hand));
  }
  for (const auto& [name, shown] : was.switches) {
    if (is.switches.at(name) != shown) differences.push_back(fmt::format("{} is {}", name, Shown(!shown)));
  }
  if (!is.zoom.empty() && is.zoom != was.zoom) differences.push_back("the camera is on " + is.zoom);
  for (const auto& [button, shown] : is.zoom == was.zoom ? was.buttons : home) {
    if (is.buttons.at(button) != shown) {
      differences.push_back(
          fmt::format("{} is {} with the camera on {}", button, Shown(!shown), is.zoom.empty() ? "home" : is.zoom));
    }
  }
  return differences;
}

void PlayDamaged(const Survey& survey, const Stage& stage, const std::string& kind, const std::set<std::string>& keys,
                 int number, std::mt19937& random) {
  const DamagedSave save = DamageRecords(stage.save, keys, number, random);
  if (save.beyond_reading) Tally("records were damaged beyond reading", static_cast<int>(keys.size()));
  try {
    const SavedGame game(save.text);
    Session session({.data = game.Path()});
    // The menu may say that the save heals; what it says is for the tests of the menu.
    const std::vector<engine::LogLine> menu = session.TakeLog();
    Require(std::ranges::count_if(menu, &engine::LogLine::IsError) <= 1, "the menu logged more than one error");
    Require(session.Find("ButtonContinue").has_value(), "Continue is not offered");
    Continue(session);
    // One line for each damaged record that has started; the others say so when they start.
    std::set<std::string> silent = keys;
    for (const engine::LogLine& line : session.TakeLog()) {
      if (!line.IsError()) continue;
      const auto key =
          std::ranges::find_if(silent, [&](const std::string& key) { return IsStartingOver(line.text, key); });
      Require(key != silent.end(), "logged an error: " + line.text);
      silent.erase(key);
      Tally("records started over on Continue");
    }
    ClearScreen(session);
    const Sight continued = Look(session);
    BringBack(session, stage.sight);
    Sight now = Look(session);
    // The taps move the camera: what it shows counts as it was after Continue.
    now.zoom = continued.zoom;
    now.buttons = continued.buttons;
    const std::vector<std::string> differences = Differences(stage.sight, now, survey.home_buttons);
    Require(differences.empty(), fmt::format("after Continue\n    {}", fmt::join(differences, "\n    ")));
    Win(session, silent);
  } catch (const Failure& failure) {
    throw Failure(fmt::format("{}, {}: {}\n  {}", stage.name, kind, save.damage, failure.what()));
  }
}

/// Most of the records that are damaged beyond reading belong to elements that start with the scene.
void RequireStartsOver(const Figures& figures) {
  figures.RequireAtLeast("records started over on Continue",
                         std::max(figures["records were damaged beyond reading"] / 2, 1));
}

const Survey& TheSurvey() {
  static const Survey survey = TakeSurvey();
  return survey;
}

TEST(Soak, RecordsThatBelongTogetherDamagedTogetherStrandNoOne) {
  std::vector<std::pair<const Stage*, const std::pair<std::string, std::set<std::string>>*>> cases;
  for (const char* kind : kRelatedKinds) {
    const auto before = cases.size();
    for (const Stage& stage : TheSurvey().stages) {
      for (const auto& related : stage.related) {
        if (related.first == kind) cases.emplace_back(&stage, &related);
      }
    }
    EXPECT_GT(cases.size(), before) << "no code lock has " << kind;
  }
  RequireStartsOver(RunCases({static_cast<int>(cases.size()), 12}, [&](int number, std::mt19937& random) {
    const auto& [stage, related] = cases.at(number);
    PlayDamaged(TheSurvey(), *stage, related->first, related->second, number, random);
  }));
}

TEST(Soak, NoRecordDamagedAloneStrandsAnyone) {
  RequireStartsOver(RunForEveryKey(TheSurvey().stages, 9,
                                   [](const Stage& stage, const std::string& key, int number, std::mt19937& random) {
                                     PlayDamaged(TheSurvey(), stage, "alone", {key}, number, random);
                                   }));
}

}  // namespace
}  // namespace tessavel::test
