#pragma once

#include <cstdint>
#include <string>

#include "stage/engine_types.h"

namespace tessavel {

/// Sits on the main camera. Fits its field of view to the screen, starts the camera element and owns its busy flag.
class CameraView : public engine::Component {
 public:
  // These three give null after an error line.
  static Node* GetCameraTransform(const std::string& cameraName);
  static CameraView* GetCameraView(const std::string& cameraName);
  static CameraView* On(const Node& camTf);

  /// The node that the camera is zoomed on or flying to, even if it is hidden. Null at home, and without a `camView`.
  static Node* GetZoomTargetTransform(const CameraView* camView);
  /// That node's name, or empty.
  static std::string GetZoomTargetName(const CameraView* camView);

  /// The busy flag: raised while the camera moves.
  bool flags = false;

 private:
  void OnCreate() override;
  void OnStart() override;

  std::int32_t _width = 720;
  std::int32_t _height = 1280;

  SCENE_MEMBERS(CameraView, Component, _width, _height)
};

/// A development aid: says in the log that it is there.
class CameraRecord : public engine::Component {
 private:
  void OnStart() override;
};

}  // namespace tessavel
