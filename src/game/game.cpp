#include "game/game.h"

#include "game/flow/components.h"
#include "stage/components.h"
#include "store/cache.h"

namespace tessavel {

std::vector<std::string> BuildList() { return {FirstScene, "GameScene", "Settings", "Info", "Ending"}; }

void RegisterGameComponents(engine::ComponentRegistry& registry) {
  AddStageComponents(registry);
  AddFlowComponents(registry);
}

void ForgetGameState() { CacheMd::DeleteAllContents(); }

}  // namespace tessavel
