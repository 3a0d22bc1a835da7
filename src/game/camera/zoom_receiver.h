#pragma once

#include <string>

#include "game/common/debounced.h"
#include "stage/engine_types.h"

namespace tessavel {

class ZoomWorkerView;

/// Zooms to the target on its node, above it or below it. A tap made while zoomed there plays that target's sound and
/// effects, as far as they are marked `_playedFromZoomReceiver`.
class ZoomReceiverView : public TapTarget {
 public:
  /// Null if there is none; a search above or below that fails writes an error line. With both flags there must be a
  /// target above, but the one below is given.
  static ZoomWorkerView* GetZoomWorkerView(bool zoomToAncestor, bool zoomToDescendant, Node& zoomReceiverTf);

  // Both do nothing for an empty name, or unless the camera is zoomed on `zoomToTf`. The name selects nothing.
  static bool PlaySound(const std::string& soundName, Node& zoomToTf, const Node& camTf);
  static bool PlayAction(const std::string& actionName, Node& zoomToTf, const Node& camTf);

  /// This receiver's target, or null after an error line.
  ZoomWorkerView* FindZoomTarget() const;
  const std::string& SoundName() const { return _soundName; }

 private:
  void OnTapped(const engine::Tap& tap) override;

  bool _zoomToAncestor = false;
  bool _zoomToDescendant = false;
  std::string _soundName;
  std::string _actionName;
  bool _disableOnClick = false;

  SCENE_MEMBERS(ZoomReceiverView, TapTarget, _zoomToAncestor, _zoomToDescendant, _soundName, _actionName,
                _disableOnClick)
};

}  // namespace tessavel
