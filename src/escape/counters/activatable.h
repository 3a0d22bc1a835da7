#pragma once

#include "stage/element.h"
#include "stage/view.h"

namespace tessavel {

/// A switch: a node that the game shows and hides. A lock's lamp is the same element under the name "Inactivatable_…".
namespace ActivatableMd {

inline constexpr std::string_view ModuleName = "ActivatableMd";

/// The kinds whose records this module keeps: a name begins with one of them.
inline const NameMd::TypeNames Kinds = {"Activatable", "Inactivatable"};

struct ActivatableDto {
  std::string Name;
  std::int32_t Layer;
  bool Active;
  TransformMd::TransformDto Transform;
  std::string ParentName;
};
RECORD(ActivatableDto, Name, Layer, Active, Transform, ParentName);

struct Activatable {
  NameMd::Name Name;
  LayerMd::Layer Layer;
  ActiveMd::Active Active;
  TransformMd::Transform Transform;  ///< the pose at creation
  NameMd::Name ParentName;
};
RECORD(Activatable, Name, Layer, Active, Transform, ParentName);

/// Only names a lamp's type: lamps are held as Activatable too.
struct Inactivatable {
  NameMd::Name Name;
  LayerMd::Layer Layer;
  ActiveMd::Active Active;
  TransformMd::Transform Transform;
  NameMd::Name ParentName;
};
RECORD(Inactivatable, Name, Layer, Active, Transform, ParentName);

template <class T>
concept IActivatable = requires(T model, NameMd::Name name, ActiveMd::Active active) {
  name = model.Name;
  model.Active = active;
};
static_assert(IActivatable<Activatable> && IActivatable<Inactivatable>);

inline const Activatable DefaultActivatable{NameMd::DefaultName, LayerMd::DefaultLayer, ActiveMd::DefaultActive,
                                            TransformMd::DefaultTransform, NameMd::DefaultName};
inline const Inactivatable DefaultInactivatable{NameMd::DefaultName, LayerMd::DefaultLayer, ActiveMd::DefaultActive,
                                                TransformMd::DefaultTransform, NameMd::DefaultName};

Result<Activatable> Create(const ActivatableDto& actDto);
ActivatableDto Value(const Activatable& activatable);
Activatable SetActive(ActiveMd::Active active, const Activatable& self);

}  // namespace ActivatableMd

namespace ActivatablePr {

using ActivatableMd::Activatable;

inline constexpr std::string_view ModuleName = "ActivatablePr";

BOOST_DEFINE_ENUM_CLASS(Msg, ToActive, ToInactive)

Result<Activatable> Create(const std::string& nameDto, std::int32_t layerDto, bool activeDto,
                           const TransformMd::TransformDto& tfDto, const std::string& parentNameDto);
Result<Activatable> Load(const SaveContext& context, const std::string& nameDto);
Result<Unit> Save(const SaveContext& context, const Activatable& model);
/// Sets the active flag only.
void View(const Activatable& model, Node& transform);
/// Moves the node to the stored pose, and sets its active flag on arrival.
void AnimView(Completion completed, float duration, const Activatable& model, Node& transform);
Activatable Update(Msg msg, const Activatable& model);
Transition<Activatable, Node&> TurnOnOrOff(Msg msg, const Activatable& model);

}  // namespace ActivatablePr

namespace ActivatableVw {

using ActivatableMd::Activatable;

inline constexpr std::string_view ModuleName = "ActivatableVw";
inline constexpr std::string_view ParentNameOfInactivatable = "parentNameOfInactivatable_dummy";

/// Shows or hides the node as its record says. `initActive` counts only at the first start.
Result<Activatable> Start(const SaveContextDto& contextDto, Node& transform, bool initActive,
                          const std::string& parentName, const StartOver<Activatable>& startOver);
/// A lamp starts on.
Result<Activatable> StartInactivatable(const SaveContextDto& contextDto, Node& transform,
                                       const StartOver<Activatable>& startOver);
/// The switch on or off: for one that starts over where the other records show how it was turned.
Activatable WithActive(bool active, const Activatable& model);
Result<bool> GetActive(const SaveContextDto& contextDto, const std::string& nameDto);
/// Fails for a switch that has never started, since that has no record.
Result<Activatable> TurnOnOrOff(const SaveContextDto& contextDto, Node& transform, bool toActive);

}  // namespace ActivatableVw

}  // namespace tessavel
