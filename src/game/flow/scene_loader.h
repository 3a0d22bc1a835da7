#pragma once

#include "game/flow/save_file.h"
#include "stage/engine_types.h"

namespace tessavel {

/// Moves between the scenes; they bind its handlers to their buttons. A game in progress is one whose title entry, the
/// time at which it began, is in the store or the save file. In the menu, it shows Continue when there is one.
class SceneLoaderView : public engine::Component {
 public:
  /// Asks first when a game in progress would be lost.
  void NewGameWithConfirm();
  void NewGame();
  /// Continue.
  void LoadGame();
  void LoadSettings();
  void LoadInfo();
  void BackToMainMenu();
  /// Saves, and opens the ending. The game can still be continued.
  void ClearGame();
  void QuitGame();

 private:
  void OnStart() override;
  SaveFile::PathOp SavePath() const;
  /// Loads the game scene behind the loading panel.
  void _loadAsync();

  std::string gameTitle = "Tessavel";
  std::string mainMenuSceneName = "MainMenu";
  std::string gameSceneName = "GameScene";
  std::string settingsSceneName = "Settings";
  std::string infoSceneName = "Info";
  std::string endingSceneName = "Ending";
  std::string panelMenuName = "PanelMenu";
  std::string panelLoadingName = "PanelLoading";
  std::string panelConfirmRestart = "PanelConfirmRestart";
  /// Whether the menu offers Continue.
  bool _hasSavedGame = false;
  /// Whether the save holds a game's title entry, though it may not be continued.
  bool _saveHoldsTitle = false;

  SCENE_MEMBERS(SceneLoaderView, Component, gameTitle, mainMenuSceneName, gameSceneName, settingsSceneName,
                infoSceneName, endingSceneName, panelMenuName, panelLoadingName, panelConfirmRestart,
                NewGameWithConfirm, NewGame, LoadGame, LoadSettings, LoadInfo, BackToMainMenu, ClearGame, QuitGame)
};

}  // namespace tessavel
