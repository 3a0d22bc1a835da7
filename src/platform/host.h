#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/registry.h"
#include "platform/ad_stand_in.h"
#include "platform/data_folder.h"
#include "platform/preferences.h"

namespace tessavel::platform {

/// All that the platform knows of the game that it runs.
struct Application {
  /// The window's title and the data folder's name.
  std::string name;
  std::string version;
  engine::ComponentRegistry components;
  std::vector<std::string> scenes;
  std::string first_scene;
};

/// The size of the frame on which the game is laid out and pointers are reported, whatever the window's size.
inline constexpr engine::Vec2 kFrameSize{720, 1280};

/// The assets of a build: `folder`/assets, and what was generated in `folder` itself.
engine::FolderAssets AssetsIn(const std::filesystem::path& folder);

/// One run of an application, short of window and clock: the engine with its data folder, preferences and ads.
/// Destroying it runs no hooks; an orderly end is `GetEngine().Shutdown()`.
class Host : private engine::Device {
 public:
  using UrlOpener = std::function<void(const std::string& url)>;

  /// Opens the first scene. Throws std::runtime_error, one line long, if that or the data folder fails. Whatever it is
  /// given by reference must outlive it.
  Host(const Application& application, const engine::AssetSource& assets, engine::SoundOutput& sound,
       const std::filesystem::path& data_folder, UrlOpener open_url);

  engine::Engine& GetEngine() { return engine_; }

  /// The player's input, which reaches the game unless an ad covers it.
  void Feed(engine::PointerEvent event);
  void Step(float seconds);

  bool IsAdOpen() const { return ads_.IsOpen(); }
  /// What is to be drawn over the scene.
  Overlay GetOverlay() const { return ads_.Card(); }

 private:
  engine::DeviceType Type() const override { return device_type_; }
  engine::PlatformKind Platform() const override { return engine::PlatformKind::Native; }
  std::string AppVersion() const override { return version_; }
  std::string DataFolder() const override { return data_folder_.PlainPath(); }
  void OpenUrl(const std::string& url) override { open_url_(url); }

  /// The game reads swipes from a finger only on a handheld, so a touch screen counts as one while it is in use.
  engine::DeviceType device_type_ = engine::DeviceType::Desktop;
  std::string version_;
  UrlOpener open_url_;
  platform::DataFolder data_folder_;
  FilePreferences preferences_;
  AdStandIn ads_;
  engine::Engine engine_;
};

}  // namespace tessavel::platform
