#pragma once

#include <cstdint>

#include "engine/event.h"
#include "game/level/constants.h"
#include "stage/engine_types.h"

namespace tessavel {

class ActivatableView;

/// An effect that takes no taps: it switches a model on, for a while or for good, and moves it once a frame. That model
/// must carry an ActivatableView. `PlayAction` is false while the effect plays, and after an error line.
class ModelEffect : public engine::Component {
 public:
  bool PlayedFromZoomReceiver() const { return _playedFromZoomReceiver; }

 protected:
  bool _isPlaying = false;

 private:
  bool _playedFromZoomReceiver = false;

  SCENE_MEMBERS(ModelEffect, Component, _playedFromZoomReceiver)
};

/// Puts a spinning model in the place of a still one for `_rotateTime` seconds.
class PropellerView : public ModelEffect {
 public:
  static bool PlayAction(PropellerView& view);

 private:
  void OnStart() override;
  engine::Task Spin(ActivatableView& rotating);

  float _rotateTime = 5;
  Node* _propeller = nullptr;  ///< may be left out
  Node* _propellerRotating = nullptr;
  Vec3 _rotateAxis{0, 1, 0};  ///< in the model's own frame
  float _rotateAngle = 11;    ///< degrees a frame
  bool _save = false;         ///< whether the switching is stored, and the model keeps the angle it reached
  Vec3 _initAngles{0};

  SCENE_MEMBERS(PropellerView, ModelEffect, _rotateTime, _propeller, _propellerRotating, _rotateAxis, _rotateAngle,
                _save)
};

/// Puts a growing model in the place of a still one. Without `_resetAfterPlay` it stays grown, fires
/// `_completedAction`, and does not play again until the scene is loaded anew.
class ScaleView : public ModelEffect {
 public:
  static bool PlayAction(ScaleView& view);

 private:
  engine::Task Grow(ActivatableView& scaling);

  Node* _scalable = nullptr;  ///< may be left out
  Node* _scalableScaling = nullptr;
  Vec3 _scaleAxis{1};
  float _scaleRate = 0.5F;  ///< times `_scaleAxis`, what the local scale grows by
  float _scaleTime = 5;
  std::int32_t _fps = Params::FPS;
  bool _resetAfterPlay = false;
  engine::Event _completedAction;
  bool _done = false;

  SCENE_MEMBERS(ScaleView, ModelEffect, _scalable, _scalableScaling, _scaleAxis, _scaleRate, _scaleTime, _fps,
                _resetAfterPlay, _completedAction)
};

/// Toggles a model for `_thrustTime` seconds, without storing that.
class ThrustView : public ModelEffect {
 public:
  static bool PlayAction(ThrustView& view);

 private:
  engine::Task Thrust(ActivatableView* thrust);

  Node* _thrust = nullptr;  ///< may be left out
  float _thrustTime = 5;

  SCENE_MEMBERS(ThrustView, ModelEffect, _thrust, _thrustTime)
};

}  // namespace tessavel
