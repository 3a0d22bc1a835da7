#pragma once

#include <cstdint>

#include "core/result.h"
#include "engine/camera.h"

namespace tessavel::inline StageLib::inline Components {

/// Fits a camera's field of view to the screen. A size that is not above 0 is an error.
namespace CameraModule {

std::int32_t Gcd(std::int32_t a, std::int32_t b);
/// In lowest terms: 720 by 1280 gives 9 by 16.
Result<std::pair<std::int32_t, std::int32_t>> GetBaseWidthAndHeight(std::int32_t width, std::int32_t height);
/// The vertical field of view at which the screen shows the same width as `curFov` shows at the target size.
Result<float> GetFieldOfView(std::int32_t screenW, std::int32_t screenH, std::int32_t targetW, std::int32_t targetH,
                             float curFov);

/// Gives the camera that field of view for the present screen. A failure is an error line, and changes nothing.
void FitFieldOfView(std::int32_t targetW, std::int32_t targetH, engine::Camera& camera);

}  // namespace CameraModule

/// Makes its node's camera the UI camera: fitted to the screen, deaf, and blind to the layers below "UI".
class CameraUI : public engine::Component {
 private:
  void OnCreate() override;

  std::int32_t _width = 720;
  std::int32_t _height = 1280;

  SCENE_MEMBERS(CameraUI, Component, _width, _height)
};

}  // namespace tessavel::inline StageLib::inline Components
