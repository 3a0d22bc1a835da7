/*
 * Starts the record of a piece of furniture from the names of its door panels and drawers, and
 * answers the taps on it. A table pairs component names with a kind and with finder functions,
 * which OnStart runs on the node. A finder that misses something required stops the start, so no
 * record begins from a partial list. Doors use a finder once more: a tap looks the panel up again
 * and goes by its yaw, either to zoom or to walk on.
 */
#include "game/furniture/furniture.h"

#include "engine/camera.h"
#include "escape/camera/camera_view.h"
#include "escape/locks/openable_parent.h"
#include "game/camera/main_camera.h"
#include "game/camera/zoom_worker.h"
#include "game/common/scene_parts.h"
#include "game/common/starting_over.h"
#include "game/furniture/locked_openables.h"
#include "game/level/constants.h"
#include "game/level/home_poses.h"
#include "game/level/save_context.h"
#include "stage/log.h"
#include "stage/scene_node.h"
#include "stage/tree.h"

namespace tessavel {
namespace {

constexpr float OpenDoorYaw = 270;

// A null node becomes nullopt, which the callers take as failure. An empty list, by contrast, is a
// valid answer.
std::optional<Nodes> ListOf(Node* found) { return found ? std::optional(Nodes{found}) : std::nullopt; }

// The finders. Those that go by component see only active nodes.

template <class View>
std::optional<Nodes> First(const Node& furniture) {
  const View* view = furniture.GetComponentInChildren<View>();
  return ListOf(Required(view ? &view->GetNode() : nullptr, engine::TypeNameOf<View>() + " not found"));
}

// Cannot fail: a piece without such a view gives an empty list, and its record starts without
// them. With OnlyEnabled, views that are switched off are left out too.
template <class View, bool OnlyEnabled = false>
std::optional<Nodes> Every(const Node& furniture) {
  Nodes nodes;
  for (const View* view : furniture.GetComponentsInChildren<View>()) {
    if (!OnlyEnabled || view->Enabled()) nodes.push_back(&view->GetNode());
  }
  return nodes;
}

template <class View>
constexpr FurnitureLayout::Finder EveryEnabled = Every<View, true>;

// Takes the child by its position, whatever its name or components, so the order of the children
// in the scene matters.
std::optional<Nodes> FirstChild(const Node& furniture) { return ListOf(OrNull(TransformMd::GetChild(0, furniture))); }

template <class Traits>
std::optional<Nodes> ChildNamedLike(const Node& furniture) {
  // Only the beginning of the name has to fit, so anything may follow the name of the type without
  // a lock.
  const std::string prefix(Traits::TypeNames[NoLock]);
  const auto fits = [&](const Node& child) { return child.Name().starts_with(prefix); };
  return ListOf(Required(TransformMd::FindChildByPredicate(fits, furniture).ValueOr(nullptr), prefix + " not found"));
}

std::optional<std::vector<std::string>> FindNames(const std::vector<FurnitureLayout::Finder>& finders,
                                                  const Node& furniture) {
  // The names keep the order of the finders: the stove's code-locked panel comes before its plain
  // one.
  std::vector<std::string> names;
  for (const FurnitureLayout::Finder find : finders) {
    const std::optional<Nodes> found = find(furniture);
    if (!found) return std::nullopt;
    for (const Node* node : *found) names.push_back(node->Name());
  }
  return names;
}

}  // namespace

const std::vector<std::pair<std::string, FurnitureLayout>>& FurnitureTable() {
  using namespace OpenableParentTyp;
  // Built on the first call and shared from then on. A finder sees only its own class:
  // DoorPanelView does not cover DoorPanelLockView or DoorPanelPassLockView, which have another
  // base, so a row must name the class that the scene uses.
  static const std::vector<std::pair<std::string, FurnitureLayout>> table = {
      {"BedView", {DefaultBed, {}, {First<DrawerView>}}},
      {"CabinetBaseSinkView", {DefaultCabinetBaseSink, {EveryEnabled<DoorPanelPassLockView>}, {}}},
      {"CabinetBaseView", {DefaultCabinetBase, {First<DoorPanelView>}, {First<DrawerView>}}},
      {"CabinetWallCornerView", {DefaultCabinetWallCorner, {EveryEnabled<DoorPanelView>}, {}}},
      {"CabinetWallView", {DefaultCabinetWall, {First<DoorPanelView>}, {}}},
      {"ChestView", {DefaultChest, {FirstChild}, {}}},
      {"ClosetView", {DefaultCloset, {Every<DoorPanelView>}, {}}},
      {"DeskView", {DefaultDesk, {First<DoorPanelView>}, {First<DrawerPassLockView>}}},
      {"DresserView", {DefaultDresser, {}, {EveryEnabled<DrawerView>}}},
      {"FridgeView", {DefaultFridge, {EveryEnabled<DoorPanelPassLockView>}, {First<DrawerView>}}},
      {"SofaView", {DefaultSofa, {EveryEnabled<DoorPanelView>}, {EveryEnabled<DrawerView>}}},
      {"StoveView", {DefaultStove, {First<DoorPanelPassLockView>, First<DoorPanelView>}, {}}},
      {"TableEndDoubleView", {DefaultTableEndDouble, {}, {EveryEnabled<DrawerView>}}},
      {"TableEndSingleView", {DefaultTableEndSingle, {}, {FirstChild}}},
      {"TableMediaView", {DefaultTableMedia, {EveryEnabled<DoorPanelView>}, {EveryEnabled<DrawerView>}}},
      {"DoorPanelParentView", {DefaultDoorPanelParent, {ChildNamedLike<DoorPanelTraits>}, {}}},
  };
  return table;
}

void FurnitureView::OnStart() {
  const auto doorPanels = FindNames(_layout.DoorPanels, GetNode());
  if (!doorPanels) return;
  const auto drawers = FindNames(_layout.Drawers, GetNode());
  if (!drawers) return;
  Dg::LogByKind(OpenableParentVw::Start(_layout.Kind, Params::Context(), GetNode(), *doorPanels, *drawers,
                                        StartingOver<OpenableParentMd::OpenableParent>(*this)));
}

void FurnitureView::OnTapped(const engine::Tap& tap) {
  // The call itself brings the zoom. Its answer tells openables whether they may act, and
  // furniture has nothing further to do.
  ZoomWorkerView::MayAct(tap.camera.GetNode(), GetNode().GetComponent<ZoomWorkerView>());
}

DrawerParentView::DrawerParentView()
    : FurnitureView({OpenableParentTyp::DefaultDrawerParent, {}, {ChildNamedLike<DrawerTraits>}}) {}

DoorView::DoorView() : FurnitureView({OpenableParentTyp::DefaultDoor, {ChildNamedLike<DoorPanelTraits>}, {}}) {}

void DoorView::OnTapped(const engine::Tap& tap) {
  const std::optional<Nodes> panel = ChildNamedLike<DoorPanelTraits>(GetNode());
  const CameraView* camera = panel ? CameraView::On(tap.camera.GetNode()) : nullptr;
  if (!camera) return;

  // A yaw of exactly 270 still zooms as on other furniture, while at 300 the tap goes on to the
  // name test and the walk. A camera with its flags raised takes the ordinary path whatever the
  // yaw.
  if (camera->flags || panel->front()->EulerAngles().y <= OpenDoorYaw) {
    FurnitureView::OnTapped(tap);
  } else if (Name() == Params::DoorNameGoal) {
    Dg::Log("Congrats");
  } else {
    _moveHome();
  }
}

void DoorView::_moveHome() {
  const Result<Node*> found = SceneNodeMd::FindObjectOfType(true, Params::CameraName);
  if (Dg::LogIfError(found)) return;
  Node& camTf = *found.ResultValue();

  // A zoomed camera would keep its home in the room that it leaves.
  const auto target = CameraVw::GetZoomTargetNameDto(Params::Context(), camTf);
  if (Dg::LogIfError(target)) return;
  // Only a camera that has a zoom target gets its home set first. If that fails, the walk is given
  // up after the error line.
  if (target.ResultValue().IsSome() && Dg::LogIfError(CameraVw::_setHome(Params::Context(), camTf))) return;

  ZoomWorkerView::MoveToNextHome(Params::Direction::Forward, camTf, moveTime);
}

}  // namespace tessavel
