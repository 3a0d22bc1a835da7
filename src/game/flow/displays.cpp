/*
 * Fills in small parts of a scene as their nodes are created or started: a label's text, a sound,
 * a slot's icon and a link's address. The components share no state with each other, and each
 * works from the parameters, its own fields or the nodes around it. The icon also depends on the
 * save context.
 */
#include "game/flow/displays.h"

#include "engine/widgets.h"
#include "escape/inventory/button_item.h"
#include "game/common/scene_parts.h"
#include "game/common/starting_over.h"
#include "game/level/constants.h"
#include "game/level/save_context.h"
#include "game/level/settings.h"
#include "stage/log.h"
#include "stage/scene_node.h"
#include "stage/sprites.h"
#include "stage/tree.h"
#include "stage/ui/image.h"

namespace tessavel {

void TitleView::OnCreate() {
  const auto label = SceneNodeMd::GetComponent<engine::Label>(GetNode());
  if (Dg::LogIfError(label)) return;
  label.ResultValue()->SetText("- Title: " + Params::DisplayTitle() + "\n" + "- Author: " + Params::Author + "\n");
}

void EndingSoundView::OnStart() { PlayEffect(_soundName); }

void ImageView::OnStart() {
  const Sprites sprites = SpriteManager::GetSprites(Params::PoolSpriteName).ValueOr({});
  Dg::LogByKind(TransformMd::GetParent(GetNode()).Bind([&](const Node* slot) {
    // An image that starts over shows the item that its slot holds.
    const auto heal = [&](const ImageMd::Image& empty) -> Result<ImageMd::Image> {
      // The slot's name is the key to its item. Where none is recorded, the name is empty and the
      // image stays the empty one.
      const std::string item = ButtonItemVw::GetItemNameDto(Params::Context(), slot->Name()).ValueOr("");
      return item.empty() ? empty : ImageVw::WithSprite(SpriteManageMd::GetSpriteName(item), empty);
    };
    return ImageVw::Start(Params::Context(), GetNode(), slot->Name(), Params::EmptySpriteName, sprites,
                          StartingOver<ImageMd::Image>(*this, heal));
  }));
}

void ButtonLink::OnClick() { engine::Current().GetDevice().OpenUrl(url); }

// The address is not among the scene members, so it is set here, before a click can use it.
void ButtonLink::OnCreate() { url = settings::PrivacyUrl; }

}  // namespace tessavel
