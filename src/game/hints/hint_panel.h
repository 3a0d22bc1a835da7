#pragma once

#include <string>
#include <vector>

#include "game/common/debounced.h"
#include "stage/engine_types.h"

// The hint pages wait, inactive, in a pool, each with a name that ends in "_" and its two-digit number. The panel's
// first child is its close button; the page on show is its second.

namespace tessavel {

/// Opens the hint panel with the page for the first code panel that is still locked, or else with the last page.
class ButtonHintOpenView : public Debounced {
 public:
  ButtonHintOpenView() : Debounced(5) {}

  void OnPressed();

  /// Null, and an error line, when no active node has that name.
  static Node* GetHintPoolTf(const std::string& hintPoolName);

 private:
  void OnCreate() override;

  std::string poolHintName;
  std::string panelHintName;
  std::vector<std::string> lockNames;
  // The page's margins inside the panel.
  float contentLeft = 0;
  float contentTop = 0;
  float contentRight = 0;
  float contentBottom = 0;

  SCENE_MEMBERS(ButtonHintOpenView, Debounced, poolHintName, panelHintName, lockNames, contentLeft, contentTop,
                contentRight, contentBottom, OnPressed)
};

/// Reads the save file back into the store, returns the page to its pool and hides the panel.
class ButtonHintCloseView : public Debounced {
 public:
  void OnPressed();

 private:
  void OnCreate() override;
  void OnStart() override;

  std::string poolHintName;

  SCENE_MEMBERS(ButtonHintCloseView, Debounced, poolHintName, OnPressed)
};

}  // namespace tessavel
