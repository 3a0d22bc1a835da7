#pragma once

#include <string>
#include <vector>

#include "game/common/debounced.h"
#include "stage/engine_types.h"

namespace tessavel {

/// An effect that a tap on its node plays, but only while the camera is zoomed on one of `_zoomTargets`. It never
/// zooms.
class TapEffect : public TapTarget {
 public:
  /// Tells whether the scene has an audio player.
  bool PlaySound() const;

 protected:
  bool PlaysAt(const std::string& zoomTargetName) const;

  std::string _soundName;
  std::vector<std::string> _zoomTargets;

  SCENE_MEMBERS(TapEffect, TapTarget, _soundName, _zoomTargets)
};

/// Marks an object that a ParticleParentView shows.
class ParticleView : public engine::Component {};

/// Shows the object named `_particleName` for a while, with a sound.
class ParticleParentView : public TapEffect {
 private:
  void OnTapped(const engine::Tap& tap) override;
  engine::Task Show(Node& particle);

  std::string _particleName;
  float _playTime = 5;
  bool _isPlaying = false;

  SCENE_MEMBERS(ParticleParentView, TapEffect, _particleName, _playTime)
};

/// Plays a sound on a tap or, with `_playedFromZoomReceiver`, only when a zoom receiver says so.
class SoundView : public TapEffect {
 public:
  bool PlayedFromZoomReceiver() const { return _playedFromZoomReceiver; }

 private:
  void OnTapped(const engine::Tap& tap) override;

  bool _playedFromZoomReceiver = false;

  SCENE_MEMBERS(SoundView, TapEffect, _playedFromZoomReceiver, PlaySound)
};

}  // namespace tessavel
