#pragma once

#include "game/common/debounced.h"

// The two hands, and the slots of the item bar that fill them.

namespace tessavel {

class ItemHolderView : public engine::Component {
 private:
  void OnStart() override;
};

class PartCombinerView : public engine::Component {
 private:
  void OnStart() override;
};

/// A slot of the item bar. It listens to the button on its own node, and needs an ImageView at or below that.
class ButtonItemView : public Debounced {
 public:
  ButtonItemView() : Debounced(0.25F) {}

  /// Selects, enlarges or combines what lies on the slot.
  void OnPressed();

 private:
  void OnStart() override;

  SCENE_MEMBERS(ButtonItemView, Debounced, OnPressed)
};

}  // namespace tessavel
