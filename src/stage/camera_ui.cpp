/*
 * Sets up the UI camera when its node is created. CameraUI hands its target size to
 * FitFieldOfView, which reads the screen size and the camera's present angle and writes back what
 * GetFieldOfView works out. The calculations return errors as results; logging is left to
 * FitFieldOfView.
 */
#include "stage/camera_ui.h"

#include "engine/audio.h"
#include "engine/engine.h"
#include "stage/log.h"

namespace tessavel::inline StageLib::inline Components {

namespace CameraModule {
namespace {

constexpr std::string_view ModuleName = "CameraModule";
constexpr std::string_view SizeRule = "0 < width and 0 < height";

}  // namespace

// Euclid's method: 720 and 1280 pass through 560 and 160 to 80. Two zeros give 0, so a caller that
// divides by the result must rule them out first.
std::int32_t Gcd(std::int32_t a, std::int32_t b) {
  while (b != 0) a = std::exchange(b, b == -1 ? 0 : a % b);  // the smallest integer by -1 would overflow
  return a;
}

Result<std::pair<std::int32_t, std::int32_t>> GetBaseWidthAndHeight(std::int32_t width, std::int32_t height) {
  if (width <= 0 || height <= 0) return CreateErrMsg(ModuleName, "GetBaseWidthAndHeight", SizeRule);
  const std::int32_t divisor = Gcd(width, height);
  return std::pair(width / divisor, height / divisor);
}

Result<float> GetFieldOfView(std::int32_t screenW, std::int32_t screenH, std::int32_t targetW, std::int32_t targetH,
                             float curFov) {
  TRY_LET(base, GetBaseWidthAndHeight(targetW, targetH));
  if (screenW <= 0 || screenH <= 0) return CreateErrMsg(ModuleName, "GetFieldOfView", SizeRule);
  // The visible extent grows with the tangent of half the angle, not with the angle. For a 9 by 16
  // target on a 1080 by 2160 screen the ratio is 0.5625 / 0.5 = 1.125, and 60 degrees become about
  // 66.
  const float ratio = (static_cast<float>(base.first) / base.second) / (static_cast<float>(screenW) / screenH);
  return glm::degrees(2 * std::atan(std::tan(glm::radians(curFov / 2)) * ratio));
}

void FitFieldOfView(std::int32_t targetW, std::int32_t targetH, engine::Camera& camera) {
  const engine::Engine& engine = engine::Current();
  Dg::LogIfError(GetFieldOfView(engine.ScreenWidth(), engine.ScreenHeight(), targetW, targetH, camera.FieldOfView())
                     .Map([&](float degrees) { camera.SetFieldOfView(degrees); }));
}

}  // namespace CameraModule

void CameraUI::OnCreate() {
  if (auto* listener = GetNode().GetComponent<engine::AudioListener>()) listener->SetEnabled(false);
  auto* camera = GetNode().GetComponent<engine::Camera>();
  if (!camera) return Dg::LogError("UI Camera not found");
  CameraModule::FitFieldOfView(_width, _height, *camera);
  // The shift binds tighter than the &, so the mask can lose layers here but never gain one.
  camera->SetCullingMask(camera->CullingMask() & engine::kAllLayers << engine::NameToLayer("UI"));
}

}  // namespace tessavel::inline StageLib::inline Components
