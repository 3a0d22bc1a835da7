/*
 * Turns pointer events into button clicks, handler taps and slider drags. A press stores its pick
 * in pressed_, and later moves and the release are judged against that pick, so a drag keeps its
 * slider even when the pointer leaves it. A release or a cancel empties pressed_, which ends the
 * gesture.
 */
#include "engine/tap_router.h"

#include <algorithm>

#include "engine/handlers.h"
#include "engine/layout.h"
#include "engine/live_components.h"
#include "engine/widgets.h"

namespace tessavel::engine {

void TapRouter::Handle(const Scene& scene, const PointerEvent& event) {
  switch (event.action) {
    case PointerAction::Press:
      Press(PickAt(scene, event.position));
      DragSlider(event.position);
      break;
    case PointerAction::Move: DragSlider(event.position); break;
    case PointerAction::Release:
      if (pressed_.receiver) Release(PickAt(scene, event.position));
      break;
    case PointerAction::Cancel: Cancel(); break;
  }
}

void TapRouter::Cancel() {
  const Node* receiver = std::exchange(pressed_, {}).receiver;
  if (Button* button = receiver ? receiver->GetComponent<Button>() : nullptr) button->SetPressed(false);
}

void TapRouter::Press(const Pick& pick) {
  Cancel();
  pressed_ = pick;
  if (Button* button = pick.receiver ? LiveComponent<Button>(*pick.receiver) : nullptr) button->SetPressed(true);
}

void TapRouter::DragSlider(Vec2 screen_point) const {
  Slider* slider = pressed_.receiver ? LiveComponent<Slider>(*pressed_.receiver) : nullptr;
  const Canvas* canvas = slider ? pressed_.receiver->GetComponentInParent<Canvas>() : nullptr;
  if (!canvas || !slider->IsInteractive() || (canvas->Mode() == CanvasMode::World && !pressed_.camera)) return;

  const std::vector<PlacedNode> placed = LayOut(*canvas);
  const Area travel = KnobTravel(std::ranges::find(placed, pressed_.receiver, &PlacedNode::node)->area);
  const auto on_canvas = ToCanvas(*canvas, pressed_.camera, screen_point);
  // With travel from x 20 to 220, a point at 70 gives 0.25. SetValue clamps points beyond the
  // ends, and a travel of no width is skipped because it would divide by zero.
  if (on_canvas && travel.Size().x > 0) slider->SetValue((on_canvas->point.x - travel.min.x) / travel.Size().x);
}

void TapRouter::Release(const Pick& pick) {
  // Compared before Cancel, which empties pressed_. Handle calls this only while a receiver is
  // pressed, so an equal one is not null.
  const bool same_target = pick.receiver == pressed_.receiver;
  Cancel();
  if (!same_target) return;
  if (Button* button = LiveComponent<Button>(*pick.receiver)) button->OnClick().Invoke();
  if (!pick.camera) return;
  for (TapHandler* handler : LiveComponents<TapHandler>(*pick.receiver)) {
    RunGuarded([&] { handler->OnTap({*pick.camera, *pick.hit}); });
  }
}

}  // namespace tessavel::engine
