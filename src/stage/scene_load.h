#pragma once

#include <functional>

#include "core/result.h"
#include "stage/engine_types.h"

namespace tessavel::inline StageLib::inline Components {

/// Switches to a scene of the build list, once the running handler has returned.
namespace SceneLoadMd {

inline constexpr std::string_view ModuleName = "SceneLoaderMd";

Result<Unit> LoadScene(const std::string& sceneName);

/// Loads over several frames. `loadingAct` hears the progress, from 0 to 1 at `progressMax`, at once and then in every
/// frame until the load is done; a component of `sceneLoaderTf` hosts that task.
Result<Unit> LoadSceneAsync(const std::string& sceneName, Node& sceneLoaderTf, std::function<void(float)> loadingAct,
                            float progressMax);

std::string GetActiveSceneName();

}  // namespace SceneLoadMd

}  // namespace tessavel::inline StageLib::inline Components
