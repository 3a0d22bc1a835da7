#include <fstream>

#include "engine/widgets.h"
#include "escape/locks/text_holder.h"
#include "game/flow/displays.h"
#include "game/flow/save_points.h"
#include "game/level/constants.h"
#include "game/level/save_context.h"
#include "store/disk.h"
#include "support/game_fixture.h"
#include "support/space_limit.h"
#include "support/without_overrides.h"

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

  /// Progress in a record that the menu's check reads, as an element's.
  static SaveContext Context() { return CheckSaveContext(Params::Context(), "test", "test").ResultValue(); }
  static void Note(const std::string& text) {
    EXPECT_OK(DataMd::SaveAsJson(Context(), "TextHolder_Note", TextHolderMd::TextHolderDto{"TextHolder_Note", text}));
  }
  static std::string Noted() {
    return DataMd::LoadFromJson<TextHolderMd::TextHolderDto>(Context(), "TextHolder_Note")
        .Map([](const TextHolderMd::TextHolderDto& dto) { return dto.Text; })
        .ValueOr("none");
  }
  /// Damages the save on the disk alone, so that no backup is made of it.
  static void Damage(const std::string& bytes) { std::ofstream(Params::DatPath(), std::ios::binary) << bytes; }

  /// A game with two saves: "before" in the backup, "after" in the save.
  void PlayTwoSaves() {
    Play("ButtonNewGame");
    Note("before");
    GetEngine().SetFocus(false);
    Note("after");
    GetEngine().Shutdown();
    Launch();
  }

  /// The line of the key in the save, with its line feed.
  static std::string LineOf(const std::string& key) {
    const std::string saved = Saved();
    const std::size_t begin = saved.find(key + "^");
    return saved.substr(begin, saved.find('\n', begin) + 1 - begin);
  }

  std::vector<std::string> MenuErrors() {
    std::vector<std::string> errors = log.Errors();
    log.Clear();
    return errors;
  }
};

TEST_F(Flow, ANewGameCanBeContinuedAfterAQuit) {
  EXPECT_FALSE(IsShown("ButtonContinue"));
  Play("ButtonNewGame");
  EXPECT_FALSE(IsShown("Cover"));
  EXPECT_EQ(GetEngine().TargetFrameRate(), 30);
  Note("a");
  GetEngine().Shutdown();
  EXPECT_THAT(Saved(), testing::MatchesRegex("Tessavel\\^../../.... ..:..:..\nTextHolder_Note\\^[^\n]+\n"));

  Launch();
  Play("ButtonContinue");
  EXPECT_EQ(Noted(), "a");
  EXPECT_TRUE(log.Errors().empty());
}

TEST_F(Flow, ADamagedSaveGoesBackToTheOneBeforeAndIsKept) {
  for (const std::string damage : {"cut", "junk", "line"}) {
    for (const char* end : {"", ".bak", ".damaged"}) std::filesystem::remove(Params::DatPath() + end);
    Launch();
    PlayTwoSaves();
    const std::string before = disk::Read(disk::BackupPath(Params::DatPath()));
    const std::string title = LineOf("Tessavel");
    const std::string damaged = damage == "cut"    ? ""
                                : damage == "junk" ? "TextHolder_Note^junk\n" + title
                                                   : "TextHolder_Note^x\n" + title + "x\n";
    Damage(damaged);
    Launch();
    EXPECT_THAT(MenuErrors(), ElementsAre(StartsWith("Error: SceneLoaderView.Start: the save is damaged, and the game "
                                                     "goes on from the one before: ")))
        << damage;
    EXPECT_EQ(disk::Read(disk::DamagedPath(Params::DatPath())), damaged);
    Play("ButtonContinue");
    EXPECT_EQ(Noted(), "before") << damage;
    // The damaged save never becomes the backup.
    Note("again");
    GetEngine().Shutdown();
    EXPECT_EQ(disk::Read(disk::BackupPath(Params::DatPath())), before) << damage;
    Launch();
    Play("ButtonContinue");
    EXPECT_EQ(Noted(), "again") << damage;
    EXPECT_THAT(MenuErrors(), ElementsAre());
    GetEngine().Shutdown();
  }
}

