#pragma once

#include "escape/inventory/kinds.h"
#include "stage/posed_element.h"

// What items and parts have in common: both lie at a pose under a parent, and are hidden when they are picked up.

namespace tessavel::inventory {

/// Where a node lies.
struct Place {
  TransformMd::Transform Pose;
  NameMd::Name ParentName;
};

/// The empty text for a top-level node.
std::string ParentNameOf(const Node& node);

/// Moves the node under the pool, if there is one, and tells where it lies then.
Result<Place> TakePlace(Node& node, const Option<Node*>& poolTfOp);
/// The pose stays set even if no active node has the parent's name, or that node is this one or lies below it.
Result<Unit> RestorePlace(const Place& place, Node& node);

/// A copy of the model at another place, shown or hidden.
template <class Model>
Model AtPlace(const Place& place, bool shown, const Model& model) {
  return SetParentName(place.ParentName, SetTransform(place.Pose, SetActive(ActiveMd::Create(shown), model)));
}

/// Loads the record under a name that must be of the kind, and validates it with `create(kind, dto)`.
template <class Model, class Dto>
Result<Model> LoadOfKind(std::string_view moduleName, PartItemTyp::Kind kind, const SaveContext& context,
                         const std::string& nameDto, Result<Model> (*create)(PartItemTyp::Kind, const Dto&)) {
  TRY(NameMd::CheckName(PartItemTyp::KindName(kind), nameDto));
  return LoadElement<Dto>(moduleName, context, nameDto, std::bind_front(create, kind));
}

/// Puts the node where `load(kind, context, name)` says, or stores `create()`. Then shows or hides it. A record that
/// cannot be read is replaced with what `startOver` makes, and the node goes where that has it.
template <class Model>
Result<Unit> StartPickup(PartItemTyp::Kind kind, const SaveContext& context, Node& node, const auto& load,
                         const auto& create, const StartOver<Model>& startOver) {
  bool stored = false;  // the node goes where a loaded or a healed model has it
  const auto read = [&](const SaveContext&, const std::string& name) {
    return load(kind, context, name).TeeMap([&](const auto&) { stored = true; });
  };
  const StartOver<Model> heal = [&](const Model& fresh, const EMsg& why) {
    stored = true;
    return startOver(fresh, why);
  };
  TRY_LET(model, LoadOrCreate(context, node.Name(), read, create, heal));
  if (stored) TRY(RestorePlace({model.Transform, model.ParentName}, node));
  ViewMd::ViewActive(model, node);
  return Unit{};
}

/// A view operation that stores where the node lies: `load`, then the presenter's `move(pose, parentName, model)`.
template <class Model>
Result<Model> MovePickup(std::string_view moduleName, std::string_view funName, PartItemTyp::Kind kind,
                         const SaveContextDto& contextDto, Node& node, const Option<Node*>& poolTfOp, const auto& load,
                         const auto& move) {
  TRY_LET(context, CheckSaveContext(contextDto, moduleName, funName));
  TRY_LET(place, TakePlace(node, poolTfOp).WrapErr(moduleName, funName));
  TRY_LET(model, load(kind, context, node.Name()));
  TRY_LET(step, move(place.Pose, place.ParentName, model));
  return SaveThenView(context, step, node);
}

}  // namespace tessavel::inventory
