#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/picking.h"
#include "engine/registry.h"
#include "engine/stand_ins.h"

namespace tessavel::test {

/// An engine with no window, on a clock that the test steps at 30 frames a second.
///
///     class LampTest : public test::EngineFixture {
///      protected:
///       LampTest() { registry.Add<Lamp>(); }
///     };
///
///     TEST_F(LampTest, LightsOnATap) {
///       Load(R"(
///         - {name: Camera_01, Camera: {}}
///         - {name: Lamp_01, pos: [0, 0, 2], BoxCollider: {size: 1}, Lamp: {}}
///       )");
///       Tap("Lamp_01");
///       EXPECT_TRUE(Get<Lamp>("Lamp_01").IsLit());
///     }
///
/// A test fails if an exception escaped a hook or a scene failed to load, unless it has cleared the log.
class EngineFixture : public ::testing::Test {
 public:
  static constexpr float kFrame = 1.0f / 30;

  EngineFixture() {
    std::string folder = (std::filesystem::temp_directory_path() / "tessavel_test_XXXXXX").string();
    if (!mkdtemp(folder.data())) throw std::runtime_error("cannot make " + folder);
    outside.device.data_folder = temporary_folder_ = folder;
  }

  ~EngineFixture() override {
    engine_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(temporary_folder_, ignored);
    for (const engine::LogLine& line : log.Lines()) {
      if (line.kind == engine::LogKind::Exception || line.kind == engine::LogKind::LoadFailure) {
        ADD_FAILURE() << "The engine logged: " << line.text;
      }
    }
  }

  // Setting up. Scenes and components added after the engine is made count from the next `Load` or `Boot`.

  void AddFile(const std::string& path, std::string text) { outside.assets.files[path] = std::move(text); }

  void AddScene(const std::string& name, std::string yaml) {
    AddFile("scenes/" + name + ".yaml", std::move(yaml));
    if (std::ranges::count(build_list, name) == 0) build_list.push_back(name);
  }

  void AddSprites(const std::vector<std::string>& names) {
    for (const std::string& name : names) AddFile("sprites/" + name + ".svg", "");
  }

  void AddClips(const std::vector<std::string>& names) {
    for (const std::string& name : names) AddFile("sounds/" + name + ".wav", "");
  }

  /// Makes a new engine with an empty scene. An earlier one ends with no hooks run.
  engine::Engine& Boot() {
    engine_.reset();
    engine_ = std::make_unique<engine::Engine>(outside.AsServices(), registry, build_list);
    return *engine_;
  }

  /// Boots, opens `yaml` as the scene `name` and starts its components. Throws engine::SceneError.
  void Load(std::string yaml, const std::string& name = "Test") {
    AddScene(name, std::move(yaml));
    Boot().OpenScene(name);
  }

  /// Unloads the scene, with its disable hooks, and opens it afresh.
  void Reload() { GetEngine().OpenScene(std::string(GetScene().Name())); }

  // Looking.

  engine::Engine& GetEngine() { return engine_ ? *engine_ : Boot(); }
  engine::Scene& GetScene() { return GetEngine().ActiveScene(); }

  /// The node of that name or its component `T`, active or not. Throws if there is none.
  template <class T = engine::Node>
  T& Get(const std::string& name) {
    if (T* found = GetScene().Find<T>(name)) return *found;
    throw std::runtime_error("the scene has no " + engine::TypeNameOf<T>() + " named " + name);
  }

  bool IsShown(const std::string& name) { return Get(name).ActiveInHierarchy(); }

  // Playing.

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) GetEngine().Step(kFrame);
  }

  /// Steps as few whole frames as last `seconds`.
  void Wait(float seconds) { Step(static_cast<int>(std::ceil(seconds / kFrame - 1e-3f))); }

  /// Feeds one event of `pointer` and steps a frame.
  void Point(engine::PointerAction action, engine::Vec2 point) {
    GetEngine().GetInput().Feed({action, point, pointer});
    Step();
  }

  /// Presses in one frame and releases in the next.
  void TapAt(engine::Vec2 point) {
    Point(engine::PointerAction::Press, point);
    Point(engine::PointerAction::Release, point);
  }

  bool CanTap(const std::string& name) { return engine::FindTapSpot(Get(name)).has_value(); }

  /// A screen point at which a player's tap reaches the node. Throws if there is none.
  engine::Vec2 SpotOf(const std::string& name) {
    if (const auto spot = engine::FindTapSpot(Get(name))) return spot->point;
    throw std::runtime_error("no tap can reach " + name);
  }

  void Tap(const std::string& name) { TapAt(SpotOf(name)); }

  void Drag(engine::Vec2 from, engine::Vec2 to, int frames = 5) {
    Point(engine::PointerAction::Press, from);
    for (int i = 1; i <= frames; ++i) {
      Point(engine::PointerAction::Move, from + (to - from) * (static_cast<float>(i) / frames));
    }
    Point(engine::PointerAction::Release, to);
  }

  engine::LogCapture log;
  /// The device's data folder is a new, empty one.
  engine::StandIns outside;
  engine::ComponentRegistry registry;
  std::vector<std::string> build_list;
  engine::PointerKind pointer = engine::PointerKind::Mouse;

 private:
  std::string temporary_folder_;
  std::unique_ptr<engine::Engine> engine_;
};

/// EXPECT_TRUE(Near(node.Position(), {1, 2, 3}));
inline ::testing::AssertionResult Near(engine::Vec3 actual, engine::Vec3 expected, float tolerance = 1e-4f) {
  if (glm::distance(actual, expected) <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not near "
                                       << engine::ToString(expected);
}

}  // namespace tessavel::test