TEST_F(Flow, WithoutABackupADamagedSaveHealsFromWhatCanBeReadAndIsWrittenOnward) {
  PlayTwoSaves();
  std::filesystem::remove(disk::BackupPath(Params::DatPath()));
  const std::string record = LineOf("TextHolder_Note");
  Damage(record + "nonsense\n");
  Launch();
  EXPECT_THAT(MenuErrors(), ElementsAre("Error: SceneLoaderView.Start: the save is damaged, and the game goes on from "
                                        "what can be read of it: Error: KeyValueMd.ToKeyVals: Invalid line: nonsense"));
  Play("ButtonContinue");
  EXPECT_EQ(Noted(), "after");
  // It had lost its title entry, which the save points need.
  Note("healed");
  GetEngine().SetFocus(false);
  EXPECT_THAT(Saved(), HasSubstr("Tessavel^"));
  EXPECT_EQ(disk::Read(disk::DamagedPath(Params::DatPath())), record + "nonsense\n");
  EXPECT_FALSE(std::filesystem::exists(disk::BackupPath(Params::DatPath())));
}

TEST_F(Flow, ASaveOfWhichNoRecordReadsIsKeptAndNotContinued) {
  PlayTwoSaves();
  const std::string title = LineOf("Tessavel");
  for (const bool backup : {true, false}) {
    // Another build's save, or no save at all: its records are of no kind that this one knows.
    std::filesystem::remove(disk::BackupPath(Params::DatPath()));
    if (backup) disk::Replace(disk::BackupPath(Params::DatPath()), "TextHolder_Note^other\n" + title);
    Damage("Lamp_01^on\n" + title);
    Launch();
    EXPECT_THAT(MenuErrors(), ElementsAre("Error: SceneLoaderView.Start: the save is damaged, and cannot be continued: "
                                          "the record under Lamp_01 does not read as its kind"));
    EXPECT_FALSE(IsShown("ButtonContinue"));
    Play("ButtonNewGame");
    EXPECT_EQ(disk::Read(disk::DamagedPath(Params::DatPath())), "Lamp_01^on\n" + title);
    EXPECT_FALSE(std::filesystem::exists(disk::BackupPath(Params::DatPath())));
  }
}

TEST_F(Flow, ASaveThatCannotBeOpenedIsReportedAndNeverEmptied) {
  PlayTwoSaves();
  const std::string saved = Saved();
  for (const bool backup : {true, false}) {
    if (!backup) std::filesystem::remove(disk::BackupPath(Params::DatPath()));
    std::filesystem::permissions(Params::DatPath(), std::filesystem::perms::none);
    {
      const WithoutOverrides user;
      ASSERT_TRUE(user.Works());
      Launch();
    }
    const std::vector<std::string> errors = MenuErrors();
    ASSERT_THAT(errors, ElementsAre(HasSubstr("Permission denied")));
    EXPECT_THAT(errors[0], HasSubstr(backup ? "goes on from the one before" : "cannot be continued"));
    EXPECT_EQ(IsShown("ButtonContinue"), backup);
    if (!backup) Play("ButtonNewGame");
    EXPECT_EQ(disk::Read(disk::DamagedPath(Params::DatPath())), saved);
    std::filesystem::remove(disk::DamagedPath(Params::DatPath()));
    if (backup) {
      Play("ButtonContinue");
      EXPECT_EQ(Noted(), "before");
      GetEngine().Shutdown();
      disk::Replace(Params::DatPath(), saved);
    }
  }
}

TEST_F(Flow, ANewGameAsksBeforeItReplacesASavedOneAndLeavesNothingToGoBackTo) {
  Play("ButtonNewGame");
  Reach("a");
  Tap("Menu");
  Tap("ButtonNewGame");
  Wait(1);
  EXPECT_THAT(Saved(), HasSubstr("Progress^a"));
  EXPECT_TRUE(std::filesystem::exists(disk::BackupPath(Params::DatPath())));

  Play("PanelConfirmRestart");
  EXPECT_EQ(Progress(), "none");
  EXPECT_EQ(Saved(), "");
  EXPECT_FALSE(std::filesystem::exists(disk::BackupPath(Params::DatPath())));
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
  {
    const SpaceLimit full(0);
    Reach("new");
    Tap("Menu");
  }
  EXPECT_THAT(log.Errors(), ElementsAre(StartsWith("Exception: FileMd.WriteAllText: ")));

  Play("ButtonContinue");
  EXPECT_THAT(Saved(), HasSubstr("old"));
  EXPECT_EQ(Progress(), "new");
}

TEST_F(Flow, AnUnreadableFileIsLoggedKeptAndANewGameStillStarts) {
  disk::Replace(Params::DatPath(), "Tessavel^then\nnonsense\n");
  Launch();
  EXPECT_FALSE(IsShown("ButtonContinue"));
  EXPECT_THAT(MenuErrors(), ElementsAre("Error: SceneLoaderView.Start: the save is damaged, and cannot be continued: "
                                        "Error: KeyValueMd.ToKeyVals: Invalid line: nonsense"));
  Play("ButtonNewGame");
  EXPECT_EQ(disk::Read(disk::DamagedPath(Params::DatPath())), "Tessavel^then\nnonsense\n");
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
