#pragma once

#include "engine/component.h"
#include "stage/element.h"

// How a scene component starts its element over when the element's stored record cannot be read.

namespace tessavel {

/// Writes the one error line of a record that cannot be read: the component's name, the key and the reason.
void LogStartingOver(const engine::Component& view, const EMsg& why);

/// Takes nothing back: the element starts over as its scene object gives it.
struct AsTheSceneHasIt {
  template <class Model>
  Model operator()(const Model& fresh) const {
    return fresh;
  }
};

/// What the component `view` hands to the view module that starts its element: it writes the line, and stores what
/// `heal(fresh)` makes of the model that the scene object gives (a model, or a result of one). The heal asks the other
/// records, through their view modules, what they still say of the element.
template <class Model, class Heal = AsTheSceneHasIt>
StartOver<Model> StartingOver(const engine::Component& view, Heal heal = {}) {
  return [&view, heal](const Model& fresh, const EMsg& why) -> Result<Model> {
    LogStartingOver(view, why);
    return Result<Model>(heal(fresh));
  };
}

}  // namespace tessavel
