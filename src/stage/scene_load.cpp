/*
 * Switches scenes by name, and returns an error for a name outside the build list instead of
 * passing it to the engine. The asynchronous way starts the load and gives a component a task that
 * polls its progress.
 */
#include "stage/scene_load.h"

#include <algorithm>

#include "stage/scene_node.h"

namespace tessavel::inline StageLib::inline Components {

namespace SceneLoadMd {
namespace {

Result<Unit> CheckBuildList(std::string_view funName, const std::string& sceneName) {
  if (engine::Current().BuildIndex(sceneName) >= 0) return Unit{};
  return CreateErrMsg(ModuleName, funName, "Scene " + sceneName + " not found");
}

// The parameters are values because the coroutine outlives the call that starts it; references
// could dangle after the first co_await.
engine::Task _loadAsync(std::shared_ptr<const engine::SceneLoad> load, std::function<void(float)> loadingAct,
                        float progressMax) {
  while (load && !load->done) {
    // With a progressMax of 0.9, a progress of 0.45 is reported as 0.5. No call follows once done
    // is set, so a final 1 is not guaranteed.
    loadingAct(std::clamp(load->progress / progressMax, 0.F, 1.F));
    co_await engine::NextFrame{};
  }
}

}  // namespace

Result<Unit> LoadScene(const std::string& sceneName) {
  return CheckBuildList("LoadScene", sceneName).TeeMap([&](Unit) { engine::Current().LoadScene(sceneName); });
}

Result<Unit> LoadSceneAsync(const std::string& sceneName, Node& sceneLoaderTf, std::function<void(float)> loadingAct,
                            float progressMax) {
  TRY(CheckBuildList("LoadSceneAsync", sceneName));
  TRY_LET(host, SceneNodeMd::GetComponent<engine::Component>(sceneLoaderTf).WrapErr(ModuleName, "LoadSceneAsync"));
  // Negated so that NaN is refused along with zero and negatives.
  if (!(progressMax > 0)) return CreateErrMsg(ModuleName, "LoadSceneAsync", "0 < progressMax");
  host->StartTask(_loadAsync(engine::Current().LoadSceneAsync(sceneName), std::move(loadingAct), progressMax));
  return Unit{};
}

std::string GetActiveSceneName() { return engine::Current().ActiveScene().Name(); }

}  // namespace SceneLoadMd

}  // namespace tessavel::inline StageLib::inline Components
