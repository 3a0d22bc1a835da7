#pragma once

#include "stage/element.h"
#include "stage/view.h"

// What the presenters of elements with a pose share. Their models keep it in the member `Transform`.
namespace tessavel::inline StageLib::inline Components {

inline TransformMd::Transform PoseOf(const Node& node) {
  return TransformMd::Create(TransformMd::ValueFromStage(node));
}

/// The model takes over the pose that the node has now.
template <class Model>
Change<Model> RecordPose(const Model& model, const Node& node) {
  return ChangeTo(With(model, &Model::Transform, PoseOf(node)));
}

/// Moves the node to the model's pose. On arrival it sets the model's active flag, just before `completed` runs.
template <class Model>
void AnimViewThenActive(Completion completed, float duration, const Model& model, Node& node) {
  const auto arrived = [completed = std::move(completed), model, &node] {
    ViewMd::ViewActive(model, node);
    completed();
  };
  ViewMd::AnimView(arrived, duration, model, node);
}

/// Accepts a move to `next`, and raises `busy`, which must outlive the move. The view action takes the node and the
/// duration, and runs `animView(completed, duration, next, node)`. The flag is lowered when that animation ends, before
/// `completedOp` runs, or when the save action fails and so no animation follows.
template <class Model, class AnimView>
Transition<Model, Node&, float> BeginBusyMove(const Model& next, bool& busy, const Option<Completion>& completedOp,
                                              AnimView animView) {
  const auto save = [next, &busy](const SaveContext& context) {
    const Result<Unit> saved = SaveElement(context, next);
    if (saved.IsError()) busy = false;
    return saved;
  };
  const auto completed = [completedOp, &busy] {
    busy = false;
    if (completedOp.IsSome()) completedOp.SomeValue()();
  };
  const auto view = [=](Node& node, float duration) { animView(completed, duration, next, node); };
  busy = true;
  return {next, {save}, {view}};
}

}  // namespace tessavel::inline StageLib::inline Components
