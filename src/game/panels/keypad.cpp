/*
 * Runs a keypad: a key press edits the typed code or, with the enter key, tries it on the lock
 * below the panel. ButtonKeyView checks the zoom, plays its sound and hands its character to
 * KeyParentView, which picks Enter or Edit. The typed code is kept, prefix included, under the
 * name of the keypad's own text holder and copied into the pass holder that panels share. The
 * label shows either the entry or a verdict and is never read back. At start, an open lock puts a
 * visible panel straight into its solved state.
 */
#include "game/panels/keypad.h"

#include <fmt/format.h>

#include "core/unicode.h"
#include "engine/camera.h"
#include "engine/widgets.h"
#include "escape/counters/button_key.h"
#include "escape/counters/inputable_parent.h"
#include "escape/locks/pass_holder.h"
#include "escape/locks/text_holder.h"
#include "game/camera/zoom_worker.h"
#include "game/common/scene_parts.h"
#include "game/common/starting_over.h"
#include "game/level/constants.h"
#include "game/level/save_context.h"
#include "game/locks/lock_holders.h"
#include "game/panels/code_panel.h"
#include "game/switches/switches.h"
#include "stage/scene_node.h"
#include "store/texts.h"

namespace tessavel {
namespace {

using CodePanel::EmptyPass;
using CodePanel::Step;
using PassHolderMd::PassPrefix;

// What a key press gives.
constexpr std::int32_t Opened = 1;
// Also the answer to a wrong code that was cleared.
constexpr std::int32_t Handled = 0;
// Also given when the lock opened but a step after it failed.
constexpr std::int32_t Failed = -1;

/// A key that cannot be part of a code, or finds no room, changes nothing.
std::string _createNewPass(const std::string& curPass, char16_t value, char16_t back, std::int32_t lenMax) {
  // Characters are counted in UTF-16 units, the size of a key's value. "Pass_12" has 2 typed: with
  // a lenMax of 2 another digit is dropped, and back gives "Pass_1". Back never eats into the
  // prefix.
  std::u16string pass = unicode::ToUtf16(curPass);
  const std::ptrdiff_t typed = std::ssize(pass) - std::ssize(PassPrefix);
  const bool isCodeCharacter = (value >= u'0' && value <= u'9') || (value >= u'a' && value <= u'z');
  if (value == back) {
    if (typed > 0) pass.pop_back();
  } else if (isCodeCharacter && typed < lenMax) {
    pass += value;
  }
  return unicode::ToUtf8(pass);
}

std::string TextOrLog(const Result<std::string>& text) {
  Dg::LogByKind(text);
  return text.ValueOr("");
}

std::vector<ButtonKeyView*> KeysOf(const KeyParentView& keypad) {
  return keypad.GetNode().GetComponentsInChildren<ButtonKeyView>();
}

}  // namespace

std::int32_t KeyParentView::OnButtonKeyPressed(char16_t value, KeyParentView& view) {
  const PassLockHolderView* lock = CodePanel::FindLock(view.GetNode());
  if (!lock) return Failed;
  return value == view._enter ? view.Enter(*lock) : view.Edit(value);
}

bool KeyParentView::IsUnlocked(Node& transform) { return CodePanel::IsUnlocked(transform); }

// Reads the shared pass holder, which may contain another panel's code, not this keypad's entry.
std::string KeyParentView::GetPass() {
  return TextOrLog(PassHolderVw::GetPass(Params::Context(), Params::PassHolderName));
}

KeyParentView* KeyParentView::GetKeyParentView(const std::string& keyParentName) {
  return OrNull(SceneNodeMd::FindObjectOfType<KeyParentView>(true, keyParentName));
}

bool KeyParentView::SetButtonKeysPressedColor(Color color, const KeyParentView& keyParentView) {
  for (const ButtonKeyView* key : KeysOf(keyParentView)) ButtonKeyView::SetButtonPressedColor(key->GetNode(), color);
  return true;
}

void KeyParentView::OnStart() {
  Node& panel = GetNode();
  const PassLockHolderView* lock = CodePanel::FindLock(panel);
  if (!lock) return;
  // Taken before DisableKeys can run, since only enabled keys are named.
  const Array<std::string> keyNames = CodePanel::InputNames<ButtonKeyView>(panel);
  Dg::LogByKind(InputableParentVw::Start(Params::Context(), panel, {}, keyNames, lock->Name(),
                                         StartingOver<InputableParentMd::InputableParent>(*this)));
  if (!panel.ActiveInHierarchy()) return;
  if (!IsUnlocked(panel)) {
    ShowEntry(ReadEntry());
    return;
  }

  if (!_hideAfterUnlocked) {
    DisableKeys();
  } else if (!Hide()) {
    return;
  }
  Show("Right");
  if (!_activatableName.empty()) _showHint();
}

void KeyParentView::OnTapped(const engine::Tap& tap) {
  ZoomWorkerView::MayAct(tap.camera.GetNode(), GetNode().GetComponent<ZoomWorkerView>());
}

std::int32_t KeyParentView::Edit(char16_t value) {
  // Starts from this keypad's own entry, so text that another panel left in the shared holder is
  // not picked up.
  const std::string pass = _createNewPass(ReadEntry(), value, _back, _passLenMax);
  return StoreEntry(pass) && ShowEntry(pass) ? Handled : Failed;
}

std::int32_t KeyParentView::Enter(const PassLockHolderView& lock) {
  // All panels share the pass holder, so another may have written to it since the last key here.
  if (CodePanel::StorePass(ReadEntry()) &&
      PassLockHolderView::Unlock(Params::PassHolderName, lock) == LockResult::Unlocked) {
    // The lock is open by now, whatever the steps in _unlocked return, so the sound for a correct
    // code plays in either case.
    const bool succeeded = _unlocked();
    PlayEffect(_correctSound);
    return succeeded ? Opened : Failed;
  }
  // Reached too if the code could not be stored or the lock gave an error. The entry is cleared
  // while the label says "Wrong" until the next key, whose Edit starts from an empty code.
  const bool wasReset = StoreEntry(EmptyPass()) && Show("Wrong");
  PlayEffect(_wrongSound);
  return wasReset ? Handled : Failed;
}

// Each step runs only if those before it succeeded, so a failed zoom leaves the doors and drawers
// shut. Only the shared holder is emptied; the keypad's text holder keeps the code while the label
// says "Right".
bool KeyParentView::_unlocked() {
  if (!_hideAfterUnlocked) DisableKeys();
  return Step(!_hideAfterUnlocked || (Hide() && _showHint()), "_unlocked: hidden") &&
         Step(CodePanel::StorePass(EmptyPass()), "_unlocked: reset") &&
         Step(Show("Right"), "_unlocked: isTextUpdated") &&
         Step(!_zoomOutAfterUnlocked || CodePanel::ZoomOut(), "_unlocked: zoomedAfter") &&
         Step(!_openAfterUnlocked || CodePanel::_openPassUnlockable(GetNode()), "_unlocked: unlocked");
}

const Node* KeyParentView::FindTextHolder() const {
  const auto* holder = GetNode().GetComponentInChildren<TextHolderView>(true);
  return Required(holder, "TextHolder is not found") ? &holder->GetNode() : nullptr;
}

std::string KeyParentView::ReadEntry() const {
  const Node* holder = FindTextHolder();
  const std::string entry = holder ? TextOrLog(TextHolderVw::GetText(Params::Context(), holder->Name())) : "";
  // _createNewPass counts on the prefix, so a missing holder, a failed read and an empty text all
  // become "Pass_".
  return entry.empty() ? EmptyPass() : entry;
}

bool KeyParentView::StoreEntry(const std::string& pass) {
  const Node* holder = FindTextHolder();
  // The keypad's own copy goes first; if that fails, the shared holder stays as it was.
  return holder && Tolerated(TextHolderVw::SetText(Params::Context(), holder->Name(), pass)) &&
         CodePanel::StorePass(pass);
}

bool KeyParentView::ShowEntry(const std::string& pass) {
  // "Pass_12a" shows as "12a", or as "***" when masked.
  const std::string typed = StringMd::Replace(pass, PassPrefix, "");
  return Show(_maskPass ? std::string(unicode::Length(typed), '*') : typed);
}

bool KeyParentView::Show(const std::string& text) {
  const Node* holder = FindTextHolder();
  return holder && CodePanel::ShowText(*holder, text);
}

void KeyParentView::DisableKeys() {
  for (ButtonKeyView* key : KeysOf(*this)) CodePanel::Disable(*key);
}

bool KeyParentView::Hide() {
  // Only the keys vanish; the panel's node is not switched off, so its label can still say
  // "Right".
  for (const ButtonKeyView* key : KeysOf(*this)) key->GetNode().SetActive(false);
  return Tolerated(InputableParentVw::Hide(Params::Context(), GetNode()));
}

bool KeyParentView::_showHint() {
  const auto hint = SceneNodeMd::FindObjectOfType<ActivatableView>(true, _activatableName);
  if (hint.IsOk()) return ActivatableView::TurnOnOrOff(hint.ResultValue()->GetNode(), true);
  Dg::LogError(fmt::format("ActivatableView: {0} not found. {1}", _activatableName, ToString(hint.ErrorValue())));
  return false;
}

void ButtonKeyView::OnPressed() {
  if (!Accept()) return;
  auto* keypad = TransformMd::FindComponentFromAncestors<KeyParentView>(false, false, GetNode()).ValueOr(nullptr);
  if (!Required(keypad, "KeyParentView not found")) return;
  const auto face = CodePanel::FindFace(keypad->GetNode());
  if (face.IsNone()) return;
  const ZoomWorkerView* target = ZoomWorkerView::FindZoomWorkerViewFromAncestors(*face.SomeValue().Canvas, true);
  // Nothing sounds or changes unless this check passes.
  if (!ZoomWorkerView::MayAct(*face.SomeValue().Camera, target)) return;
  PlayEffect(_keySound);
  ShowValue();
  KeyParentView::OnButtonKeyPressed(_value, *keypad);
}

bool ButtonKeyView::SetButtonPressedColor(const Node& transform, Color color) {
  // Only the pressed colour is replaced; the button's other colours stay.
  return !Dg::LogIfError(SceneNodeMd::GetComponent<engine::Button>(transform).Map(
      [&](engine::Button* button) { button->SetColors(With(button->Colors(), &engine::ColorBlock::pressed, color)); }));
}

void ButtonKeyView::OnStart() {
  ListenToButton(*this, [this] { OnPressed(); });
  // A key whose start failed still listens, but gets its text only once it is pressed.
  if (!Dg::LogIfError(
          ButtonKeyVw::Start(Params::Context(), GetNode(), _value, StartingOver<ButtonKeyMd::ButtonKey>(*this)))) {
    ShowValue();
  }
}

void ButtonKeyView::ShowValue() {
  if (!_hideText) CodePanel::ShowText(GetNode(), unicode::ToUtf8(_value));
}

}  // namespace tessavel
