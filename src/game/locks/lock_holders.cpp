#include "game/locks/lock_holders.h"

#include "escape/locks/lock_holder.h"
#include "escape/locks/text_holder.h"
#include "game/flow/save_points.h"
#include "game/level/constants.h"
#include "game/level/save_context.h"
#include "game/level/tables.h"
#include "game/switches/switches.h"
#include "stage/log.h"
#include "stage/scene_node.h"
#include "store/hash.h"
#include "store/texts.h"

namespace tessavel {
namespace {

using PassHolderMd::PassPrefix;

constexpr float PassLockWaitSeconds = 1;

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
  Dg::LogByKind(LockHolderVw::Start(Params::Context(), GetNode(), _lockItemName));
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

void PassLockHolderView::OnStart() { Dg::LogByKind(LockHolderVw::Start(Params::Context(), GetNode(), _lockPassName)); }

void PassHolderView::OnStart() { Dg::LogByKind(PassHolderVw::Start(Params::Context(), GetNode())); }

void TextHolderView::OnStart() { Dg::LogByKind(TextHolderVw::Start(Params::Context(), GetNode())); }

}  // namespace tessavel
