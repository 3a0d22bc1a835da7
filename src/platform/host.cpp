/*
 * Passes input and time on to an ad and to the game's engine. While the ad is open, Feed keeps
 * pointers from the game, but Step advances both all the same.
 */
#include "platform/host.h"

namespace tessavel::platform {

engine::FolderAssets AssetsIn(const std::filesystem::path& folder) {
  return engine::FolderAssets({(folder / "assets").string(), folder.string()});
}

// The engine is handed preferences_, ads_ and the host itself, so it is the last member, built
// after the others and destroyed before them.
Host::Host(const Application& application, const engine::AssetSource& assets, engine::SoundOutput& sound,
           const std::filesystem::path& data_folder, UrlOpener open_url)
    : version_(application.version),
      open_url_(std::move(open_url)),
      data_folder_(data_folder),
      preferences_(data_folder_.PlainPath() + "/preferences.json"),
      engine_({assets, sound, preferences_, ads_, *this}, application.components, application.scenes) {
  engine_.SetScreenSize(kFrameSize.x, kFrameSize.y);
  engine_.OpenScene(application.first_scene);
}

void Host::Feed(engine::PointerEvent event) {
  if (event.action == engine::PointerAction::Press) {
    device_type_ =
        event.kind == engine::PointerKind::Touch ? engine::DeviceType::Handheld : engine::DeviceType::Desktop;
  }
  // Asked before the ad sees the event, so even a release that closes the ad reaches the game only
  // as a Cancel.
  if (ads_.IsOpen()) {
    ads_.Feed(event);
    // The game hears only that a press from before the ad has come to nothing.
    if (event.action != engine::PointerAction::Release) return;
    event.action = engine::PointerAction::Cancel;
  }
  engine_.GetInput().Feed(event);
}

void Host::Step(float seconds) {
  ads_.Step(seconds);
  engine_.Step(seconds);
}

}  // namespace tessavel::platform
