#pragma once

#include <optional>
#include <vector>

#include "escape/locks/furniture_kinds.h"
#include "game/common/debounced.h"
#include "stage/engine_types.h"

namespace tessavel {

/// A kind of furniture, and where it has its door panels and drawers.
struct FurnitureLayout {
  /// Gives some of a piece's door panels or drawers; none, after an error line, if one that it must have is missing.
  using Finder = std::optional<Nodes> (*)(const Node& furniture);

  OpenableParentTyp::Kind Kind;
  std::vector<Finder> DoorPanels;
  std::vector<Finder> Drawers;
};

/// A piece of furniture. It starts the furniture's record, and a tap zooms on the ZoomWorkerView of its node.
class FurnitureView : public TapTarget {
 public:
  explicit FurnitureView(FurnitureLayout layout) : _layout(std::move(layout)) {}

 protected:
  void OnTapped(const engine::Tap& tap) override;

 private:
  void OnStart() override;

  FurnitureLayout _layout;
};

/// The furniture that needs no class of its own, by component name.
const std::vector<std::pair<std::string, FurnitureLayout>>& FurnitureTable();

/// Holds one drawer, and is nothing else.
class DrawerParentView : public FurnitureView {
 public:
  static constexpr int ExecutionOrder = 1;

  DrawerParentView();
};

/// A door of the flat. Once its panel has swung open, to a world yaw above 270 degrees, a tap walks into the other
/// room; on the exit it only congratulates in the log.
class DoorView : public FurnitureView {
 public:
  DoorView();

 private:
  void OnTapped(const engine::Tap& tap) override;
  void _moveHome();

  float moveTime = 0.125F;

  SCENE_MEMBERS(DoorView, FurnitureView, moveTime)
};

}  // namespace tessavel
