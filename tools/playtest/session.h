#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/application.h"
#include "engine/log.h"
#include "engine/picking.h"
#include "engine/stand_ins.h"

namespace tessavel::playtest {

/// Something that was asked for cannot be done, or something expected is not so.
class Failure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A new, empty folder that is removed with all it holds.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

struct SessionOptions {
  /// The data folder; if empty, a temporary one.
  std::filesystem::path data;
  /// Assets by path, which hide the game's own.
  std::map<std::string, std::string> files;
  platform::Application application = MakeApplication();
};

/// The real game with no window and no sound, on a stepped clock, played through a mouse on the 720 by 1280 frame. It
/// starts at the menu with nothing in memory, and takes the log for itself. Only one may live at a time. Destroying it
/// runs no hooks: call `Quit` first for a proper end.
class Session {
 public:
  explicit Session(SessionOptions options = {});
  ~Session();

  /// These two are replaced by `Restart` and `Kill`. They are for looking: a session acts only as a player can.
  engine::Engine& GetEngine() const { return host_->GetEngine(); }
  engine::Scene& Scene() const { return GetEngine().ActiveScene(); }

  const std::filesystem::path& DataPath() const { return options_.data; }
  engine::MemorySound& Sound() { return sound_; }
  bool IsAdOpen() const { return host_->IsAdOpen(); }
  /// The lines logged since this was last called.
  std::vector<engine::LogLine> TakeLog();

  /// A point well inside what is visible of the node, and the target's size; none if no tap would reach it now.
  std::optional<engine::TapSpot> Find(const std::string& name) const;
  /// The same, but throws a Failure that says why there is none.
  engine::TapSpot Where(const std::string& name) const;

  /// Has `watcher` called after every frame from now on, in place of the last one.
  void WatchFrames(std::function<void()> watcher) { watcher_ = std::move(watcher); }

  /// One frame, at the rate that the game asks for. This and all that take time throw a Failure once it has quit.
  void Step();
  void Wait(float seconds);
  /// Takes two frames: one for the press, one for the release.
  void Tap(engine::Vec2 point);
  void Tap(const std::string& name) { Tap(Where(name).point); }
  /// Taps, and lets the usual move and debounce pass.
  void Press(const std::string& name);
  /// Moves in a straight line over ten frames, between press and release.
  void Drag(engine::Vec2 from, engine::Vec2 to);
  /// Loses focus and regains it.
  void Blur();

  /// Runs the disable hooks, as closing the window does.
  void Quit();
  /// Quits, forgets all memory and starts again at the menu.
  void Restart();
  /// The same with no hooks run.
  void Kill();

  /// Draws the frame into a PNG. Only this needs GL.
  void Shot(const std::filesystem::path& file);

 private:
  struct Screen;

  void Start();
  void Point(engine::PointerAction action, engine::Vec2 position);

  SessionOptions options_;
  std::optional<TemporaryFolder> temporary_data_;
  engine::LogCapture log_;
  engine::FolderAssets game_assets_;
  engine::MemoryAssets assets_;
  engine::MemorySound sound_;
  std::function<void()> watcher_;
  std::unique_ptr<Screen> screen_;
  std::unique_ptr<platform::Host> host_;
};

}  // namespace tessavel::playtest
