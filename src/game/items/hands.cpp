/*
 * Starts the records of the two hands and of the item bar's slots when a scene begins, and handles
 * presses on a slot. A press gathers the item panel, the template pool and the sprites, passes
 * them to ItemCtrlVw::SelectOrCombine, and then scales the model on show in the panel. A slot
 * whose record starts over asks Holdings what it held, so that the item is not lost.
 */
#include "game/items/hands.h"

#include <fmt/format.h>

#include "escape/inventory/button_item.h"
#include "escape/inventory/item_ctrl_view.h"
#include "escape/inventory/item_holder.h"
#include "escape/inventory/part_combiner.h"
#include "game/common/scene_parts.h"
#include "game/common/starting_over.h"
#include "game/flow/displays.h"
#include "game/items/holdings.h"
#include "game/items/item_bar.h"
#include "game/level/constants.h"
#include "game/level/save_context.h"
#include "game/level/tables.h"
#include "stage/log.h"
#include "stage/scene_node.h"
#include "stage/sprites.h"
#include "stage/tree.h"
#include "stage/ui/image.h"

namespace tessavel {
namespace {

void MagnifyShownModel(const Node& itemPanel) {
  Node* model = TransformMd::GetChild(1, itemPanel).ValueOr(nullptr);
  if (!model) return;
  const auto rate = Params::MagnificationRateInItemPanel.find(model->Name());
  if (rate == Params::MagnificationRateInItemPanel.end()) {
    return Dg::LogError(model->Name() + " has no magnification rate");
  }
  // The rate is set and not multiplied in, so pressing again leaves the size as it is: a rate of 2
  // stays a scale of 2.
  model->SetLocalScale(Vec3(rate->second));
}

}  // namespace

void ItemHolderView::OnStart() {
  Dg::LogByKind(ItemHolderVw::Start(Params::Context(), GetNode(), StartingOver<ItemHolderMd::ItemHolder>(*this)));
}

void PartCombinerView::OnStart() {
  Dg::LogByKind(PartCombinerVw::Start(Params::Context(), GetNode(), StartingOver<PartCombinerMd::PartCombiner>(*this)));
}

void ButtonItemView::OnStart() {
  ListenToButton(*this, [this] { OnPressed(); });
  const auto image = TransformMd::FindTransformByDescendantComponent<ImageView>(true, GetNode());
  if (Dg::LogByKind(image)) return;
  Node& imageTf = *image.ResultValue();
  // A slot that starts over takes back what the other records say that it held, and its image then shows that.
  std::string heldItem;
  const auto heal = [&](const ButtonItemMd::ButtonItem& empty) -> Result<ButtonItemMd::ButtonItem> {
    // Runs only if the record starts over. Otherwise heldItem stays empty, and OnStart ends before
    // it touches the image.
    heldItem = Holdings::HeldItemOf(Name(), imageTf.Name());
    return heldItem.empty() ? empty : ButtonItemVw::WithItem(heldItem, empty);
  };
  const SaveContextDto context = Params::Context();
  const auto started =
      ButtonItemVw::Start(context, GetNode(), Params::EmptyItemName, imageTf.Name(), Params::UnselectedColor,
                          StartingOver<ButtonItemMd::ButtonItem>(*this, heal));
  if (Dg::LogByKind(started) || heldItem.empty()) return;
  const std::string sprite = SpriteManageMd::GetSpriteName(heldItem);
  // An image whose sprite cannot be read compares as an empty name, so its sprite is set again.
  if (ImageVw::GetSpriteName(context, imageTf.Name()).ValueOr("") == "Sprite_" + sprite) return;
  const Option<Sprites> sprites = GetItemSprites();
  if (sprites.IsSome()) Dg::LogByKind(ImageVw::ShowSprite(context, imageTf, sprite, sprites.SomeValue()));
}

void ButtonItemView::OnPressed() {
  if (!Accept()) return;
  const auto itemPanel = SceneNodeMd::FindObjectOfType(true, Params::PanelItemName);
  if (itemPanel.IsError()) {
    return Dg::LogError(fmt::format("{0} is None. {1}", Params::PanelItemName, ToString(itemPanel.ErrorValue())));
  }
  const auto templatePool = SceneNodeMd::FindActive(Params::PoolTemplateName);
  // Each of these lookups must succeed before the press goes on, so a scene that lacks one of them
  // selects nothing.
  if (Dg::LogIfError(templatePool)) return;
  const auto itemSprites = GetItemSprites();
  if (itemSprites.IsNone()) return;

  const auto press = ItemCtrlVw::SelectOrCombine(
      Params::Context(), GetNode(), Params::ItemHolderName, Params::PartCombinerName, Params::SelectedColor,
      Params::PartSelectedColor, Params::UnselectedColor, Params::EmptySpriteName, *itemPanel.ResultValue(),
      *templatePool.ResultValue(), itemSprites.SomeValue());
  // The sound is for a combination alone. The model below is scaled either way, even after a press
  // that failed.
  if (!Dg::LogIfError(press) && press.ResultValue().Combined) PlayEffect(Params::ItemCombineSound);
  MagnifyShownModel(*itemPanel.ResultValue());
}

}  // namespace tessavel
