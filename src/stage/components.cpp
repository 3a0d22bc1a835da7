/*
 * Registers this layer's components, dialogs included, in chained calls of Add. A new component
 * that scene files are to name belongs in this list.
 */
#include "stage/components.h"

#include "engine/registry.h"
#include "stage/audio.h"
#include "stage/camera_ui.h"
#include "stage/dialogs.h"
#include "stage/particle_ctrl.h"
#include "stage/sprites.h"
#include "stage/swipe.h"

namespace tessavel::inline StageLib::inline Components {

void AddStageComponents(engine::ComponentRegistry& registry) {
  registry.Add<AudioPlayer>().Add<SliderCtrl>().Add<SpritePool>().Add<SwipeCtrl>().Add<ParticleCtrl>().Add<CameraUI>();
  registry.Add<ShowDialogCtrl>().Add<OkDialogCtrl>().Add<ButtonContinue>();
}

}  // namespace tessavel::inline StageLib::inline Components
