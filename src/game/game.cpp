/*
 * Ties the game to the engine at three points: the list of loadable scenes, the registry of
 * component types that scene files name, and the reset of what stays in memory between scenes.
 * Some types are added several times, under different names and with different arguments, so one
 * class can serve many names in a scene file.
 */
#include "game/game.h"

#include "engine/registry.h"
#include "game/camera/main_camera.h"
#include "game/camera/navigation_buttons.h"
#include "game/camera/zoom_receiver.h"
#include "game/camera/zoom_worker.h"
#include "game/chess/chess.h"
#include "game/effects/model_effects.h"
#include "game/effects/tap_effects.h"
#include "game/effects/watch.h"
#include "game/flow/displays.h"
#include "game/flow/save_file.h"
#include "game/flow/save_points.h"
#include "game/flow/scene_loader.h"
#include "game/furniture/collision.h"
#include "game/furniture/furniture.h"
#include "game/furniture/locked_openables.h"
#include "game/hints/ads.h"
#include "game/hints/hint_panel.h"
#include "game/items/hands.h"
#include "game/items/items.h"
#include "game/locks/lock_holders.h"
#include "game/panels/counter_panel.h"
#include "game/panels/counters.h"
#include "game/panels/keypad.h"
#include "game/switches/switch_parents.h"
#include "game/switches/switches.h"
#include "stage/components.h"

namespace tessavel {

// FirstScene comes from the header, so the list begins with "MainMenu". A scene that is renamed
// must be renamed here too, since scenes are loaded by name.
std::vector<std::string> BuildList() { return {FirstScene, "GameScene", "Settings", "Info", "Ending"}; }

void RegisterGameComponents(engine::ComponentRegistry& registry) {
  AddStageComponents(registry);

  // camera/
  registry.Add<CameraView>().Add<CameraRecord>().Add<ZoomWorkerView>().Add<ZoomReceiverView>();
  registry.Add<ButtonLeftView>().Add<ButtonRightView>().Add<ButtonBackView>().Add<ButtonHomeView>();
  // chess/
  registry.Add<PieceCounterView>().Add<PieceView>();
  // effects/
  registry.Add<ParticleParentView>().Add<ParticleView>().Add<SoundView>();
  registry.Add<PropellerView>().Add<ScaleView>().Add<ThrustView>().Add<WatchView>();
  // flow/
  registry.Add<SceneLoaderView>().Add<PersistentDataView>().Add<PersistentDataSortView>();
  registry.Add<TitleView>().Add<EndingSoundView>().Add<ImageView>().Add<ButtonLink>();
  // furniture/
  for (const auto& [name, layout] : FurnitureTable()) registry.Add<FurnitureView>(name, layout);
  registry.Add<DrawerParentView>().Add<DoorView>().Add<CollisionView>();
  // Panels and drawers each come in three forms, plain, locked and code-locked, and a scene file
  // picks one by its name.
  registry.Add<DoorPanelView>().Add<DoorPanelLockView>().Add<DoorPanelPassLockView>();
  registry.Add<DrawerView>().Add<DrawerLockView>().Add<DrawerPassLockView>();
  // hints/
  registry.Add<AdManager>().Add<AdRewardView>().Add<ButtonHintOpenView>().Add<ButtonHintCloseView>();
  // items/
  for (const Pickable& pickable : Pickables) registry.Add<PickableView>(pickable.ViewName, pickable);
  // One class stands behind three scene names, and the kind given here tells them apart. Holdings
  // goes by the kind of a made item, so name and kind must match.
  registry.Add<CompletedItemView>("PcKeyboardAndMouseView", PartItemTyp::PcKeyboardAndMouse);
  registry.Add<CompletedItemView>("RemoteView", PartItemTyp::Remote);
  registry.Add<CompletedItemView>("ScrewdriverView", PartItemTyp::Screwdriver);
  registry.Add<ItemHolderView>().Add<PartCombinerView>().Add<ButtonItemView>();
  // locks/
  registry.Add<LockHolderView>().Add<PassLockHolderView>().Add<PassHolderView>().Add<TextHolderView>();
  // panels/
  registry.Add<CounterParentView>().Add<DiskCounterView>().Add<ButtonCounterView>();
  registry.Add<KeyParentView>().Add<ButtonKeyView>();
  // switches/
  registry.Add<ActivatableView>().Add<InactivatableView>();
  registry.Add<ActivatableParentView>().Add<ActivatableParentLockView>();
}

// The save file's memory is the one thing dropped here. State that comes to outlive a scene
// elsewhere needs its own call here to keep the promise in the header.
void ForgetGameState() { SaveFile::Forget(); }

}  // namespace tessavel
