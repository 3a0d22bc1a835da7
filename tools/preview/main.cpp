// Draws a scene or a model to PNG files, without the game's components and without a display.

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <filesystem>
#include <sstream>

#include "engine/camera.h"
#include "engine/engine.h"
#include "engine/mesh.h"
#include "engine/registry.h"
#include "engine/stand_ins.h"
#include "platform/render/renderer.h"

namespace tessavel {
namespace {

constexpr const char* Usage = R"(usage: preview [--size W,H] FILE.yaml STEP...
The steps run in order:
  --camera X,Y,Z,PITCH,YAW   place the main camera
  --look NAME PITCH,YAW      look at that node from so far that it fills the picture; * is everything
  --fov DEGREES
  --show NAME, --hide NAME
  --move NAME X,Y,Z          move a node by so much, along its own axes
  --turn NAME PITCH,YAW,ROLL turn a node by so much, about its own axes
  --wait SECONDS             let particles fly and bodies fall
  --shot FILE.png
  --time                     print how long this frame takes to draw
)";

constexpr const char* SceneName = "Preview";

class Arguments {
 public:
  Arguments(char** first, char** last) : words_(first, last) {}

  bool Empty() const { return words_.empty(); }

  bool Take(const std::string& word) {
    if (Empty() || words_.front() != word) return false;
    words_.pop_front();
    return true;
  }

  std::string Word() {
    if (Empty()) throw std::runtime_error("the last step lacks a value");
    std::string word = std::move(words_.front());
    words_.pop_front();
    return word;
  }

  template <size_t Count>
  std::array<float, Count> Numbers() {
    const std::string word = Word();
    std::string spaced = word;
    std::ranges::replace(spaced, ',', ' ');
    std::istringstream in(spaced);
    std::array<float, Count> numbers{};
    for (float& number : numbers) in >> number;
    if (in.fail() || !in.eof()) throw std::runtime_error(fmt::format("{} is not {} numbers", word, Count));
    return numbers;
  }

  glm::vec3 Vector() {
    const auto [x, y, z] = Numbers<3>();
    return {x, y, z};
  }

 private:
  std::deque<std::string> words_;
};

class Preview {
 public:
  Preview(const std::filesystem::path& file, platform::PixelSize size)
      : files_({TESSAVEL_SOURCE_ASSETS, TESSAVEL_BUILT_ASSETS, std::filesystem::absolute(file).parent_path()}),
        engine_(outside_.AsServices(), engine::ComponentRegistry().IgnoreUnknown(), {SceneName}),
        surface_(platform::Surface::OpenOffscreen(size)),
        renderer_(*surface_, outside_.assets) {
    // The file may be named from the working directory or from assets/.
    std::filesystem::path name = std::filesystem::exists(file) ? file.filename() : file;
    outside_.assets.fallback = &files_;
    outside_.assets.files[fmt::format("scenes/{}.yaml", SceneName)] =
        fmt::format("- {{include: '{}'}}", name.replace_extension().string());

    engine_.SetScreenSize(size.Width, size.Height);
    engine_.OpenScene(SceneName);
    if (engine::Camera::Main(Scene()) == nullptr) {
      Scene().CreateNode("PreviewCamera").AddComponent<engine::Camera>().SetFieldOfView(40);
      Look("*", 20, 25);
    }
  }

