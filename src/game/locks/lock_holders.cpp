#include "game/locks/lock_holders.h"

#include "escape/counters/activatable.h"
#include "escape/counters/activatable_parent.h"
#include "escape/counters/inputable_parent.h"
#include "escape/locks/lock_holder.h"
#include "escape/locks/text_holder.h"
#include "game/common/starting_over.h"
#include "game/flow/save_points.h"
#include "game/furniture/openables.h"
#include "game/items/holdings.h"
#include "game/level/constants.h"
#include "game/level/save_context.h"
#include "game/level/tables.h"
#include "game/panels/counter_panel.h"
#include "game/panels/keypad.h"
#include "game/switches/switch_parents.h"
#include "game/switches/switches.h"
#include "stage/log.h"
#include "stage/scene_node.h"
#include "store/hash.h"
#include "store/texts.h"

namespace tessavel {
namespace {

using PassHolderMd::PassPrefix;

constexpr float PassLockWaitSeconds = 1;

/// Whether the record of a door panel or drawer that the lock keeps shows it open. Each has its furniture as parent.
template <class Rig>
bool KeepsOpen(const std::string& lockName) {
  return std::ranges::any_of(SceneNodeMd::FindObjectsOfType<OpenableView<Rig>>(true), [&](const auto* view) {
    const auto model = Rig::Vw::GetOpenable(Params::Context(), view->Name(), view->GetNode().Parent()->Name());
    return model.IsOk() && NameMd::ValueOrEmpty(model.ResultValue().LockHolderNameOp) == lockName &&
           !Is<OpenStatusMd::Closed>(model.ResultValue().OpenStatus);
  });
}

/// Whether the record of a code panel that the lock keeps shows it hidden as solved.
template <class View>
bool KeepsSolved(const std::string& lockName) {
  return std::ranges::any_of(SceneNodeMd::FindObjectsOfType<View>(true), [&](const View* view) {
    const auto panel = InputableParentVw::GetPanel(Params::Context(), view->Name());
    return panel.IsOk() && panel.ResultValue().LockHolderName.Value == lockName && !panel.ResultValue().Active.Value;
  });
}

bool IsOn(const std::string& switchName) {
  return ActivatableVw::GetActive(Params::Context(), switchName).ValueOr(false);
}

/// Whether the records show what the lock keeps standing open: a door panel or drawer open, a code panel hidden as
/// solved, a switch parent's child on, or the lock's lamp off.
bool StandsOpen(const std::string& lockName) {
  const bool wokenParent = std::ranges::any_of(
      SceneNodeMd::FindObjectsOfType<ActivatableParentLockView>(true), [&](const ActivatableParentLockView* view) {
        const auto parent = ActivatableParentVw::GetParent(Params::Context(), view->Name());
        return parent.IsOk() && NameMd::ValueOrEmpty(parent.ResultValue().LockHolderNameOp) == lockName &&
               IsOn(parent.ResultValue().ChildName.Value);
      });
  const auto lamp = ActivatableVw::GetActive(Params::Context(), std::string(LockHolderVw::LampPrefix) + lockName);
  return KeepsOpen<DoorPanelRig>(lockName) || KeepsOpen<DrawerRig>(lockName) || KeepsSolved<KeyParentView>(lockName) ||
         KeepsSolved<CounterParentView>(lockName) || wokenParent || (lamp.IsOk() && !lamp.ResultValue());
}

/// Whether a switch right below the switch parent that keeps the lock is on. Such a parent turns it on only as its lock
/// opens, so it tells even where the parent's own record is lost.
bool IsWokenAbove(const Node& lockTf) {
  const std::optional<LockedSwitchParent> above = LockedSwitchParentAbove(lockTf);
  if (!above || &above->Lock->GetNode() != &lockTf) return false;
  return std::ranges::any_of(above->Parent->Children(), [](const Node* child) {
    return child->Name().starts_with("Activatable_") && IsOn(child->Name());
  });
}

/// A lock that starts over is locked, unless the other records show it open: it never opens by itself, and one whose
/// panel is already solved and gone, or whose key is used up, does not stay shut for good.
StartOver<LockHolderMd::LockHolder> StartingOverLock(const engine::Component& view, const std::string& keyName) {
  return StartingOver<LockHolderMd::LockHolder>(view, [&view, keyName](const LockHolderMd::LockHolder& locked) {
    const bool open =
        StandsOpen(view.Name()) || IsWokenAbove(view.GetNode()) || (!keyName.empty() && Holdings::SaysUsedUp(keyName));
    return open ? LockHolderVw::Opened(locked) : locked;
  });
}

std::string Trim(const std::string& text) {
  constexpr const char* whiteSpace = " \t\n\v\f\r";
  const std::size_t first = text.find_first_not_of(whiteSpace);
  return first == text.npos ? "" : text.substr(first, text.find_last_not_of(whiteSpace) + 1 - first);
}

}  // namespace

LockResult LockHolderView::Unlock(const std::string& itemOrPassHolderName, const Node& transform, float waitSeconds) {
  const Result<bool> unlocked = LockHolderVw::Unlock(Params::Context(), transform.Name(), itemOrPassHolderName);
  if (Dg::LogIfError(unlocked)) return LockResult::LockError;
  if (!unlocked.ResultValue()) return LockResult::Locked;

  _turnOffLockLamp(transform.Name());
  const auto savePoints = SceneNodeMd::FindActive(Params::PersistentDataName).Bind([](const Node* node) {
    return SceneNodeMd::GetComponent<PersistentDataView>(*node);
  });
  if (Dg::LogIfError(savePoints)) return LockResult::LockError;
  savePoints.ResultValue()->WriteCacheToFile(waitSeconds);
  return LockResult::Unlocked;
}

bool LockHolderView::_isLocked(const Node& transform) {
  const Result<bool> locked = LockHolderVw::IsLocked(Params::Context(), transform.Name());
  return Dg::LogIfError(locked) || locked.ResultValue();
}

LockHolderView* LockHolderView::GetLockHolderViewInDescendants(const Node& transform, bool /*includeSelf*/) {
  return transform.GetComponentInChildren<LockHolderView>(true);
}

bool LockHolderView::_turnOffLockLamp(const std::string& selfName) {
  Node* lamp = SceneNodeMd::FindObjectOfType(true, std::string(LockHolderVw::LampPrefix) + selfName).ValueOr(nullptr);
  if (lamp) InactivatableView::TurnOff(*lamp);
  return lamp != nullptr;
}

void LockHolderView::OnStart() {
  if (_lockItemName.empty()) return Dg::LogError(Name() + "._lockItemName is empty");
  Dg::LogByKind(
      LockHolderVw::Start(Params::Context(), GetNode(), _lockItemName, StartingOverLock(*this, _lockItemName)));
}

LockResult PassLockHolderView::Unlock(const std::string& itemOrPassHolderName, const PassLockHolderView& view) {
  return LockHolderView::Unlock(itemOrPassHolderName, view.GetNode(), PassLockWaitSeconds);
}

PassLockHolderView* PassLockHolderView::GetPassLockHolderViewInDescendants(const Node& transform,
                                                                           bool /*includeSelf*/) {
  return transform.GetComponentInChildren<PassLockHolderView>(true);
}

Option<std::string> PassLockHolderView::GetHash(const std::string& input) {
  const Result<std::string> hash = HashMd::GetSHA256Hash(input);
  Dg::LogIfError(hash);
  return ResultMd::ToOption(hash);
}

void PassLockHolderView::OnCreate() {
  if (_lockPassName.empty() && Params::Passes.contains(Name())) {
    _lockPassName = Params::Passes.at(Name());
    if (_showHash) {
      const std::string hash = GetHash(StringMd::Replace(_lockPassName, PassPrefix, "")).ValueOr("");
      Dg::Log("pass, hash = " + _lockPassName + ", " + std::string(PassPrefix) + hash);
    }
  }
  if (!Name().starts_with("PassLockHolder_")) Dg::LogError("PassLockHolderView must start with 'PassLockHolder_'");
  if (!_lockPassName.starts_with(PassPrefix)) Dg::LogError("lockPassName must start with 'Pass_'");
  if (_lockPassName.starts_with(' ') || _lockPassName.ends_with(' ')) {
    _lockPassName = Trim(_lockPassName);
    Dg::Log(_lockPassName + " is trimmed");
  }
}

void PassLockHolderView::OnStart() {
  Dg::LogByKind(LockHolderVw::Start(Params::Context(), GetNode(), _lockPassName, StartingOverLock(*this, "")));
}

void PassHolderView::OnStart() {
  Dg::LogByKind(PassHolderVw::Start(Params::Context(), GetNode(), StartingOver<PassHolderMd::PassHolder>(*this)));
}

void TextHolderView::OnStart() {
  Dg::LogByKind(TextHolderVw::Start(Params::Context(), GetNode(), StartingOver<TextHolderMd::TextHolder>(*this)));
}

}  // namespace tessavel
