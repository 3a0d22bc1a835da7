#pragma once

#include <string>

#include "game/common/debounced.h"
#include "stage/audio.h"
#include "stage/engine_types.h"

namespace tessavel {

class ZoomWorkerView;

/// A switch: an object that is shown or hidden, and stays so after a restart. A tap turns it off while the camera is
/// zoomed on the target at or below it; a tap never zooms.
class ActivatableView : public TapTarget {
 public:
  /// Without `save` the store is left alone. The sound plays even if the save fails. `audioPlayer`, if given, plays
  /// `activateSound` in place of the scene's. An `inactivateSound` of "Mute" only cuts `activateSound` short.
  static bool TurnOnOrOff(Node& transform, bool toActive, const std::string& activateSound = "",
                          const std::string& inactivateSound = "", AudioPlayer* audioPlayer = nullptr,
                          bool save = true);
  /// Tells whether the camera was zoomed there.
  static bool TurnOnOrOffIfZoomed(Node& transform, bool toActive, const Node& camTf,
                                  const ZoomWorkerView& zoomWorkerView, const std::string& activateSound = "",
                                  const std::string& inactivateSound = "", AudioPlayer* audioPlayer = nullptr,
                                  bool save = true);

  // These play the switch's own sounds.
  void TurnOnFromEvent(bool save) { TurnFromEvent(true, save); }
  void TurnOffFromEvent(bool save) { TurnFromEvent(false, save); }
  void TurnOnOrOffFromEvent(bool save) { TurnFromEvent(!GetNode().ActiveSelf(), save); }

  /// Shows or hides the node as its record says, making the record first if there is none. The start does this, but a
  /// switch inside a hidden object has not started yet.
  void Restore();

 private:
  void OnStart() override { Restore(); }
  void OnTapped(const engine::Tap& tap) override;
  void TurnFromEvent(bool toActive, bool save);

  bool _initActive = false;
  std::string _activateSoundFromEvent;
  std::string _inactivateSoundFromEvent;

  SCENE_MEMBERS(ActivatableView, TapTarget, _initActive, _activateSoundFromEvent, _inactivateSoundFromEvent,
                TurnOnFromEvent, TurnOffFromEvent, TurnOnOrOffFromEvent)
};

/// A lock's lamp: on at first, and off for good once the lock has opened.
class InactivatableView : public engine::Component {
 public:
  /// Logs a failure, and is true all the same.
  static bool TurnOff(Node& inactivatableTf);

 private:
  void OnStart() override;
};

}  // namespace tessavel
