#include "engine/widgets.h"
#include "game/flow/displays.h"
#include "game/flow/save_points.h"
#include "game/level/constants.h"
#include "game/level/save_context.h"
#include "store/disk.h"
#include "support/game_fixture.h"

namespace tessavel::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

class Flow : public GameFixture {
 protected:
  Flow() {
    AddScene("MainMenu", R"(
      - {name: Loader, SceneLoaderView: {}}
      - Canvas: {}
        children:
          - name: PanelMenu
            children:
              - {name: ButtonNewGame, Rect: {anchor: Top, size: 100}, Button: {on_click: Loader.NewGameWithConfirm}}
              - {name: ButtonContinue, active: false, Rect: {size: 100}, Button: {on_click: Loader.LoadGame},
                 ButtonContinue: {}}
          - {name: PanelConfirmRestart, active: false, Button: {on_click: Loader.NewGame}}
          - {name: PanelLoading, active: false, Slider: {interactive: false}}
    )");
    AddScene("GameScene", R"(
      - {name: Loader, SceneLoaderView: {}}
      - {name: PersistentData_01, PersistentDataView: {panelLoading: Cover}, PersistentDataSortView: {panelLoading: Cover}}
      - Canvas: {}
        children:
          - {name: Menu, Rect: {anchor: Top, size: 100}, Button: {on_click: Loader.BackToMainMenu}}
          - {name: Clear, Rect: {size: 100}, Button: {on_click: Loader.ClearGame}}
          - {name: Cover, active: false, Image: {}}
    )");
    AddScene("Ending", "[{name: Title, Label: {}, TitleView: {}}, {name: Link, ButtonLink: {}}]");
    Launch();
  }

  /// As a new process; the old one runs no hooks.
  void Launch() {
    ForgetGameState();
    Boot().OpenScene("MainMenu");
  }

  void Play(const std::string& button) {
    Tap(button);
    Wait(1);
    ASSERT_EQ(GetScene().Name(), "GameScene");
  }

  static void Reach(const std::string& progress) { EXPECT_OK(CacheMd::WriteKeyVal("Progress", progress)); }
  static std::string Progress() { return CacheMd::ReadValue("Progress").ValueOr("none"); }
  static std::string Saved() { return disk::Read(Params::DatPath()); }
};

TEST_F(Flow, ANewGameCanBeContinuedAfterAQuit) {
  EXPECT_FALSE(IsShown("ButtonContinue"));
  Play("ButtonNewGame");
  EXPECT_FALSE(IsShown("Cover"));
  EXPECT_EQ(GetEngine().TargetFrameRate(), 30);
  Reach("a");
  GetEngine().Shutdown();
  EXPECT_THAT(Saved(), testing::MatchesRegex("Progress\\^a\nTessavel\\^../../.... ..:..:..\n"));

  Launch();
  Play("ButtonContinue");
  EXPECT_EQ(Progress(), "a");
  EXPECT_TRUE(log.Errors().empty());
}

TEST_F(Flow, ANewGameAsksBeforeItReplacesASavedOne) {
  Play("ButtonNewGame");
  Reach("a");
  Tap("Menu");
  Tap("ButtonNewGame");
  Wait(1);
  EXPECT_THAT(Saved(), HasSubstr("Progress^a"));

  Play("PanelConfirmRestart");
  EXPECT_EQ(Progress(), "none");
  EXPECT_EQ(Saved(), "");
}

TEST_F(Flow, EachSavePointWritesAtItsTime) {
  Play("ButtonNewGame");
  Reach("delayed");
  Get<PersistentDataView>("PersistentData_01").WriteCacheToFile(1);
  Wait(1.4F);
  EXPECT_EQ(Saved(), "");
  Wait(0.15F);
  EXPECT_THAT(Saved(), HasSubstr("delayed"));

  Reach("blurred");
  GetEngine().SetFocus(false);
  EXPECT_THAT(Saved(), HasSubstr("blurred"));
  Reach("cleared");
  GetEngine().SetFocus(true);
  EXPECT_THAT(Saved(), Not(HasSubstr("cleared")));

  // Without the title entry, unloading the scene does not write: only the clearing can have.
  ASSERT_OK(CacheMd::DeleteKey(Params::Title));
  Tap("Clear");
  EXPECT_EQ(GetScene().Name(), "Ending");
  EXPECT_THAT(Saved(), HasSubstr("cleared"));
}

TEST_F(Flow, AStoreWithoutAGameNeverReplacesTheFile) {
  disk::Replace(Params::DatPath(), "Progress^a\n");
  GetEngine().OpenScene("GameScene");
  GetEngine().SetFocus(false);
  GetEngine().Shutdown();
  EXPECT_EQ(Saved(), "Progress^a\n");
}

TEST_F(Flow, AFailedWriteIsLoggedAndContinueDoesNotUndoProgress) {
  Play("ButtonNewGame");
  Reach("old");
  GetEngine().SetFocus(false);
  GetEngine().SetFocus(true);
  std::filesystem::create_directory(Params::DatPath() + ".tmp");
  Reach("new");
  Tap("Menu");
  EXPECT_THAT(log.Errors(), ElementsAre(StartsWith("Exception: FileMd.WriteAllText: ")));

  Play("ButtonContinue");
  EXPECT_THAT(Saved(), HasSubstr("old"));
  EXPECT_EQ(Progress(), "new");
}

TEST_F(Flow, AnUnreadableFileIsLoggedAndANewGameStillStarts) {
  disk::Replace(Params::DatPath(), "Tessavel^then\nnonsense\n");
  Launch();
  EXPECT_FALSE(IsShown("ButtonContinue"));
  EXPECT_THAT(log.Errors(), ElementsAre("Error: KeyValueMd.ToKeyVals: Invalid line: nonsense"));
  Play("ButtonNewGame");
}

TEST_F(Flow, TheTitleAndTheLinkComeFromTheBuild) {
  outside.device.version = "2.5";
  GetEngine().OpenScene("Ending");
  EXPECT_EQ(Get<engine::Label>("Title").Text(), "- Title: Tessavel Ver. 2.5\n- Author: " + Params::Author + "\n");
  Get<ButtonLink>("Link").OnClick();
  EXPECT_THAT(outside.device.opened_urls, ElementsAre(Not(testing::IsEmpty())));
}

}  // namespace
}  // namespace tessavel::test
