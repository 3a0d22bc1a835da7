#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/input.h"
#include "engine/scene.h"
#include "engine/services.h"

namespace tessavel::engine {

class ComponentRegistry;
class Mailbox;

/// A scene that cannot be loaded. The text reads "file:line: cause".
class SceneError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// How far a load over several frames has come.
struct SceneLoad {
  /// Climbs to 0.9 while the scene is built, and is 1 once it has replaced the old one.
  float progress = 0;
  /// Also set when the load failed or another took its place.
  bool done = false;
};

/// Runs one scene at a time, on a clock that its caller steps. The same input gives the same result.
class Engine {
 public:
  static constexpr float kFixedDeltaTime = 0.02f;

  /// `build_list` names the scenes; each is the file "scenes/<name>.yaml". The engine begins with an empty scene.
  Engine(Services services, const ComponentRegistry& components, std::vector<std::string> build_list);
  /// Runs no hooks: call `Shutdown` first for an orderly end.
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // For the game.

  Scene& ActiveScene() const { return *scene_; }
  const std::vector<std::string>& BuildList() const { return build_list_; }
  /// -1 for a name that is not in the build list.
  int BuildIndex(const std::string& scene_name) const;
  /// Switches once the running handler has returned; asked for between frames, in the next `Step`. A scene that cannot
  /// be loaded gives an error line and the present one stays.
  void LoadScene(const std::string& name);
  /// The same, but the new scene is built over several frames while the present one runs on.
  std::shared_ptr<const SceneLoad> LoadSceneAsync(const std::string& name);
  /// Makes the template's nodes below `parent`; the pose written in the template is kept as the world pose. Throws
  /// SceneError.
  Node& Instantiate(const Template& source, Node& parent);
  /// Shuts down once the running handler has returned.
  void Quit() { quit_asked_ = true; }

  /// Seconds of game time since the engine was made.
  double Time() const { return time_; }
  /// The length of this frame; always above 0.
  float DeltaTime() const { return delta_time_; }
  float FixedDeltaTime() const { return kFixedDeltaTime; }
  std::uint64_t FrameCount() const { return frame_count_; }
  /// The rate at which whoever steps the engine should do so.
  int TargetFrameRate() const { return target_frame_rate_; }
  void SetTargetFrameRate(int frames_per_second);

  int ScreenWidth() const { return screen_width_; }
  int ScreenHeight() const { return screen_height_; }
  Vec2 ScreenSize() const { return Vec2(screen_width_, screen_height_); }

  Input& GetInput() { return input_; }
  const AssetSource& Assets() const { return services_.assets; }
  SoundOutput& Sound() const { return services_.sound; }
  Preferences& GetPreferences() const { return services_.preferences; }
  AdService& Ads() const { return services_.ads; }
  Device& GetDevice() const { return services_.device; }

  // For whoever runs the engine; never from inside a hook, listener or task.

  /// Loads a scene now and starts its components. Throws SceneError, leaving the present scene as it is.
  void OpenScene(const std::string& name);
  /// One frame: posted callbacks, taps, physics, frame hooks, tasks, scene loading. A step that is not above 0 does
  /// nothing, and one longer than a third of a second is cut to that.
  void Step(float seconds);
  /// In pixels, 720 by 1280 to begin with. Pointer events use the same pixels.
  void SetScreenSize(int width, int height);
  void SetFocus(bool focused);
  /// Disables every component and saves the preferences. Later steps do nothing.
  void Shutdown();
  bool HasQuit() const { return has_quit_; }
  /// Whether a scene that the game asked for could not be loaded.
  bool HasFailedLoad() const { return has_failed_load_; }

  /// Grows whenever the picture may have changed. Setting an equal value or changing a hidden node leaves it alone.
  std::uint64_t Revision() const { return revision_; }

 private:
  friend class Mailbox;
  friend class Scene;

  struct Internals;

  void Settle();
  void AdvanceLoad();
  void FailLoad(const SceneError& error);
  void CancelLoad();
  void Replace(std::unique_ptr<Scene> scene);
  const std::shared_ptr<Mailbox>& SceneMailbox() const;

  Services services_;
  std::vector<std::string> build_list_;
  Input input_;
  double time_ = 0;
  double fixed_time_ = 0;
  float delta_time_ = kFixedDeltaTime;
  std::uint64_t frame_count_ = 0;
  int target_frame_rate_ = 60;
  int screen_width_ = 720;
  int screen_height_ = 1280;
  std::uint64_t revision_ = 1;
  bool focused_ = true;
  bool quit_asked_ = false;
  bool has_quit_ = false;
  bool has_failed_load_ = false;
  std::unique_ptr<Scene> scene_;
  std::unique_ptr<Internals> internals_;
};

/// The newest engine that is still alive. Throws std::logic_error if there is none.
Engine& Current();

}  // namespace tessavel::engine
