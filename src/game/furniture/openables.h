#pragma once

#include "game/common/debounced.h"
#include "game/common/starting_over.h"
#include "game/furniture/rigs.h"
#include "game/level/save_context.h"
#include "stage/log.h"

namespace tessavel {

/// What door panels and drawers have in common, with a lock or without. The node's parent is the furniture. A trigger
/// contact slams it shut. `Rig` is DoorPanelRig or DrawerRig, which also names the scene fields.
template <class Rig>
class OpenableView : public TapTarget, public engine::TriggerHandler {
 public:
  // Both store the riders' poses too, and tell whether they acted. They log their failures, and do nothing while the
  // move that follows an unlock runs.

  /// Toggles at once, if the camera is zoomed on the furniture. Unless `isLocalOpenAxis`, the axis is first turned by
  /// the furniture's rotation.
  static bool OpenOrClose(const Node& camTf, Node& transform, Vec3 openAxis, bool isLocalOpenAxis, float amount,
                          const std::string& openSound, const std::string& closeSound);
  /// Only one without a lock makes a sound, and does so even when it was closed.
  static bool ForceClose(Node* transform);

  /// Stores the poses of what rides on the node. Always true.
  static bool UpdateChildTransforms(Node& transform);
  /// Stores the node's own pose.
  static void SetTransform(const Node& transform);

  static void DescribeMembers(auto& members) {
    TapTarget::DescribeMembers(members);
    members.Add(Rig::Fields.Axis, &OpenableView::_openAxis);
    members.Add("_isLocalOpenAxis", &OpenableView::_isLocalOpenAxis);
    members.Add(Rig::Fields.Amount, &OpenableView::_amount);
    members.Add(Rig::Fields.OpenSound, &OpenableView::_openSound);
    members.Add(Rig::Fields.CloseSound, &OpenableView::_closeSound);
  }

 protected:
  OpenableView(float waitSeconds, OpenableSounds defaultSounds)
      : TapTarget(waitSeconds), _defaultSounds(defaultSounds) {}

  /// Refuses a node without a parent, so the rest can rely on `Furniture`.
  void OnLoaded() override;
  void OnCreate() override;

  Node& Furniture() const { return *GetNode().Parent(); }
  static AxisMd::AxisDto AxisOf(const Node& transform, Vec3 openAxis, bool isLocalOpenAxis);

  /// Starts the element; a record that cannot be read starts over with what `heal` makes of the scene's model.
  template <class Heal = AsTheSceneHasIt>
  void StartElement(const Option<std::string>& lockHolderNameOp, Heal heal = {}) {
    Dg::LogByKind(Rig::Vw::Start(Params::Context(), GetNode(), Furniture().Name(), lockHolderNameOp,
                                 StartingOver<typename Rig::Vw::Model>(*this, heal)));
  }
  void Toggle(const Node& camTf);

  // What the scene leaves at zero or empty comes from the level table.
  Vec3 _openAxis{0};
  bool _isLocalOpenAxis = false;
  float _amount = 0;
  std::string _openSound;
  std::string _closeSound;

 private:
  static bool IsOpening(const Node& transform);
  virtual bool IsBusy() const { return false; }

  void OnTrigger(engine::BoxCollider&) override { ForceClose(&GetNode()); }

  OpenableSounds _defaultSounds;
};

/// One without a lock. The first tap zooms on its furniture, and each further one toggles it.
template <class Rig>
class PlainOpenableView : public OpenableView<Rig> {
 public:
  PlainOpenableView() : OpenableView<Rig>(0.5F, Rig::PlainSounds) {}

  const std::string& ForceCloseSound() const { return _forceCloseSound; }

  static void DescribeMembers(auto& members) {
    OpenableView<Rig>::DescribeMembers(members);
    members.Add(Rig::Fields.ForceCloseSound, &PlainOpenableView::_forceCloseSound);
  }

 private:
  void OnCreate() override;
  void OnStart() override { this->StartElement(None{}); }
  void OnTapped(const engine::Tap& tap) override;

  std::string _forceCloseSound;
};

extern template class OpenableView<DoorPanelRig>;
extern template class OpenableView<DrawerRig>;
extern template class PlainOpenableView<DoorPanelRig>;
extern template class PlainOpenableView<DrawerRig>;

class DoorPanelView : public PlainOpenableView<DoorPanelRig> {};
class DrawerView : public PlainOpenableView<DrawerRig> {};

}  // namespace tessavel
