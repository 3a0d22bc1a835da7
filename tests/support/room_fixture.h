#pragma once

#include "game/camera/main_camera.h"
#include "support/game_fixture.h"

namespace tessavel::test {

/// A scene with the camera at its first home pose, the four navigation buttons and an audio player. What stands about
/// [0, 0.5, 3] is in view.
class RoomFixture : public GameFixture {
 protected:
  /// `nodes` is a list whose dashes stand six blanks in.
  void LoadRoom(const std::string& nodes, const std::vector<std::string>& clips = {}) {
    AddClips(clips);
    std::string clipList;
    for (const std::string& clip : clips) clipList += (clipList.empty() ? "" : ", ") + clip;
    Load(R"(
      - {name: Camera_01, pos: [0, 1.7, 0.2], rot: [25, 0, 0], Camera: {fov: 80}, CameraView: {}}
      - {name: AudioPlayer, AudioSource: [{}, {}], AudioPlayer: {audioClips: [)" +
         clipList + R"(]}}
      - name: ButtonMoveCtrl_01
        Canvas: {}
        children:
          - {name: Button_Left, Rect: {anchor: BottomLeft, size: 60}, Button: {}, ButtonLeftView: {}}
          - {name: Button_Right, Rect: {anchor: BottomRight, size: 60}, Button: {}, ButtonRightView: {}}
          - {name: Button_Back, Rect: {anchor: TopLeft, size: 60}, Button: {}, ButtonBackView: {}}
          - {name: Button_Home, Rect: {anchor: TopRight, size: 60}, Button: {}, ButtonHomeView: {}}
    )" + nodes);
  }

  /// Taps, and waits out the camera's move and the debounce.
  void TapAndWait(const std::string& name) {
    Tap(name);
    Wait(1.1F);
  }

  /// Empty at home.
  std::string ZoomTarget() { return CameraView::GetZoomTargetName(&Get<CameraView>("Camera_01")); }

  /// The clips played since this was last asked.
  std::vector<std::string> TakeSounds() {
    const std::vector<std::string> clips = outside.sound.PlayedClips();
    outside.sound.history.clear();
    return clips;
  }
};

}  // namespace tessavel::test
