/*
 * Drives the main menu and the changes of scene. On start in the menu, it learns whether a game
 * can be continued, from the store or else by checking the save, and keeps the answer in two flags
 * that decide whether New Game asks first. New Game and Continue both prepare the store and then
 * go through one timed loading step, so the game scene finds its records in place.
 */
#include "game/flow/scene_loader.h"

#include <fmt/chrono.h>

#include "engine/widgets.h"
#include "game/level/save_context.h"
#include "stage/dialogs.h"
#include "stage/log.h"
#include "stage/scene_load.h"
#include "stage/scene_node.h"
#include "stage/tree.h"
#include "store/cache.h"

namespace tessavel {
namespace {

constexpr float ProgressMax = 0.9F;
constexpr float BarPerSecond = 0.25F;
// From empty, the bar takes 0.98 / 0.25 = 3.92 seconds to reach this limit, and waits there until
// the scene changes.
constexpr float BarLimit = 0.98F;

struct DatFile {
  std::string Name;
};
RECORD(DatFile, Name);

DatFile _getDatFile(const std::string& titleName) { return {titleName + "AppPref.dat"}; }

std::string _getDatFilePathDto(const DatFile& dataFile) { return PathMd::Join(Params::BasePath(), dataFile.Name); }

SaveFile::PathOp _getDatFilePathOp(const DatFile& dataFile) {
  const auto path = PathMd::CreateWithSpace(_getDatFilePathDto(dataFile));
  Dg::LogIfError(path);
  return ResultMd::ToOption(path);
}

/// The title entry's value: now, in UTC.
std::string StartTime() { return fmt::format("{:%m/%d/%Y %H:%M:%S}", fmt::gmtime(std::time(nullptr))); }

void Load(const std::string& sceneName) { Dg::LogIfError(SceneLoadMd::LoadScene(sceneName)); }

}  // namespace

void SceneLoaderView::NewGameWithConfirm() {
  // A save may hold a title and still be impossible to continue, as when none of its records
  // reads. The player is asked then too.
  if (!_hasSavedGame && !_saveHoldsTitle && !CacheMd::ContainsKey(gameTitle)) return NewGame();
  const auto panel = SceneNodeMd::FindObjectOfType(true, panelConfirmRestart);
  if (panel.IsOk()) return panel.ResultValue()->SetActive(true);
  Dg::LogError(fmt::format("{0} not found. {1}", panelConfirmRestart, ToString(panel.ErrorValue())));
}

void SceneLoaderView::NewGame() {
  // Erase comes first: it uses the old title entry to tell which copies may go, and then empties
  // the store. A new title written earlier would be lost with the rest.
  SaveFile::Erase(SavePath());
  _hasSavedGame = false;
  _saveHoldsTitle = false;
  Dg::LogIfError(CacheMd::WriteKeyVal(gameTitle, StartTime()));
  _loadAsync();
}

void SceneLoaderView::LoadGame() {
  const SaveFile::PathOp pathOp = SavePath();
  if (pathOp.IsNone()) return;
  // The start time is used only where what is taken from a damaged save or its backup has no title
  // entry.
  SaveFile::Continue(pathOp, gameTitle, StartTime());
  _loadAsync();
}

void SceneLoaderView::LoadSettings() { Load(settingsSceneName); }

void SceneLoaderView::LoadInfo() { Load(infoSceneName); }

void SceneLoaderView::BackToMainMenu() { Load(mainMenuSceneName); }

void SceneLoaderView::ClearGame() {
  const SaveFile::PathOp pathOp = SavePath();
  if (pathOp.IsNone()) return;
  // The store is saved before the ending scene is loaded, so the file holds the finished game.
  SaveFile::Write(pathOp);
  Load(endingSceneName);
}

void SceneLoaderView::QuitGame() { engine::Current().Quit(); }

void SceneLoaderView::OnStart() {
  // Made before the scene test, so that a refused path is logged in whatever scene this starts.
  const SaveFile::PathOp pathOp = SavePath();
  if (SceneLoadMd::GetActiveSceneName() != "MainMenu") return;
  // A game in the store is newer than any file. Otherwise the save is checked before it is offered.
  _hasSavedGame = CacheMd::ContainsKey(gameTitle);
  // With a game in the store, no check is made and nothing is chosen from the copies, so Continue
  // merges the file as Read does.
  if (!_hasSavedGame) {
    const SaveFile::Found found = SaveFile::Check(pathOp, gameTitle);
    if (!found.Damage.empty()) Dg::LogError("Error: SceneLoaderView.Start: " + found.Damage);
    _hasSavedGame = found.HasGame;
    _saveHoldsTitle = found.HoldsTitle;
  }
  if (!_hasSavedGame) return;
  const auto button = SceneNodeMd::FindObjectOfType<ButtonContinue>(true, "ButtonContinue");
  if (!Dg::LogIfError(button)) button.ResultValue()->GetNode().SetActive(true);
}

SaveFile::PathOp SceneLoaderView::SavePath() const { return _getDatFilePathOp(_getDatFile(gameTitle)); }

void SceneLoaderView::_loadAsync() {
  const auto menu = SceneNodeMd::FindObjectOfType(true, panelMenuName);
  if (menu.IsError()) return Dg::LogError("PanelMenu not found");
  menu.ResultValue()->SetActive(false);

  // A missing panel and a panel without a slider both end as one error, which stops the load
  // below.
  const auto bar = SceneNodeMd::FindObjectOfType(true, panelLoadingName).Bind([](Node* panel) {
    panel->SetActive(true);
    return TransformMd::FindComponentFromDescendants<engine::Slider>(true, *panel);
  });
  if (Dg::LogIfError(bar)) return;
  if (engine::Current().BuildIndex(gameSceneName) < 0) return Dg::LogError("Scene not found");

  // The bar fills with time, whatever the load's own progress.
  const auto advance = [slider = bar.ResultValue()](float) {
    slider->SetValue(std::min(slider->Value() + engine::Current().DeltaTime() * BarPerSecond, BarLimit));
  };
  Dg::LogIfError(SceneLoadMd::LoadSceneAsync(gameSceneName, GetNode(), advance, ProgressMax));
}

}  // namespace tessavel