  void RunStep(Arguments& arguments) {
    if (arguments.Take("--camera")) {
      const auto [x, y, z, pitch, yaw] = arguments.Numbers<5>();
      Camera().GetNode().SetPositionAndRotation({x, y, z}, engine::FromEuler({pitch, yaw, 0}));
    } else if (arguments.Take("--look")) {
      const std::string name = arguments.Word();
      const auto [pitch, yaw] = arguments.Numbers<2>();
      Look(name, pitch, yaw);
    } else if (arguments.Take("--fov")) {
      Camera().SetFieldOfView(arguments.Numbers<1>()[0]);
    } else if (arguments.Take("--show")) {
      Named(arguments.Word()).SetActive(true);
    } else if (arguments.Take("--hide")) {
      Named(arguments.Word()).SetActive(false);
    } else if (arguments.Take("--move")) {
      engine::Node& node = Named(arguments.Word());
      node.SetPosition(node.Position() + node.Rotation() * arguments.Vector());
    } else if (arguments.Take("--turn")) {
      engine::Node& node = Named(arguments.Word());
      node.SetRotation(node.Rotation() * engine::FromEuler(arguments.Vector()));
    } else if (arguments.Take("--wait")) {
      const double end = engine_.Time() + arguments.Numbers<1>()[0];
      while (engine_.Time() < end) engine_.Step(engine_.FixedDeltaTime());
    } else if (arguments.Take("--shot")) {
      renderer_.SavePng(Scene(), arguments.Word());
    } else if (arguments.Take("--time")) {
      Time();
    } else {
      throw std::runtime_error("there is no step " + arguments.Word());
    }
  }

 private:
  engine::Scene& Scene() { return engine_.ActiveScene(); }

  engine::Camera& Camera() {
    if (engine::Camera* camera = engine::Camera::Main(Scene())) return *camera;
    throw std::runtime_error("every camera is hidden");
  }

  engine::Node& Named(const std::string& name) {
    if (engine::Node* node = Scene().Find(name)) return *node;
    throw std::runtime_error("there is no node " + name);
  }

  void Look(const std::string& name, float pitch, float yaw) {
    engine::Bounds bounds;
    for (const engine::Mesh* mesh :
         name == "*" ? Scene().FindLive<engine::Mesh>() : Named(name).GetComponentsInChildren<engine::Mesh>()) {
      bounds.Add(mesh->WorldBounds());
    }
    const glm::quat rotation = engine::FromEuler({pitch, yaw, 0});
    const glm::mat4 projection = Camera().ProjectionMatrix();
    float distance = 0;
    for (int i = 0; i < 8 && !bounds.IsEmpty(); ++i) {
      const glm::vec3 corner = glm::inverse(rotation) * (bounds.Corner(i) - bounds.Center());
      const float extent = std::max(std::abs(corner.x * projection[0][0]), std::abs(corner.y * projection[1][1]));
      distance = std::max(distance, 1.1f * extent - corner.z);
    }
    Camera().GetNode().SetPositionAndRotation(bounds.Center() - rotation * engine::kForward * distance, rotation);
  }

  void Time() {
    const auto [width, height] = surface_->Size();
    std::array<double, 16> times;
    for (double& time : times) {
      const auto start = std::chrono::steady_clock::now();
      renderer_.Invalidate();
      renderer_.Draw(Scene(), {0, 0, width, height});
      surface_->Finish();
      time = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    const double first = times.front();
    std::ranges::sort(times);
    fmt::print("first frame {:.1f} ms, then {:.1f} ms (at best {:.1f})\n", first, times[times.size() / 2], times[0]);
  }

  engine::FolderAssets files_;
  engine::StandIns outside_;

  engine::Engine engine_;
  std::unique_ptr<platform::Surface> surface_;
  platform::Renderer renderer_;
};

}  // namespace
}  // namespace tessavel

int main(int argc, char** argv) {
  if (argc < 3) {
    fmt::print(stderr, "{}", tessavel::Usage);
    return 2;
  }
  try {
    tessavel::Arguments arguments(argv + 1, argv + argc);
    const auto size = arguments.Take("--size") ? arguments.Numbers<2>() : std::array{540.f, 960.f};
    const auto side = [](float pixels) { return static_cast<int>(std::clamp(pixels, 16.f, 4096.f)); };
    tessavel::Preview preview(arguments.Word(), {side(size[0]), side(size[1])});
    while (!arguments.Empty()) preview.RunStep(arguments);
  } catch (const std::exception& error) {
    fmt::print(stderr, "preview: {}\n", error.what());
    return 1;
  }
}
