#include "game/game.h"

#include "game/camera/components.h"
#include "game/chess/components.h"
#include "game/effects/components.h"
#include "game/flow/components.h"
#include "game/flow/save_file.h"
#include "game/furniture/components.h"
#include "game/hints/components.h"
#include "game/items/components.h"
#include "game/locks/components.h"
#include "game/panels/components.h"
#include "game/switches/components.h"
#include "stage/components.h"

namespace tessavel {

std::vector<std::string> BuildList() { return {FirstScene, "GameScene", "Settings", "Info", "Ending"}; }

void RegisterGameComponents(engine::ComponentRegistry& registry) {
  AddStageComponents(registry);
  AddFlowComponents(registry);
  AddHintComponents(registry);
  AddItemComponents(registry);
  AddChessComponents(registry);
  AddCameraComponents(registry);
  AddEffectComponents(registry);
  AddSwitchComponents(registry);
  AddPanelComponents(registry);
  AddLockComponents(registry);
  AddFurnitureComponents(registry);
}

void ForgetGameState() { SaveFile::Forget(); }

}  // namespace tessavel
