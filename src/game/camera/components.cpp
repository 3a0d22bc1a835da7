/*
 * Adds the component types for the camera, zooming and navigation to the registry that the caller
 * passes in.
 */
#include "game/camera/components.h"

#include "engine/registry.h"
#include "game/camera/main_camera.h"
#include "game/camera/navigation_buttons.h"
#include "game/camera/zoom_receiver.h"
#include "game/camera/zoom_worker.h"

namespace tessavel {

void AddCameraComponents(engine::ComponentRegistry& registry) {
  registry.Add<CameraView>().Add<CameraRecord>().Add<ZoomWorkerView>().Add<ZoomReceiverView>();
  // TurnButton has a protected constructor, so only its two subclasses are added.
  registry.Add<ButtonLeftView>().Add<ButtonRightView>().Add<ButtonBackView>().Add<ButtonHomeView>();
}

}  // namespace tessavel
