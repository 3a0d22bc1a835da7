/*
 * Opens, closes and slams door panels and drawers, and fills in what the scene leaves unset.
 * Toggle hands an element's settings to the static OpenOrClose, which checks that no move is
 * running, gets the distance from the rig and leaves the change to the view module. The riders and
 * the sound follow only on success. ForceClose goes the same way without a camera or a distance.
 * The plain kind adds the tap, which must pass the zoom test before it toggles.
 */
#include "game/furniture/openables.h"

#include <fmt/format.h>

#include "engine/camera.h"
#include "game/camera/zoom_worker.h"
#include "game/common/scene_parts.h"
#include "game/common/starting_over.h"
#include "game/furniture/child_mover.h"
#include "game/level/constants.h"
#include "game/level/save_context.h"
#include "game/level/tables.h"
#include "stage/log.h"

namespace tessavel {
namespace {

/// If `result` failed, writes the error line of that operation and is true.
template <class Rig>
bool Failed(std::string_view operation, const Result<typename Rig::Vw::Model>& result) {
  if (result.IsError()) Dg::LogError(fmt::format("{}.{}: {}", Rig::ViewName, operation, ToString(result.ErrorValue())));
  return result.IsError();
}

}  // namespace

template <class Rig>
bool OpenableView<Rig>::OpenOrClose(const Node& camTf, Node& transform, Vec3 openAxis, bool isLocalOpenAxis,
                                    float amount, const std::string& openSound, const std::string& closeSound) {
  if (IsOpening(transform)) return false;
  const Option<float> distance = Rig::Distance(transform, amount);
  if (distance.IsNone()) return false;
  const auto model = Rig::Vw::OpenOrClose(Params::Context(), camTf.Name(), transform,
                                          AxisOf(transform, openAxis, isLocalOpenAxis), distance.SomeValue());
  if (Failed<Rig>("OpenOrClose", model)) return false;
  // Has to follow the change: the riders' poses are taken from the world, and they stand right
  // only once their carrier does.
  UpdateChildTransforms(transform);
  // The model tells the state after the toggle, so Closed means that it has just shut.
  PlayEffect(Is<OpenStatusMd::Closed>(model.ResultValue().OpenStatus) ? closeSound : openSound);
  return true;
}

template <class Rig>
bool OpenableView<Rig>::ForceClose(Node* transform) {
  if (!transform || IsOpening(*transform)) return false;
  if (Failed<Rig>("ForceClose", Rig::Vw::Close(Params::Context(), *transform))) return false;
  UpdateChildTransforms(*transform);
  if (const auto* plain = transform->GetComponent<PlainOpenableView<Rig>>()) PlayEffect(plain->ForceCloseSound());
  return true;
}

template <class Rig>
bool OpenableView<Rig>::UpdateChildTransforms(Node& transform) {
  ChildMover::SaveRiders(transform);
  return true;
}

template <class Rig>
void OpenableView<Rig>::SetTransform(const Node& transform) {
  static_cast<void>(Rig::Vw::SetTransform(Params::Context(), transform));
}

template <class Rig>
void OpenableView<Rig>::OnLoaded() {
  // Furniture dereferences the parent without a test, so a node without one must be stopped here.
  if (!GetNode().Parent()) throw std::invalid_argument(Name() + " must be the child of a piece of furniture");
}

template <class Rig>
void OpenableView<Rig>::OnCreate() {
  // Zero and empty mean unset, so a scene cannot ask for an amount of 0: it would get the table's
  // value or the rig's default. The sounds fall back on the pair given to the constructor.
  if (IsZero(_openAxis)) _openAxis = Params::Lookup(Params::OpenAxes, Name(), Rig::DefaultAxis);
  if (_amount == 0) _amount = Params::Lookup(Rig::Amounts, Name(), Rig::DefaultAmount);
  if (_openSound.empty()) _openSound = _defaultSounds.Open;
  if (_closeSound.empty()) _closeSound = _defaultSounds.Close;
}

template <class Rig>
AxisMd::AxisDto OpenableView<Rig>::AxisOf(const Node& transform, Vec3 openAxis, bool isLocalOpenAxis) {
  // Turns an axis given in the furniture's terms into a world one. With the furniture turned by
  // 180 degrees about y, (0, 0, 1) becomes (0, 0, -1), so a drawer still comes out at the front. A
  // local axis passes unchanged.
  if (!isLocalOpenAxis && transform.Parent()) openAxis = transform.Parent()->Rotation() * openAxis;
  return {Rig::AxisKind, Vector3Md::Value(openAxis)};
}

template <class Rig>
void OpenableView<Rig>::Toggle(const Node& camTf) {
  OpenOrClose(camTf, GetNode(), _openAxis, _isLocalOpenAxis, _amount, _openSound, _closeSound);
}

template <class Rig>
bool OpenableView<Rig>::IsOpening(const Node& transform) {
  // A node without such a view counts as idle, and so does a plain one, which keeps the base's
  // IsBusy.
  const auto* view = transform.GetComponent<OpenableView>();
  return view && view->IsBusy();
}

template <class Rig>
void PlainOpenableView<Rig>::OnCreate() {
  OpenableView<Rig>::OnCreate();
  if (_forceCloseSound.empty()) _forceCloseSound = Params::ForceCloseSound;
}

template <class Rig>
void PlainOpenableView<Rig>::OnTapped(const engine::Tap& tap) {
  Node& camTf = tap.camera.GetNode();
  if (ZoomWorkerView::MayAct(camTf, this->Furniture().template GetComponent<ZoomWorkerView>())) this->Toggle(camTf);
}

// The member bodies stand in this file, so both rigs are instantiated here, as the extern
// declarations in the header require.
template class OpenableView<DoorPanelRig>;
template class OpenableView<DrawerRig>;
template class PlainOpenableView<DoorPanelRig>;
template class PlainOpenableView<DrawerRig>;

}  // namespace tessavel
