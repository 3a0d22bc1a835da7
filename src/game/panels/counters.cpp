/*
 * Lets dials be turned and counting buttons be pressed, and passes each change on to the counter
 * panel above. The position or count is kept in the save context under the node's name, not in the
 * component. A tap or press first has to pass the zoom check, then changes the stored number, and
 * last makes the panel read its inputs again. OnCreate replaces levels that are not positive,
 * which OnStart and the turns rely on.
 */
#include "game/panels/counters.h"

#include <fmt/format.h>

#include "engine/camera.h"
#include "escape/counters/button_counter.h"
#include "escape/counters/disk_counter.h"
#include "game/camera/zoom_worker.h"
#include "game/common/scene_parts.h"
#include "game/common/starting_over.h"
#include "game/level/save_context.h"
#include "game/panels/code_panel.h"
#include "game/panels/counter_panel.h"

namespace tessavel {
namespace {

/// No digit, so a code that holds it opens nothing.
constexpr std::int32_t NoNumber = -1;

std::int32_t NumberOrLog(const Result<std::int32_t>& number) {
  Dg::LogIfError(number);
  return number.ValueOr(NoNumber);
}

}  // namespace

std::int32_t DiskCounterView::GetNumber(std::int32_t mod, const DiskCounterView& view) {
  // Runs only if the position could be read. On a dial with 12 positions and a mod of 10,
  // positions 1 and 11 both give 1.
  const auto reduce = [&](std::int32_t position) -> Result<std::int32_t> {
    if (mod == 0) return CreateErrMsg("DiskCounterView", "GetNumber", "mod is 0");
    return position % mod;
  };
  return NumberOrLog(DiskCounterVw::GetNumber(Params::Context(), view.Name(), view._rotateLevel).Bind(reduce));
}

void DiskCounterView::SetTransform(const Node& transform) {
  static_cast<void>(DiskCounterVw::SetTransform(Params::Context(), transform));
}

void DiskCounterView::OnCreate() {
  // Must be above 0, as _rotate divides by it.
  if (_rotateLevel <= 0) _rotateLevel = DefaultCounterLevel;
  if (IsZero(_rotateAxis)) _rotateAxis = engine::kUp;
}

void DiskCounterView::OnStart() {
  Dg::LogIfError(DiskCounterVw::Start(Params::Context(), GetNode(), Vector3Md::Value(_rotateAxis), 0,
                                      StartingOver<DiskCounterMd::DiskCounter>(*this)));
}

void DiskCounterView::OnTapped(const engine::Tap& tap) {
  const ZoomWorkerView* target = ZoomWorkerView::FindZoomWorkerViewFromAncestors(GetNode(), true);
  if (!ZoomWorkerView::MayAct(tap.camera.GetNode(), target)) return;
  // The turn is stored before the panel gathers its code, which would otherwise hold the old
  // digit.
  _rotate();
  if (auto* panel = CounterParentView::GetCounterParentView(GetNode())) CounterParentView::OnCounterChanged(*panel);
}

bool DiskCounterView::_rotate() {
  // Twelve positions make a turn of 30 degrees, ten make 36.
  const float degrees = 360.0F / static_cast<float>(_rotateLevel);
  if (Dg::LogIfError(DiskCounterVw::Rotate(Params::Context(), GetNode(), degrees))) return false;
  _rotateAction.Invoke();
  PlayEffect(_rotateSound);
  return true;
}

void ButtonCounterView::OnPressed() {
  if (!Accept()) return;
  CounterParentView* panel = CounterParentView::GetCounterParentView(GetNode());
  if (!panel) return;
  const auto face = CodePanel::FindFace(panel->GetNode());
  if (face.IsNone()) return;
  const Node* holder = face.SomeValue().Canvas->Parent();
  const ZoomWorkerView* target = holder ? holder->GetComponent<ZoomWorkerView>() : nullptr;
  if (!ZoomWorkerView::MayAct(*face.SomeValue().Camera, target)) return;
  // If the count failed or has no text, the code is not tried.
  if (Show(_increment())) CounterParentView::OnCounterChanged(*panel);
}

std::int32_t ButtonCounterView::GetNumber(const ButtonCounterView& view) {
  return NumberOrLog(ButtonCounterVw::GetNumber(Params::Context(), view.Name()));
}

void ButtonCounterView::OnCreate() {
  if (_numberLevel <= 0) _numberLevel = DefaultCounterLevel;
  // An empty list with 10 counts becomes "0" to "9", so that a count is also the index of its
  // text.
  if (std::ssize(_displayTexts) == _numberLevel) return;
  for (char digit = '0'; digit <= '9'; ++digit) _displayTexts.emplace_back(1, digit);
}

void ButtonCounterView::OnStart() {
  // The button listens even if the start below fails; only the first display is skipped then.
  ListenToButton(*this, [this] { OnPressed(); });
  if (Dg::LogIfError(ButtonCounterVw::Start(Params::Context(), GetNode(), _numberLevel, 0,
                                            StartingOver<ButtonCounterMd::ButtonCounter>(*this)))) {
    return;
  }
  Show(GetNumber(*this));
}

std::int32_t ButtonCounterView::_increment() {
  const auto button = ButtonCounterVw::Increment(Params::Context(), Name());
  if (Dg::LogIfError(button)) return NoNumber;
  PlayEffect(_countSound);
  return static_cast<std::int32_t>(button.ResultValue().Counter);
}

bool ButtonCounterView::Show(std::int32_t count) {
  // Checked before the cast below, which would turn -1 into a huge index and log a second error.
  if (count == NoNumber) return false;
  if (static_cast<std::size_t>(count) >= _displayTexts.size()) {
    Dg::LogError(fmt::format("{}._displayTexts has no text for {}", Name(), count));
    return false;
  }
  return CodePanel::ShowText(GetNode(), _displayTexts[count]);
}

}  // namespace tessavel
