/*
 * Turns scene objects by dragging. In each frame the component reads the pointer's movement, casts
 * a ray from the UI camera to find the object under the pointer, and lets Swipe choose between yaw
 * and pitch. The node that turns is an ancestor of the object hit, and a missing ancestor means
 * that nothing turns. OnStart supplies the camera and a positive threshold that the frame handler
 * relies on.
 */
#include "stage/swipe.h"

#include "engine/physics.h"
#include "stage/camera_ui.h"
#include "stage/log.h"
#include "stage/scene_node.h"
#include "stage/transform.h"

namespace tessavel::inline StageLib::inline Components {

namespace SwipeCtrlMd {

bool IsSwiping(bool isGameView, MouseButton mouseButton) {
  const engine::Input& input = engine::Current().GetInput();
  if (isGameView) return input.IsMouseButtonHeld(static_cast<int>(mouseButton));
  // A finger that rests does not count, whereas a held mouse button does even without movement.
  return input.FirstTouch() && input.FirstTouch()->phase == engine::TouchPhase::Moved;
}

engine::Vec2 GetDeltaPos(bool isGameView, InputAxis inputAxisX, InputAxis inputAxisY, float virtualAxisCoeff) {
  const engine::Input& input = engine::Current().GetInput();
  if (!isGameView) return input.FirstTouch().value_or(engine::Touch{}).delta;
  const engine::Vec2 axes(input.Axis(ParseInputAxis(inputAxisX)), input.Axis(ParseInputAxis(inputAxisY)));
  // Dividing by the frame's duration makes the result independent of the frame rate: an axis value
  // of 0.2 in a frame of 0.02 with a coefficient of 1 gives 10.
  return virtualAxisCoeff / engine::Current().DeltaTime() * axes;
}

Result<Node*> GetClickedSceneNode(const engine::Camera& uiCamera) {
  const engine::Ray ray = uiCamera.ScreenPointToRay(engine::Current().GetInput().PointerPosition());
  if (const auto hit = engine::Raycast(uiCamera.GetScene(), ray)) return &hit->collider->GetNode();
  return CreateErrMsg(ModuleName, "GetClickedSceneNode", "No SceneNode is clicked.");
}

Result<Unit> Swipe(engine::Vec2 deltaPos, float swipeThreshold, const OnSwipe& onSwipeLeft, const OnSwipe& onSwipeRight,
                   const OnSwipe& onSwipeDown, const OnSwipe& onSwipeUp) {
  // A tie counts as vertical: (3, 3) with a threshold of 1 runs onSwipeUp. (-5, 2) runs
  // onSwipeRight, and (0.8, 0.5) runs nothing.
  const bool sideways = std::abs(deltaPos.y) < std::abs(deltaPos.x);
  if (sideways && deltaPos.x > swipeThreshold) {
    onSwipeLeft();
  } else if (sideways && deltaPos.x < -swipeThreshold) {
    onSwipeRight();
  } else if (deltaPos.y > swipeThreshold) {
    onSwipeUp();
  } else if (deltaPos.y < -swipeThreshold) {
    onSwipeDown();
  }
  return Unit{};
}

std::string_view ParseInputAxis(InputAxis axis) {
  switch (axis) {
    case InputAxis::MouseX: return "Mouse X";
    case InputAxis::MouseY: return "Mouse Y";
    case InputAxis::Vertical: return "Vertical";
    case InputAxis::Horizontal: return "Horizontal";
  }
  throw std::out_of_range("axis");
}

}  // namespace SwipeCtrlMd

namespace {

constexpr std::string_view NoCamera = "UICamera not found";

bool UsesMouse() {
  const engine::Device& device = engine::Current().GetDevice();
  // A web player counts as using a mouse whatever its device type.
  return device.Platform() == engine::PlatformKind::WebPlayer || device.Type() == engine::DeviceType::Desktop;
}

Node* Ancestor(Node* node, int generations) {
  // The node is tested before each step, so a null start or a walk past the root ends in null.
  for (; node && generations > 0; --generations) node = node->Parent();
  return node;
}

void Yaw(Node* holder, float degrees) {
  // RotateAround reads only which axis it is given, so the holder turns about its own y axis. The
  // ancestor matters only by being there.
  if (const Node* frame = Ancestor(holder, 3)) TransformMd::RotateAround(AxisMd::AxisY{frame->Up()}, degrees, *holder);
}

void Pitch(Node* holder, float degrees) {
  if (const Node* frame = Ancestor(holder, 3)) {
    // The ranges reach past 0 and 360 because the sum is not wrapped: 355 + 10 = 365 and 5 - 10 =
    // -5 are allowed, while 55 + 10 = 65 is refused.
    TransformMd::RotateAroundInRange(AxisMd::AxisX{frame->Right()}, degrees, {-10, 60}, {300, 370}, *holder);
  }
}

}  // namespace

void SwipeCtrl::OnStart() {
  if (!uiCamera) {
    const auto cameras = SceneNodeMd::FindObjectsOfType<CameraUI>(false);
    if (cameras.empty()) return Dg::LogError(NoCamera);
    uiCamera = cameras.front()->GetNode().GetComponent<engine::Camera>();
  }
  // Also catches NaN, which would fail every comparison in Swipe.
  if (!(swipeThreshold > 0)) swipeThreshold = 1;
  // Walks a copy of the child list, so changes to the children during SetActive cannot invalidate
  // the loop.
  for (Node* child : Nodes(GetNode().Children())) child->SetActive(initActive);
  GetNode().SetActive(initActive);
}

void SwipeCtrl::OnFrame() {
  using namespace SwipeCtrlMd;

  const Nodes& children = GetNode().Children();
  // A node without children stays switched on.
  if (!children.empty() && !children.front()->ActiveSelf()) return;
  const bool isGameView = UsesMouse();
  if (!IsSwiping(isGameView, MouseButton::Left)) return;
  const engine::Vec2 delta = GetDeltaPos(isGameView, InputAxis::MouseX, InputAxis::MouseY, virtualAxisCoeff);
  // Tested after the swipe check, so a missing camera is logged only during a swipe and not in
  // every frame.
  if (!uiCamera) return Dg::LogError(NoCamera);

  // A miss gives null, which passes through Ancestor and ends in no turn.
  Node* picked = GetClickedSceneNode(*uiCamera).ValueOr(nullptr);
  const auto yaw = [&] { Yaw(Ancestor(picked, 1), -delta.x); };
  const auto pitch = [&] { Pitch(Ancestor(picked, 2), delta.y); };
  // Opposite directions share a handler because the sign of delta already tells which way to turn.
  Dg::LogIfError(Swipe(delta, swipeThreshold, yaw, yaw, pitch, pitch));
}

}  // namespace tessavel::inline StageLib::inline Components
