#pragma once

#include <functional>

#include "core/result.h"
#include "engine/camera.h"
#include "stage/engine_types.h"

namespace tessavel::inline StageLib::inline Components {

/// Reads a swipe from the mouse (`isGameView`) or the first finger.
namespace SwipeCtrlMd {

inline constexpr std::string_view ModuleName = "SwipeCtrlMd";

enum class MouseButton { Left, Right, Middle };
BOOST_DESCRIBE_ENUM(MouseButton, Left, Right, Middle)
enum class InputAxis { MouseX, MouseY, Vertical, Horizontal };
BOOST_DESCRIBE_ENUM(InputAxis, MouseX, MouseY, Vertical, Horizontal)

using OnSwipe = std::function<void()>;

bool IsSwiping(bool isGameView, MouseButton mouseButton);
/// For the mouse, the axes' values a second times `virtualAxisCoeff`; for a finger, this frame's pixels.
engine::Vec2 GetDeltaPos(bool isGameView, InputAxis inputAxisX, InputAxis inputAxisY, float virtualAxisCoeff);
Result<Node*> GetClickedSceneNode(const engine::Camera& uiCamera);
/// Runs at most one of the four. A positive x counts as left, a positive y as up. Never fails.
Result<Unit> Swipe(engine::Vec2 deltaPos, float swipeThreshold, const OnSwipe& onSwipeLeft, const OnSwipe& onSwipeRight,
                   const OnSwipe& onSwipeDown, const OnSwipe& onSwipeUp);
std::string_view ParseInputAxis(InputAxis axis);

}  // namespace SwipeCtrlMd

/// Turns the object that the player drags across: sideways yaws its parent, up and down pitches its grandparent. The
/// node that turns needs three ancestors. Hiding this component's first child switches it off.
class SwipeCtrl : public engine::Component {
 private:
  void OnStart() override;
  void OnFrame() override;

  float swipeThreshold = 1;
  engine::Camera* uiCamera = nullptr;  ///< unless set, that of the first CameraUI
  bool initActive = true;              ///< given to the node and its children at the start
  float virtualAxisCoeff = 1;

  SCENE_MEMBERS(SwipeCtrl, Component, swipeThreshold, uiCamera, initActive, virtualAxisCoeff)
};

}  // namespace tessavel::inline StageLib::inline Components
