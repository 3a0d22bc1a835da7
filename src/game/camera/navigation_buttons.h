#pragma once

#include "game/common/debounced.h"

// The four children of the button controller: two turn buttons, shown at home, then back and home, shown while zoomed.
// Which of them are shown is stored, and comes back with the camera's pose.

namespace tessavel {

/// Zooms out one level.
class ButtonBackView : public engine::Component {
 public:
  /// Works while the button is hidden too.
  void OnPressed();

 private:
  void OnStart() override;

  SCENE_MEMBERS(ButtonBackView, Component, OnPressed)
};

/// Zooms out all the way.
class ButtonHomeView : public engine::Component {
 public:
  void OnPressed();

 private:
  void OnStart() override;

  SCENE_MEMBERS(ButtonHomeView, Component, OnPressed)
};

/// Turns the camera to a neighbouring home pose.
class TurnButton : public Debounced {
 public:
  void OnPressed();

 protected:
  explicit TurnButton(bool viewRight) : Debounced(0.5F), _viewRight(viewRight) {}

 private:
  void OnStart() override;

  bool _viewRight;

  SCENE_MEMBERS(TurnButton, Debounced, OnPressed)
};

/// Moves the room to the left: the camera turns right.
class ButtonLeftView : public TurnButton {
 public:
  ButtonLeftView() : TurnButton(true) {}
};

/// Moves the room to the right: the camera turns left.
class ButtonRightView : public TurnButton {
 public:
  ButtonRightView() : TurnButton(false) {}
};

}  // namespace tessavel
