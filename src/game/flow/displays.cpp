#include "game/flow/displays.h"

#include "engine/widgets.h"
#include "game/common/scene_parts.h"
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
    return ImageVw::Start(Params::Context(), GetNode(), slot->Name(), Params::EmptySpriteName, sprites);
  }));
}

void ButtonLink::OnClick() { engine::Current().GetDevice().OpenUrl(url); }

void ButtonLink::OnCreate() { url = settings::PrivacyUrl; }

}  // namespace tessavel
