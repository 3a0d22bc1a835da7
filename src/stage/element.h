#pragma once

#include "stage/engine_types.h"
#include "stage/name.h"
#include "store/data.h"

// What all elements share. An element is three modules; ui/button.h is the simplest.
//
//  - The model (…Md) has a stored form (…Dto), a validated record whose member Name is its key in the store, Create and
//    Value between the two, and pure updates.
//  - The presenter (…Pr) loads, saves and shows a model. Its operations touch neither store nor scene: they give the
//    next model with a save action and a view action.
//  - The view (…Vw) is what scene components call. It checks the save context, loads, asks the presenter, saves, and
//    only then changes the scene.
//
// Nothing here wraps an error, so each operation can add WrapErr to just the steps that it answers for.
// posed_element.h has more for the elements that have a pose.

namespace tessavel::inline StageLib::inline Components {

/// What a presenter operation gives. `ViewArgs` are what its view action works on.
template <class Model, class... ViewArgs>
struct Transition {
  Model Next;
  DataMd::SaveAction Save;
  DataMd::ViewAction<ViewArgs...> View;
};

/// The same for an operation that leaves the scene alone.
template <class Model>
struct Change {
  Model Next;
  DataMd::SaveAction Save;
};

/// Stores the model, in the form that its module's Value gives, under its name.
template <class Model>
Result<Unit> SaveElement(const SaveContext& context, const Model& model) {
  return DataMd::SaveAsJson(context, model.Name.Value, Value(model));
}

template <class Model>
DataMd::SaveAction SaveActionOf(const Model& model) {
  return {[model](const SaveContext& context) { return SaveElement(context, model); }};
}

template <class Model>
Change<Model> ChangeTo(const Model& next) {
  return {next, SaveActionOf(next)};
}

/// The usual transition: save `next`, then show it on a node with `view(next, node)`.
template <class Model, class View>
Transition<Model, Node&> TransitionTo(const Model& next, View view) {
  return {next, SaveActionOf(next), {[next, view](Node& node) { view(next, node); }}};
}

/// Runs the saves in this order, up to the first that fails.
DataMd::SaveAction SaveInOrder(std::vector<DataMd::SaveAction> saves);

template <class... Args>
DataMd::ViewAction<Args...> ViewInOrder(const DataMd::ViewAction<Args...>& first,
                                        const DataMd::ViewAction<Args...>& second) {
  return {[first, second](Args... args) {
    first.Value(args...);
    second.Value(args...);
  }};
}

/// The Load of the presenter `moduleName`: reads the `Dto` stored under `name` and validates it with `create`. A member
/// that the record lacks is left empty. A record that belongs under another key is an error: it would give this element
/// another's state, and be saved over that one.
template <class Dto, class Create>
auto LoadElement(std::string_view moduleName, const SaveContext& context, const std::string& name, Create create) {
  return DataMd::LoadFromJson<Dto>(context, name).Bind(create).TeeBind([&](const auto& model) -> Result<Unit> {
    if (model.Name.Value == name) return Unit{};
    return CreateErrMsg(moduleName, "Load", name + " holds the record of " + Quote(model.Name.Value));
  });
}

/// Why a record that a damaged save lost is not there.
template <class Model>
Result<Model> LostRecord(const std::string& name) {
  return CreateErrMsg(DataMd::ModuleName, "LoadFromJson", "Key not found, lost with a damaged save: " + Quote(name));
}

/// What an element whose stored record is there but cannot be read does instead: given the model that its scene object
/// gives and the reason, the model to store. The scene component that starts the element says what it is.
template <class Model>
using StartOver = Func<Result<Model>(const Model& fresh, const EMsg& why)>;

/// Whether a record that the store lacks was lost with a damaged save, and so starts over as one that cannot be read
/// does, rather than being made afresh. The game says so while a game healed from a damaged save starts.
bool MissingRecordsStartOver();
void SetMissingRecordsStartOver(bool startOver);

/// How an element starts: `load(context, name)` if the store has it, else `create()`, which is saved at once.
/// A record that is there but cannot be read, or one that a damaged save lost, is replaced with what `startOver` makes
/// of the scene object's model. If the scene object gives no element either, the load's failure is the result. Only
/// the start replaces a record; every other operation fails on it.
template <class Load, class Create>
auto LoadOrCreate(const SaveContext& context, const std::string& name, Load load, Create create,
                  const StartOver<std::remove_cvref_t<decltype(create().ResultValue())>>& startOver)
    -> decltype(create()) {
  using Model = std::remove_cvref_t<decltype(create().ResultValue())>;
  const auto save = [&](const Model& model) { return SaveElement(context, model); };
  const bool missing = !DataMd::ContainsKey(context.PathOp, name);
  if (missing && !MissingRecordsStartOver()) return create().TeeBind(save);
  const Result<Model> loaded = missing ? LostRecord<Model>(name) : load(context, name);
  if (loaded.IsOk()) return loaded;
  const Result<Model> created = create();
  if (created.IsError()) return loaded;  // the scene object is at fault, not the record
  return startOver(created.ResultValue(), loaded.ErrorValue()).TeeBind(save);
}

/// Runs the save action, and gives the next model.
template <class Step>
auto Commit(const SaveContext& context, const Step& step) -> Result<decltype(step.Next)> {
  TRY(step.Save.Value(context));
  return step.Next;
}

/// Runs the save action and, only if that succeeded, the view action on `args`. Gives the next model.
template <class Step, class... Args>
auto SaveThenView(const SaveContext& context, const Step& step, Args&&... args) {
  return Commit(context, step).TeeMap([&](const auto&) { step.View.Value(std::forward<Args>(args)...); });
}

}  // namespace tessavel::inline StageLib::inline Components
