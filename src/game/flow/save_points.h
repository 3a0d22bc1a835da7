#pragma once

#include "stage/engine_types.h"

namespace tessavel {

/// The game scene's save points: on losing focus, on being disabled, and a while after each unlock. The first two write
/// only while a game is in progress. It also raises the loading cover before any element starts.
class PersistentDataView : public engine::Component {
 public:
  static constexpr int ExecutionOrder = -9;

  /// Writes the store to the save file in `bufferTime` plus `waitSeconds`.
  void WriteCacheToFile(float waitSeconds);

 private:
  void OnEnable() override;
  void OnFocus(bool focused) override;
  void OnDisable() override;

  bool resetData = false;  ///< a scene may set it, to no effect
  Node* panelLoading = nullptr;
  float bufferTime = 0.5F;

  SCENE_MEMBERS(PersistentDataView, Component, resetData, panelLoading, bufferTime)
};

/// Lowers the loading cover once every element has started.
class PersistentDataSortView : public engine::Component {
 public:
  static constexpr int ExecutionOrder = 9;

 private:
  void OnStart() override;

  Node* panelLoading = nullptr;

  SCENE_MEMBERS(PersistentDataSortView, Component, panelLoading)
};

}  // namespace tessavel
