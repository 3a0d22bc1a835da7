#include "playtest/session.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>

#include "game/game.h"
#include "platform/render/renderer.h"

namespace tessavel::playtest {

using engine::PointerAction;
using engine::Vec2;

TemporaryFolder::TemporaryFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "tessavel-XXXXXX";
  if (mkdtemp(pattern.data()) == nullptr) throw std::system_error(errno, std::generic_category(), pattern);
  path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

struct Session::Screen {
  explicit Screen(const engine::AssetSource& assets) : renderer(*surface, assets) {}

  std::unique_ptr<platform::Surface> surface = platform::Surface::OpenOffscreen(
      {static_cast<int>(platform::kFrameSize.x), static_cast<int>(platform::kFrameSize.y)});
  platform::Renderer renderer;
};

Session::Session(SessionOptions options)
    : options_(std::move(options)), game_assets_(platform::AssetsIn(TESSAVEL_BUILD_FOLDER)) {
  if (options_.data.empty()) options_.data = temporary_data_.emplace().Path();
  assets_.files = options_.files;
  assets_.fallback = &game_assets_;
  Start();
}

Session::~Session() = default;

void Session::Start() {
  ForgetGameState();
  host_ = std::make_unique<platform::Host>(options_.application, assets_, sound_, options_.data,
                                           [](const std::string& url) { engine::LogInfo("Opening " + url); });
}

std::vector<engine::LogLine> Session::TakeLog() {
  std::vector<engine::LogLine> lines = log_.Lines();
  log_.Clear();
  return lines;
}

std::optional<engine::TapSpot> Session::Find(const std::string& name) const {
  if (IsAdOpen()) return std::nullopt;
  for (engine::Node* node : Scene().NodesNamed(name)) {
    if (const auto spot = engine::FindTapSpot(*node)) return spot;
  }
  return std::nullopt;
}

engine::TapSpot Session::Where(const std::string& name) const {
  if (const auto spot = Find(name)) return *spot;
  if (!Scene().Find(name)) throw Failure(fmt::format("{} has no node {}", Scene().Name(), name));
  if (!Scene().Find(name, false)) throw Failure(name + " is hidden");
  if (IsAdOpen()) throw Failure("the ad covers " + name);
  throw Failure(fmt::format("no tap reaches {}: it is out of view, covered or takes no taps", name));
}

void Session::Step() {
  if (GetEngine().HasQuit()) throw Failure("the game has quit");
  host_->Step(1.0f / static_cast<float>(GetEngine().TargetFrameRate()));
  if (watcher_) watcher_();
}

void Session::Wait(float seconds) {
  constexpr double kRounding = 1e-4;
  for (const double end = GetEngine().Time() + seconds - kRounding; GetEngine().Time() < end;) Step();
}

void Session::Point(PointerAction action, Vec2 position) { host_->Feed({action, position}); }

void Session::Tap(Vec2 point) {
  Point(PointerAction::Press, point);
  Step();
  Point(PointerAction::Release, point);
  Step();
}

void Session::Press(const std::string& name) {
  Tap(name);
  Wait(1.1f);
}

void Session::Drag(Vec2 from, Vec2 to) {
  constexpr int kFrames = 10;
  Point(PointerAction::Press, from);
  Step();
  for (int frame = 1; frame <= kFrames; ++frame) {
    Point(PointerAction::Move, from + (to - from) * (static_cast<float>(frame) / kFrames));
    Step();
  }
  Point(PointerAction::Release, to);
  Step();
}

void Session::Blur() {
  GetEngine().SetFocus(false);
  Step();
  GetEngine().SetFocus(true);
}

void Session::Quit() { GetEngine().Shutdown(); }

void Session::Restart() {
  Quit();
  Kill();
}

void Session::Kill() {
  host_.reset();
  Start();
}

void Session::Shot(const std::filesystem::path& file) {
  if (!screen_) screen_ = std::make_unique<Screen>(assets_);
  screen_->renderer.SavePng(Scene(), file, host_->GetOverlay());
}

}  // namespace tessavel::playtest
