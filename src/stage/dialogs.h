#pragma once

#include <functional>

#include "engine/node.h"

namespace tessavel::inline StageLib::inline Components {

/// A dialog that buttons show and hide.
class ShowDialogCtrl : public engine::Component {
 public:
  void OnShow() { GetNode().SetActive(true); }
  void OnClose() { GetNode().SetActive(false); }

  SCENE_MEMBERS(ShowDialogCtrl, Component, OnShow, OnClose)
};

/// A dialog that asks a question. OK does not hide it.
class OkDialogCtrl : public engine::Component {
 public:
  void OnShow() { GetNode().SetActive(true); }
  void OnOk() { OkFunc(); }
  void OnCancel() { GetNode().SetActive(false); }

  std::function<void()> OkFunc = [] {};

  SCENE_MEMBERS(OkDialogCtrl, Component, OnShow, OnOk, OnCancel)
};

/// Marks the menu's Continue button.
class ButtonContinue : public engine::Component {};

}  // namespace tessavel::inline StageLib::inline Components
