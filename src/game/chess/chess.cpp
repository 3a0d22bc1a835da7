/*
 * Lets the player lift the black queen into the item bar and put her down on an empty square. Taps
 * pass the zoom check first, except for a queen with no zoom target above her. Putting her down
 * stores the square's letters, uses up the held item and then moves her node; lifting her clears
 * the letters before the item is stored as picked. At the start each component loads its record,
 * and a queen whose record cannot be read asks the other records where she is.
 */
#include "game/chess/chess.h"

#include "engine/camera.h"
#include "engine/physics.h"
#include "escape/counters/piece_counter.h"
#include "escape/inventory/item.h"
#include "escape/inventory/item_holder.h"
#include "game/camera/zoom_worker.h"
#include "game/common/scene_parts.h"
#include "game/common/starting_over.h"
#include "game/items/holdings.h"
#include "game/items/item_bar.h"
#include "game/level/constants.h"
#include "game/level/save_context.h"
#include "game/panels/counter_panel.h"
#include "stage/log.h"
#include "stage/scene_node.h"
#include "stage/tree.h"

namespace tessavel {
namespace {

using engine::RigidBody;
using PartItemTyp::DefaultQueenBlack;

// The enum values are the letters themselves, so PieceKind::Queen gives u'Q' and no table is
// needed.
constexpr char16_t Letter(auto kindOrColor) { return static_cast<char16_t>(kindOrColor); }

bool MayActOnSquare(Node& cameraTf, Node& square) {
  // The search includes the square itself. If neither it nor a node above it is a zoom target,
  // MayAct gets null, logs that and returns false.
  return ZoomWorkerView::MayAct(cameraTf, ZoomWorkerView::FindZoomWorkerViewFromAncestors(square, true));
}

bool StorePiece(Node& square, PieceKind kind, PieceColor color) {
  return !Dg::LogIfError(PieceCounterVw::Change(Params::Context(), square, Letter(kind), Letter(color)));
}

/// Empty letters for no piece.
std::pair<char16_t, char16_t> LettersOf(const PieceView* piece) {
  if (!piece) return {Letter(PieceKind::Empty), Letter(PieceColor::Empty)};
  // The letters come from the node's name alone, so renaming a piece changes what its square
  // stores at the start.
  return PieceCounterVw::LettersOf(piece->Name());
}

/// A piece that does not stand can only fall straight down.
void SetStanding(const Result<RigidBody*>& body, bool standing) {
  if (Dg::LogIfError(body)) return;
  body.ResultValue()->SetConstraints(standing ? RigidBody::kFreezeAll : RigidBody::kFallOnly);
  body.ResultValue()->SetKinematic(standing);
}

}  // namespace

std::pair<char16_t, char16_t> PieceCounterView::GetPieceKindAndColor(const PieceCounterView& view) {
  const auto letters = PieceCounterVw::GetPieceKindAndColor(Params::Context(), view.Name());
  Dg::LogIfError(letters);
  return letters.ValueOr({u'?', u'?'});
}

bool PieceCounterView::ChangePiece(Node& cameraTf, Node& pieceCntTf, PieceKind pcKind, PieceColor pcColor) {
  // The zoom check has to stay on the left: when it fails, the letters are not touched.
  return MayActOnSquare(cameraTf, pieceCntTf) && StorePiece(pieceCntTf, pcKind, pcColor);
}

void PieceCounterView::OnCreate() {
  if (_putSound.empty()) _putSound = Params::ChessPiecePutSound;
}

void PieceCounterView::OnStart() {
  // A square with a piece below it in the scene starts with that piece's letters, and one without
  // starts with 'E' and 'E'.
  const auto [kind, color] = LettersOf(GetNode().GetComponentInChildren<PieceView>());
  Dg::LogIfError(PieceCounterVw::Start(Params::Context(), GetNode(), kind, color,
                                       StartingOver<PieceCounterMd::PieceCounter>(*this)));
}

void PieceCounterView::OnTapped(const engine::Tap& tap) {
  if (!MayActOnSquare(tap.camera.GetNode(), GetNode())) return;
  const auto [kind, color] = GetPieceKindAndColor(*this);
  // Letters that could not be read arrive as '?', which is not Empty either, so such a square
  // ignores the tap.
  if (PieceKind{kind} != PieceKind::Empty) return;
  _changePieceAndUpdateItem(Params::ItemHolderName, PieceKind{kind}, PieceColor{color});
  // Comes after the attempt to store the queen, so that the panel's check meets the new letters.
  if (auto* panel = CounterParentView::GetCounterParentView(GetNode())) CounterParentView::OnCounterChanged(*panel);
}

bool PieceCounterView::_changePieceAndUpdateItem(const std::string& itemHolderName, PieceKind pcKind,
                                                 PieceColor pcColor) {
  const auto held = ItemHolderVw::GetItemName(Params::Context(), itemHolderName);
  if (Dg::LogIfError(held)) return false;
  const std::string& itemName = held.ResultValue();
  // An empty name fails this test too, so nothing is put down when no item is held.
  if (!itemName.starts_with("QueenBlack_")) {
    Dg::Log("Cannot put the item as QueenBlack piece");
    return false;
  }
  if (pcKind != PieceKind::Empty && pcColor == PieceColor::Black) {
    Dg::Log(Name() + " is not empty or a fiend piece is already there");
    return false;
  }

  // Each step runs only if the one before it succeeded. The held item is therefore not used up
  // unless the square has stored the queen.
  if (!StorePiece(GetNode(), PieceKind::Queen, PieceColor::Black)) return false;
  if (Dg::LogIfError(PieceCounterVw::SetPieceCounter(GetNode(), itemName))) return false;
  if (!UseUpHeldItem(itemHolderName, itemName)) return false;

  // The item in the hand and the queen's node share one name, which is how the node is found
  // again.
  const PieceView* piece = SceneNodeMd::FindObjectOfType<PieceView>(true, itemName).ValueOr(nullptr);
  if (!Required(piece, itemName + " not found")) return false;
  piece->GetNode().SetPosition(GetNode().Position());
  // A failure here is logged but does not undo the move: the sound still plays and the result is
  // true.
  Dg::LogByKind(ItemVw::Placed(DefaultQueenBlack, Params::Context(), piece->GetNode()));
  PlayEffect(_putSound);
  return true;
}

bool PieceView::Used(const PieceView& view) {
  return !Dg::LogIfError(ItemVw::Used(DefaultQueenBlack, Params::Context(), view.Name(), 1));
}

void PieceView::OnCreate() {
  const Node* parent = GetNode().Parent();
  // A queen under a node such as "PieceCounter_3" is frozen from the start. One with another
  // parent, or with none, is left to fall until OnCollision freezes her.
  SetStanding(TransformMd::FindComponentFromDescendants<RigidBody>(true, GetNode()),
              parent && parent->Name().starts_with("PieceCounter_"));
}

void PieceView::OnStart() {
  // A piece that starts over stays picked up while another record holds it, and else stands on the square that holds
  // it.
  const auto heal = [&](const ItemMd::Item& fresh) {
    // Asked before the squares, so that a queen whom another record holds is hidden and not also
    // set on the board.
    if (Holdings::IsTaken(Name(), "")) return ItemVw::Hidden(fresh);
    for (const PieceCounterView* square : SceneNodeMd::FindObjectsOfType<PieceCounterView>(true)) {
      const auto letters = PieceCounterVw::GetPieceKindAndColor(Params::Context(), square->Name());
      // If her name gives 'Q' and 'B', a square with 'E' and 'E' is passed over and the first one
      // with 'Q' and 'B' takes her. A square that cannot be read is skipped without an error line.
      if (letters.IsOk() && letters.ResultValue() == PieceCounterVw::LettersOf(Name())) {
        return ItemVw::OnSquare(square->GetNode(), fresh);
      }
    }
    return fresh;
  };
  Dg::LogByKind(
      ItemVw::Start(DefaultQueenBlack, Params::Context(), GetNode(), 1, StartingOver<ItemMd::Item>(*this, heal)));
}

void PieceView::OnTapped(const engine::Tap& tap) {
  const auto count = ItemVw::GetCount(DefaultQueenBlack, Params::Context(), Name());
  if (Dg::LogIfError(count) || count.ResultValue() == 0) return;
  Node& cameraTf = tap.camera.GetNode();
  const ZoomWorkerView* zoomTarget = ZoomWorkerView::FindZoomWorkerViewFromAncestors(GetNode(), false);
  // Without a zoom target above her she can be picked up from wherever the camera is. With one,
  // the first tap may only zoom there, and a later tap picks her up.
  if (!zoomTarget || ZoomWorkerView::MayAct(cameraTf, zoomTarget)) _picked(cameraTf);
}

void PieceView::OnCollision(const engine::Collision&) {
  // The first contact ends the fall and freezes her where she landed.
  SetStanding(SceneNodeMd::GetComponent<RigidBody>(GetNode()), true);
}

bool PieceView::_picked(Node& cameraTf) {
  // Comes first, so that a full bar leaves her size, her square and her record unchanged.
  if (!ItemBarHasRoom()) return false;
  GetNode().SetWorldScale(pickedScale);
  Node* parent = GetNode().Parent();
  // Only a parent that is a square has letters to clear. If they cannot be cleared, the pick-up
  // stops, so that she is not in the bar while the square still claims her.
  if (parent && parent->GetComponent<PieceCounterView>() &&
      !PieceCounterView::ChangePiece(cameraTf, *parent, PieceKind::Empty, PieceColor::Empty)) {
    return false;
  }
  Node* pool = SceneNodeMd::FindActive("PiecePool_").ValueOr(nullptr);
  if (!Required(pool, "PiecePool not found")) return false;
  // She enters the bar only once her record says that she is picked up.
  return !Dg::LogIfError(ItemVw::Picked(DefaultQueenBlack, Params::Context(), GetNode(), Some{pool})) &&
         AddToItemBar(Name());
}

}  // namespace tessavel
