/*
 * Writes the store to the save file when the game scene loses focus, is disabled, or a delayed
 * task comes due, and keeps a loading cover up while the scene starts.
 */
#include "game/flow/save_points.h"

#include "engine/engine.h"
#include "game/common/scene_parts.h"
#include "game/flow/save_file.h"
#include "game/level/constants.h"
#include "stage/scene_node.h"
#include "store/cache.h"

namespace tessavel {
namespace {

engine::Task _writeCacheToFile(float waitSeconds) {
  // The store is written as it stands after the wait, so changes made meanwhile are saved too.
  co_await engine::Seconds{waitSeconds};
  SaveFile::Write(SaveFile::LevelPath());
}

void SaveGameInProgress() {
  // The title entry marks a game in progress. Without this test, an emptied store could replace
  // the save.
  if (CacheMd::ContainsKey(Params::Title)) SaveFile::Write(SaveFile::LevelPath());
}

}  // namespace

// With the default bufferTime of 0.5, a waitSeconds of 2 writes after 2.5 seconds.
void PersistentDataView::WriteCacheToFile(float waitSeconds) { StartTask(_writeCacheToFile(bufferTime + waitSeconds)); }

void PersistentDataView::OnEnable() {
  if (IsSet(panelLoading, *this, "panelLoading")) panelLoading->SetActive(true);
  engine::Current().SetTargetFrameRate(Params::FPS);
}

void PersistentDataView::OnFocus(bool focused) {
  if (!focused) SaveGameInProgress();
}

void PersistentDataView::OnDisable() { SaveGameInProgress(); }

void PersistentDataSortView::OnStart() {
  SaveFile::DropWhatNothingKeeps([](const std::string& key) { return SceneNodeMd::FindObjectOfType(true, key).IsOk(); },
                                 TypeName());
  if (IsSet(panelLoading, *this, "panelLoading")) panelLoading->SetActive(false);
}

}  // namespace tessavel
