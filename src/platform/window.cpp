#include "platform/window.h"

#include <SDL.h>

#include <chrono>
#include <thread>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/log.h"
#include "platform/browser.h"
#include "platform/mixer.h"
#include "platform/signals.h"
#include "platform/window_layout.h"

namespace tessavel::platform {
namespace {

using Clock = std::chrono::steady_clock;

/// Keeps SDL running, set up as a quiet game wants it.
class Library {
 public:
  explicit Library(const std::string& name) {
    SDL_SetHint(SDL_HINT_APP_NAME, name.c_str());
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_Init(SDL_INIT_VIDEO);  // opening the surface reports a failure
  }
  Library(const Library&) = delete;
  Library& operator=(const Library&) = delete;
  ~Library() { SDL_Quit(); }
};

std::unique_ptr<Surface> OpenWindow(const std::string& title) {
  SDL_Rect screen{0, 0, 1920, 1080};
  SDL_GetDisplayUsableBounds(0, &screen);
  auto surface = Surface::OpenWindow(title, FirstWindowSize({screen.w, screen.h}));
  SDL_SetWindowMinimumSize(surface->Window(), 90, 160);
  SDL_StopTextInput();
  return surface;
}

class Window {
 public:
  Window(const Application& application, const std::filesystem::path& folder)
      : library_(application.name),
        surface_(OpenWindow(application.name)),
        assets_(AssetsIn(folder)),
        renderer_(*surface_, assets_),
        mixer_(folder),
        host_(application, assets_, mixer_, UserDataPath(application.name),
              std::bind_front(OpenInBrowser, folder / "assets")) {}

  ~Window() { engine_.Shutdown(); }

  /// Returns false if it ended because a scene could not be loaded.
  bool Run() {
    Draw();
    for (auto last = Clock::now(); !closed_ && !QuitSignalled() && !engine_.HasQuit();) {
      std::this_thread::sleep_until(last +
                                    std::chrono::nanoseconds(std::chrono::seconds(1)) / engine_.TargetFrameRate());
      const auto now = Clock::now();
      for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
      host_.Step(std::chrono::duration<float>(now - std::exchange(last, now)).count());
      if (engine_.HasFailedLoad()) return false;
      mixer_.Update();
      Draw();
    }
    return true;
  }

 private:
  void Handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) closed_ = true;
    if (event.type == SDL_WINDOWEVENT) Handle(event.window);
    PixelSize size;
    SDL_GetWindowSize(surface_->Window(), &size.Width, &size.Height);
    if (const auto pointer = ToPointerEvent(event, size)) host_.Feed(*pointer);
  }

  void Handle(const SDL_WindowEvent& event) {
    switch (event.event) {
      case SDL_WINDOWEVENT_FOCUS_GAINED:
      case SDL_WINDOWEVENT_RESTORED: engine_.SetFocus(true); break;
      case SDL_WINDOWEVENT_FOCUS_LOST:
      case SDL_WINDOWEVENT_MINIMIZED: engine_.SetFocus(false); break;
      case SDL_WINDOWEVENT_EXPOSED:
      case SDL_WINDOWEVENT_SIZE_CHANGED: renderer_.Invalidate(); break;
      default: break;
    }
  }

  void Draw() {
    if (SDL_GetWindowFlags(surface_->Window()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) return;
    renderer_.Draw(engine_.ActiveScene(), FitFrame(surface_->Size()), host_.GetOverlay());
  }

  Library library_;
  std::unique_ptr<Surface> surface_;
  engine::FolderAssets assets_;
  Renderer renderer_;
  Mixer mixer_;
  Host host_;
  engine::Engine& engine_ = host_.GetEngine();
  bool closed_ = false;
};

/// Tells the player why the game cannot go on, in a box that waits for them. The drivers that tests run under have no
/// one to read it, so there it stays unsaid.
void ShowFailure(const std::string& title, const std::string& why) {
  const char* driver = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  if (driver != nullptr && (SDL_strcasecmp(driver, "offscreen") == 0 || SDL_strcasecmp(driver, "dummy") == 0)) return;
  EndOnQuitSignals();  // nothing is left to save
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), why.c_str(), nullptr);
}

}  // namespace

std::filesystem::path ProgramFolder() {
  const std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetBasePath(), SDL_free);
  return path ? path.get() : ".";
}

int RunInWindow(const Application& application, const std::filesystem::path& folder) {
#ifdef __GLIBC__
  // Pictures of a few megabytes come and go. Kept off the heap, they leave no holes in it.
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
  mallopt(M_TRIM_THRESHOLD, 4 << 20);
  mallopt(M_ARENA_MAX, 2);  // or each worker keeps what it has freed to itself
#endif
  CatchQuitSignals();
  try {
    return Window(application, folder).Run() ? 0 : 1;
  } catch (const std::exception& error) {
    engine::LogError(error.what());
    ShowFailure(application.name, error.what());
    return 1;
  }
}

}  // namespace tessavel::platform
