#pragma once

#include <string>

#include "engine/component.h"

// Small components that show, play or open one thing.

namespace tessavel {

/// Writes the title, the version and the author on its node's label.
class TitleView : public engine::Component {
 private:
  void OnCreate() override;
};

/// Plays a sound when it starts.
class EndingSoundView : public engine::Component {
 private:
  void OnStart() override;

  std::string _soundName;

  SCENE_MEMBERS(EndingSoundView, Component, _soundName)
};

/// The icon of a slot of the item bar.
class ImageView : public engine::Component {
 public:
  static constexpr int ExecutionOrder = -3;  // before the slot, which loads its icon

 private:
  void OnStart() override;
};

/// Opens the privacy policy in the browser.
class ButtonLink : public engine::Component {
 public:
  void OnClick();

 private:
  void OnCreate() override;

  std::string url;

  SCENE_MEMBERS(ButtonLink, Component, OnClick)
};

}  // namespace tessavel
