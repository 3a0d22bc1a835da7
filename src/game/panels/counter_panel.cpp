/*
 * Turns the state of a panel's inputs into a code and tries it on the lock below. A changed input
 * calls OnCounterChanged, which gathers one number from each shown input, stores the text in the
 * shared pass holder and has the lock try it. Once the lock opens, the panel retires its inputs,
 * empties the holder, opens what the code guards and may zoom out. OnStart puts a visible panel
 * whose lock is already open back into its retired state. InputKinds holds what differs between
 * dials, buttons and chess squares.
 */
#include "game/panels/counter_panel.h"

#include "engine/camera.h"
#include "escape/counters/inputable_parent.h"
#include "escape/locks/pass_holder.h"
#include "game/camera/zoom_worker.h"
#include "game/chess/chess.h"
#include "game/common/scene_parts.h"
#include "game/common/starting_over.h"
#include "game/level/constants.h"
#include "game/level/save_context.h"
#include "game/locks/lock_holders.h"
#include "game/panels/code_panel.h"
#include "game/panels/counters.h"

namespace tessavel {
namespace {

using CodePanel::Step;

std::int32_t NumberOf(const DiskCounterView& dial, std::int32_t mod) { return DiskCounterView::GetNumber(mod, dial); }

std::int32_t NumberOf(const ButtonCounterView& button, std::int32_t) { return ButtonCounterView::GetNumber(button); }

// A square tells only whether a queen stands on it: four squares with a queen on the second give
// "Pass_0100".
std::int32_t NumberOf(const PieceCounterView& square, std::int32_t) {
  return PieceKind{PieceCounterView::GetPieceKindAndColor(square).first} == PieceKind::Queen ? 1 : 0;
}

using CodePanel::Disable;

/// The piece on the square is used up with it.
void Disable(PieceCounterView& square) {
  square.SetEnabled(false);
  // A piece that is already disabled is skipped, so it is not used up a second time.
  if (auto* piece = square.GetNode().GetComponentInChildren<PieceView>(); piece && piece->Enabled()) {
    PieceView::Used(*piece);
    piece->SetEnabled(false);
  }
}

// Disabled inputs still count, hidden ones do not. Dials at positions 3, 12 and 7 with a modulus
// of 10 give "Pass_327". A dial or button that cannot be read adds "-1".
template <class Input>
std::string GatherCode(Node& panel, std::int32_t numberMod) {
  std::string code = CodePanel::EmptyPass();
  for (const Input* input : CodePanel::_findComponentsFromDescendants<Input>(panel)) {
    code += std::to_string(NumberOf(*input, numberMod));
  }
  return code;
}

// For a chess square the overload above is the closer match, so its piece goes too; dials and
// buttons get the shared Disable.
template <class Input>
void DisableAll(Node& panel) {
  for (Input* input : CodePanel::_findComponentsFromDescendants<Input>(panel)) Disable(*input);
}

/// What a panel does with its kind of input.
struct InputKind {
  std::string_view Prefix;  ///< of the panel's name
  Array<std::string> (*Names)(Node& panel);
  std::string (*GatherCode)(Node& panel, std::int32_t numberMod);
  void (*Disable)(Node& panel);
};

template <class Input>
constexpr InputKind KindFor(std::string_view prefix) {
  return {prefix, CodePanel::InputNames<Input>, GatherCode<Input>, DisableAll<Input>};
}

constexpr InputKind InputKinds[] = {KindFor<DiskCounterView>("Disk"), KindFor<ButtonCounterView>("Button"),
                                    KindFor<PieceCounterView>("Piece")};

/// The kind whose prefix, followed by `rest`, begins the panel's name.
const InputKind* FindKind(const Node& panel, std::string_view rest = "CounterParent") {
  for (const InputKind& kind : InputKinds) {
    if (panel.Name().starts_with(std::string(kind.Prefix).append(rest))) return &kind;
  }
  return nullptr;
}

/// Tries the code that the inputs stand at. One that fails leaves the held code as it was.
bool OpensWhereItStands(Node& panel, const InputKind& kind, std::int32_t numberMod) {
  const PassLockHolderView* lock = CodePanel::FindLock(panel);
  // Read before the trial overwrites it, so that it can be put back after a failure. A failed read
  // counts as empty, and then the text is deleted instead.
  const std::string held = PassHolderVw::GetPass(Params::Context(), Params::PassHolderName).ValueOr("");
  if (!lock || !CodePanel::StorePass(kind.GatherCode(panel, numberMod))) return false;
  if (PassLockHolderView::Unlock(Params::PassHolderName, *lock) == LockResult::Unlocked) return true;
  if (held.empty()) {
    Tolerated(PassHolderVw::DeleteText(Params::Context(), Params::PassHolderName));
  } else {
    CodePanel::StorePass(held);
  }
  return false;
}

}  // namespace

bool CounterParentView::OnCounterChanged(CounterParentView& view) {
  Node& panel = view.GetNode();
  const InputKind* kind = FindKind(panel);
  if (!kind) throw std::invalid_argument("CounterParentView.OnCounterChanged");
  // Unlock finds the code through the holder's name, so it must be stored first. A code that fails
  // is not taken back here.
  CodePanel::StorePass(kind->GatherCode(panel, view._numberMod));
  const PassLockHolderView* lock = CodePanel::FindLock(panel);
  return lock && PassLockHolderView::Unlock(Params::PassHolderName, *lock) == LockResult::Unlocked && view._unlocked();
}

bool CounterParentView::IsUnlocked(Node& transform) { return CodePanel::IsUnlocked(transform); }

CounterParentView* CounterParentView::GetCounterParentView(Node& descendantTf) {
  return Required(
      TransformMd::FindComponentFromAncestors<CounterParentView>(false, false, descendantTf).ValueOr(nullptr),
      "CounterParentView not found");
}

void CounterParentView::OnCreate() {
  // Keeps the modulus above 0 before a dial's position is divided by it.
  if (_numberMod <= 0) _numberMod = DefaultCounterLevel;
}

void CounterParentView::OnStart() {
  Node& panel = GetNode();
  const PassLockHolderView* lock = CodePanel::FindLock(panel);
  if (!lock) return;
  const InputKind* kind = FindKind(panel, "");
  const Array<std::string> names = kind ? kind->Names(panel) : Array<std::string>();
  // Comes before the check for a hidden panel, so a hidden one is registered too, but its inputs
  // are left as they are.
  if (!Tolerated(InputableParentVw::Start(Params::Context(), panel, names, {}, lock->Name(),
                                          StartingOver<InputableParentMd::InputableParent>(*this)))) {
    return;
  }
  if (!panel.ActiveInHierarchy()) return;
  if (IsUnlocked(panel)) return Retire();
  // Inputs stand at the code only once they have opened the lock: where its record was lost, they open it again, and
  // what it keeps opens on a tap. Chess squares start after the panel, and are read only as they change.
  if (kind && kind->Prefix != "Piece" && OpensWhereItStands(panel, *kind, _numberMod)) {
    // Unlike _unlocked, this neither opens the guarded parts nor zooms out.
    Retire();
    CodePanel::StorePass(CodePanel::EmptyPass());
  }
}

void CounterParentView::OnTapped(const engine::Tap& tap) {
  if (!IsUnlocked(GetNode())) ZoomWorkerView::MayAct(tap.camera.GetNode(), GetNode().GetComponent<ZoomWorkerView>());
}

bool CounterParentView::_unlocked() {
  // Comes first, so the inputs are dead even if a later step fails. The chain stops at the first
  // failure; a zoom that is not wanted counts as a success.
  Retire();
  return Step(CodePanel::StorePass(CodePanel::EmptyPass()), "_unlocked: reset") &&
         Step(CodePanel::_openPassUnlockable(GetNode()), "_unlocked: unlocked") &&
         Step(!_zoomOutUnlocked || CodePanel::ZoomOut(), "_unlocked: zoomedAfter");
}

void CounterParentView::Retire() { _hideAfterUnlocked ? _hide() : _disable(); }

void CounterParentView::_hide() {
  GetNode().SetActive(false);
  Dg::LogByKind(InputableParentVw::Hide(Params::Context(), GetNode()));
}

void CounterParentView::_disable() {
  SetEnabled(false);
  if (const InputKind* kind = FindKind(GetNode())) kind->Disable(GetNode());
}

}  // namespace tessavel
