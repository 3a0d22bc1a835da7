#include "game/items/hands.h"

#include <fmt/format.h>

#include "escape/inventory/button_item.h"
#include "escape/inventory/item_ctrl_view.h"
#include "escape/inventory/item_holder.h"
#include "escape/inventory/part_combiner.h"
#include "game/common/scene_parts.h"
#include "game/flow/displays.h"
#include "game/items/item_bar.h"
#include "game/level/constants.h"
#include "game/level/save_context.h"
#include "game/level/tables.h"
#include "stage/log.h"
#include "stage/scene_node.h"
#include "stage/tree.h"

namespace tessavel {
namespace {

void MagnifyShownModel(const Node& itemPanel) {
  Node* model = TransformMd::GetChild(1, itemPanel).ValueOr(nullptr);
  if (!model) return;
  const auto rate = Params::MagnificationRateInItemPanel.find(model->Name());
  if (rate == Params::MagnificationRateInItemPanel.end()) {
    return Dg::LogError(model->Name() + " has no magnification rate");
  }
  model->SetLocalScale(Vec3(rate->second));
}

}  // namespace

void ItemHolderView::OnStart() { Dg::LogByKind(ItemHolderVw::Start(Params::Context(), GetNode())); }

void PartCombinerView::OnStart() { Dg::LogByKind(PartCombinerVw::Start(Params::Context(), GetNode())); }

void ButtonItemView::OnStart() {
  ListenToButton(*this, [this] { OnPressed(); });
  Dg::LogByKind(
      TransformMd::FindTransformByDescendantComponent<ImageView>(true, GetNode()).Bind([&](const Node* image) {
        return ButtonItemVw::Start(Params::Context(), GetNode(), Params::EmptyItemName, image->Name(),
                                   Params::UnselectedColor);
      }));
}

void ButtonItemView::OnPressed() {
  if (!Accept()) return;
  const auto itemPanel = SceneNodeMd::FindObjectOfType(true, Params::PanelItemName);
  if (itemPanel.IsError()) {
    return Dg::LogError(fmt::format("{0} is None. {1}", Params::PanelItemName, ToString(itemPanel.ErrorValue())));
  }
  const auto templatePool = SceneNodeMd::FindActive(Params::PoolTemplateName);
  if (Dg::LogIfError(templatePool)) return;
  const auto itemSprites = GetItemSprites();
  if (itemSprites.IsNone()) return;

  const auto press = ItemCtrlVw::SelectOrCombine(
      Params::Context(), GetNode(), Params::ItemHolderName, Params::PartCombinerName, Params::SelectedColor,
      Params::PartSelectedColor, Params::UnselectedColor, Params::EmptySpriteName, *itemPanel.ResultValue(),
      *templatePool.ResultValue(), itemSprites.SomeValue());
  if (!Dg::LogIfError(press) && press.ResultValue().Combined) PlayEffect(Params::ItemCombineSound);
  MagnifyShownModel(*itemPanel.ResultValue());
}

}  // namespace tessavel
