/*
 * Plays whole sessions from the menu through the game to the ending, and checks what the save
 * file, its backup and the set-aside copies hold after each. Progress goes into the store in
 * memory first and reaches the disk only at a save point, such as losing focus or shutting down. A
 * write turns the save before it into the backup, and the next launch chooses between the two, or
 * joins what can be read of both. Most tests therefore play, spoil the files, launch again and
 * then look at the menu's errors, the Continue button and the files. The title entry in the store
 * marks that there is a game to save.
 */
#include <fmt/format.h>

#include <fstream>

#include "engine/widgets.h"
#include "escape/locks/text_holder.h"
#include "game/flow/displays.h"
#include "game/flow/save_points.h"
#include "game/level/constants.h"
#include "game/level/save_context.h"
#include "no_links.h"
#include "store/disk.h"
#include "support/game_fixture.h"
#include "support/space_limit.h"
#include "support/without_overrides.h"

namespace tessavel::test {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

class Flow : public GameFixture {
 protected:
  // The buttons call the loader just as a player's taps would, so the tests need no direct calls
  // to start, continue or leave a game. Continue is inactive in the text and shows only if the
  // menu finds something to go on from. The launch at the end puts every test in the menu at its
  // start.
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
    // The store in memory is dropped here, so whatever no save point has written is lost. Files on
    // the disk stay as they are.
    ForgetGameState();
    Boot().OpenScene("MainMenu");
  }

  void Play(const std::string& button) {
    Tap(button);
    Wait(1);
    ASSERT_EQ(GetScene().Name(), "GameScene");
  }

  // This changes the store in memory alone; the file follows at the next save point.
  static void Reach(const std::string& progress) { EXPECT_OK(CacheMd::WriteKeyVal("Progress", progress)); }
  static std::string Progress() { return CacheMd::ReadValue("Progress").ValueOr("none"); }
  static std::string Saved() { return disk::Read(Params::DatPath()); }

  /// Progress in a record that the menu's check reads, as an element's.
  static SaveContext Context() { return CheckSaveContext(Params::Context(), "test", "test").ResultValue(); }
  static void Note(const std::string& text, const std::string& key = "TextHolder_Note") {
    EXPECT_OK(DataMd::SaveAsJson(Context(), key, TextHolderMd::TextHolderDto{key, text}));
  }
  // Gives "none" both for a missing record and for one that does not read as a text holder's.
  static std::string Noted(const std::string& key = "TextHolder_Note") {
    return DataMd::LoadFromJson<TextHolderMd::TextHolderDto>(Context(), key)
        .Map([](const TextHolderMd::TextHolderDto& dto) { return dto.Text; })
        .ValueOr("none");
  }
  /// Damages the save on the disk alone, so that no backup is made of it.
  static void Damage(const std::string& bytes) { std::ofstream(Params::DatPath(), std::ios::binary) << bytes; }
  static std::string Backup() { return disk::BackupPath(Params::DatPath()); }
  // A missing file gives "-", so that it can be told from an empty one.
  static std::string Saved(const std::string& path) { return std::filesystem::exists(path) ? disk::Read(path) : "-"; }

  /// What each set-aside copy holds, oldest first.
  static std::vector<std::string> SetAside() {
    std::vector<std::string> copies;
    for (const std::string& path : disk::SetAsidePaths(Params::DatPath())) copies.push_back(disk::Read(path));
    return copies;
  }

  /// A game with two saves: "before" in the backup, "after" in the save.
  void PlayTwoSaves() {
    Play("ButtonNewGame");
    Note("before");
    // Losing focus writes the first save. The shutdown writes the second, and the first then
    // becomes the backup.
    GetEngine().SetFocus(false);
    Note("after");
    GetEngine().Shutdown();
    Launch();
  }

  /// A game of three notes with two saves: the backup holds "a1", "b1" and "c1", the save "a2", "b1" and "c1".
  void PlayTwoSavesOfThreeNotes() {
    Play("ButtonNewGame");
    // Only A differs between the two saves, so its text tells which copy a record was taken from.
    Note("a1", "TextHolder_A");
    Note("b1", "TextHolder_B");
    Note("c1", "TextHolder_C");
    GetEngine().SetFocus(false);
    Note("a2", "TextHolder_A");
    GetEngine().Shutdown();
    Launch();
  }

  /// The text cut `bytes` into the line of the key.
  static std::string CutInto(const std::string& text, const std::string& key, std::size_t bytes) {
    // The count starts at the key, not after it. With "TextHolder_B" and 20, the key and its "^"
    // take 13 bytes, and 7 bytes of the record are left. The key must be in the text.
    return text.substr(0, text.find(key + "^") + bytes);
  }

  /// The line of the key in the save, with its line feed.
  static std::string LineOf(const std::string& key) {
    const std::string saved = Saved();
    const std::size_t begin = saved.find(key + "^");
    // In "a^1\nb^2\n" the line of b begins at 4 and its line feed is at 7, so 7 + 1 - 4 = 4
    // characters are taken. The key must be in the save.
    return saved.substr(begin, saved.find('\n', begin) + 1 - begin);
  }

  // Reading empties the log, so each call tells only of what happened since the last one.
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
  // The whole file must match: the title line with its time, then the one note, and nothing after
  // it.
  EXPECT_THAT(Saved(), testing::MatchesRegex("Tessavel\\^../../.... ..:..:..\nTextHolder_Note\\^[^\n]+\n"));

  Launch();
  Play("ButtonContinue");
  EXPECT_EQ(Noted(), "a");
  EXPECT_TRUE(log.Errors().empty());
}

TEST_F(Flow, ADamagedSaveGoesBackToTheOneBeforeAndIsKept) {
  for (const std::string damage : {"cut", "junk", "line"}) {
    // The rounds share one folder, so each has to clear away the files of the round before.
    for (const auto& entry : std::filesystem::directory_iterator(Params::BasePath())) std::filesystem::remove(entry);
    Launch();
    PlayTwoSaves();
    const std::string before = disk::Read(disk::BackupPath(Params::DatPath()));
    const std::string title = LineOf("Tessavel");
    // The three kinds are a file of no length, a record that does not read as its kind, and a last
    // line without the "^" that parts key from value.
    const std::string damaged = damage == "cut"    ? ""
                                : damage == "junk" ? "TextHolder_Note^junk\n" + title
                                                   : "TextHolder_Note^x\n" + title + "x\n";
    Damage(damaged);
    Launch();
    EXPECT_THAT(MenuErrors(), ElementsAre(StartsWith("Error: SceneLoaderView.Start: the save is damaged, and the game "
                                                     "goes on from the one before: ")))
        << damage;
    // An empty file holds nothing to keep.
    EXPECT_EQ(SetAside(), damaged.empty() ? std::vector<std::string>() : std::vector{damaged});
    Play("ButtonContinue");
    EXPECT_EQ(Noted(), "before") << damage;
    // The damaged save never becomes the backup.
    Note("again");
    GetEngine().Shutdown();
    // The shutdown has written a new save, yet the backup is byte for byte the one that the game
    // went on from.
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
  // With the backup gone, the damaged save is the only source left. Its one good record is enough
  // to continue from.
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
  EXPECT_THAT(SetAside(), ElementsAre(record + "nonsense\n"));
  // The damaged save was replaced by this write, but it went to the set-aside copies and not to
  // the backup's name.
  EXPECT_FALSE(std::filesystem::exists(disk::BackupPath(Params::DatPath())));
}

TEST_F(Flow, ASaveOfWhichNoRecordReadsMayBeAnotherBuildsAndIsKeptWithItsBackupThroughANewGame) {
  PlayTwoSaves();
  const std::string title = LineOf("Tessavel");
  for (const bool backup : {true, false}) {
    for (const std::string& path : disk::SetAsidePaths(Params::DatPath())) std::filesystem::remove(path);
    std::filesystem::remove(Backup());
    // This backup's note does not read as a record either, so neither copy offers anything to go
    // on from.
    if (backup) disk::Replace(Backup(), "TextHolder_Note^other\n" + title);
    // Another build's save: its records are of no kind that this one knows.
    Damage("Lamp_01^on\n" + title);
    Launch();
    EXPECT_THAT(MenuErrors(), ElementsAre("Error: SceneLoaderView.Start: the save cannot be read, and may be from "
                                          "another build or password: the record under Lamp_01 does not read as its "
                                          "kind"));
    EXPECT_FALSE(IsShown("ButtonContinue"));
    // It holds a game's title entry, so New Game asks first.
    Tap("ButtonNewGame");
    EXPECT_TRUE(IsShown("PanelConfirmRestart"));
    Play("PanelConfirmRestart");
    std::vector<std::string> kept = {"Lamp_01^on\n" + title};
    if (backup) kept.push_back("TextHolder_Note^other\n" + title);
    // Both copies are kept in either order, and the check below shows that the backup has left its
    // usual name.
    EXPECT_THAT(SetAside(), testing::UnorderedElementsAreArray(kept));
    EXPECT_FALSE(std::filesystem::exists(Backup()));
  }
}

TEST_F(Flow, ASaveThatCannotBeOpenedIsReportedAndNeverEmptied) {
  PlayTwoSaves();
  const std::string saved = Saved();
  for (const bool backup : {true, false}) {
    if (!backup) std::filesystem::remove(disk::BackupPath(Params::DatPath()));
    std::filesystem::permissions(Params::DatPath(), std::filesystem::perms::none);
    {
      // A process with special rights could open the file in spite of its permissions, so those
      // rights are put off for the launch. They are back before the copies are read below.
      const WithoutOverrides user;
      ASSERT_TRUE(user.Works());
      Launch();
    }
    const std::vector<std::string> errors = MenuErrors();
    ASSERT_THAT(errors, ElementsAre(HasSubstr("Permission denied")));
    EXPECT_THAT(errors[0], HasSubstr(backup ? "goes on from the one before" : "cannot be continued"));
    EXPECT_EQ(IsShown("ButtonContinue"), backup);
    // What it holds cannot be known, so New Game does not ask.
    if (!backup) Play("ButtonNewGame");
    // The launch could not read the save, yet the copy set aside still has all its bytes.
    EXPECT_THAT(SetAside(), ElementsAre(saved));
    for (const std::string& path : disk::SetAsidePaths(Params::DatPath())) std::filesystem::remove(path);
    if (backup) {
      Play("ButtonContinue");
      EXPECT_EQ(Noted(), "before");
      GetEngine().Shutdown();
      // Continuing and shutting down wrote a newer save. The first one is put back so that the
      // second round, without a backup, starts from the same bytes.
      disk::Replace(Params::DatPath(), saved);
    }
  }
}

TEST_F(Flow, ANewGameAsksBeforeItReplacesASavedOneAndLeavesNothingToGoBackTo) {
  Play("ButtonNewGame");
  Reach("a");
  GetEngine().SetFocus(false);
  Tap("Menu");
  // With a saved game there, this tap only opens the question. The save and its backup are
  // untouched until the panel itself is tapped.
  Tap("ButtonNewGame");
  Wait(1);
  EXPECT_THAT(Saved(), HasSubstr("Progress^a"));
  EXPECT_TRUE(std::filesystem::exists(disk::BackupPath(Params::DatPath())));

  Play("PanelConfirmRestart");
  // The confirmed new game clears all three places: the store, the save and the backup.
  EXPECT_EQ(Progress(), "none");
  EXPECT_EQ(Saved(), "");
  EXPECT_FALSE(std::filesystem::exists(disk::BackupPath(Params::DatPath())));
}

TEST_F(Flow, EachSavePointWritesAtItsTime) {
  Play("ButtonNewGame");
  Reach("delayed");
  Get<PersistentDataView>("PersistentData_01").WriteCacheToFile(1);
  // The write asked for with 1 has not come after 1.4 seconds but has after 1.55, so the two waits
  // bracket it.
  Wait(1.4F);
  EXPECT_EQ(Saved(), "");
  Wait(0.15F);
  EXPECT_THAT(Saved(), HasSubstr("delayed"));

  Reach("blurred");
  GetEngine().SetFocus(false);
  EXPECT_THAT(Saved(), HasSubstr("blurred"));
  Reach("cleared");
  GetEngine().SetFocus(true);
  // Gaining focus is no save point; only losing it is.
  EXPECT_THAT(Saved(), Not(HasSubstr("cleared")));

  // Without the title entry, unloading the scene does not write: only the clearing can have.
  ASSERT_OK(CacheMd::DeleteKey(Params::Title));
  Tap("Clear");
  EXPECT_EQ(GetScene().Name(), "Ending");
  EXPECT_THAT(Saved(), HasSubstr("cleared"));
}

TEST_F(Flow, AStoreWithoutAGameNeverReplacesTheFile) {
  disk::Replace(Params::DatPath(), "Progress^a\n");
  // Opening the scene directly skips New Game and Continue, so the store has no title entry.
  // Neither losing focus nor shutting down may then write over the file.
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
    // The limit lasts to the end of this block, so the save made on leaving for the menu fails,
    // while the store in memory still takes the new value.
    const SpaceLimit full(0);
    Reach("new");
    Tap("Menu");
  }
  EXPECT_THAT(log.Errors(), ElementsAre(StartsWith("Exception: FileMd.WriteAllText: ")));

  // There was no new launch, so the store still holds "new". Continue must go on from it and not
  // read the older file over it.
  Play("ButtonContinue");
  EXPECT_THAT(Saved(), HasSubstr("old"));
  EXPECT_EQ(Progress(), "new");
}

TEST_F(Flow, AnUnreadableFileIsLoggedKeptAndANewGameStillStarts) {
  // The title line reads but is no progress, so Continue stays hidden. It is still enough for New
  // Game to ask first.
  disk::Replace(Params::DatPath(), "Tessavel^then\nnonsense\n");
  Launch();
  EXPECT_FALSE(IsShown("ButtonContinue"));
  EXPECT_THAT(MenuErrors(), ElementsAre("Error: SceneLoaderView.Start: the save is damaged, and cannot be continued: "
                                        "Error: KeyValueMd.ToKeyVals: Invalid line: nonsense"));
  Tap("ButtonNewGame");
  Play("PanelConfirmRestart");
  EXPECT_THAT(SetAside(), ElementsAre("Tessavel^then\nnonsense\n"));
}

TEST_F(Flow, BothCopiesDamagedGoOnFromAllThatEitherStillHoldsAndBothAreKept) {
  for (const bool emptied : {false, true}) {
    for (const auto& entry : std::filesystem::directory_iterator(Params::BasePath())) std::filesystem::remove(entry);
    Launch();
    PlayTwoSavesOfThreeNotes();
    // The save cut inside its second record, or emptied; the backup cut ten bytes into its last line.
    const std::string save = emptied ? "" : CutInto(Saved(), "TextHolder_B", 20);
    const std::string before = Saved(Backup());
    // The search starts before the final line feed and so finds the one that ends the line before.
    // Adding 11 steps over that feed and keeps ten bytes of the last line: if the feed is at 4,
    // the text is cut at 15, and bytes 5 to 14 are kept.
    const std::string cutBefore = before.substr(0, before.rfind('\n', before.size() - 2) + 11);
    Damage(save);
    std::ofstream(Backup(), std::ios::binary) << cutBefore;
    Launch();
    EXPECT_THAT(MenuErrors(), ElementsAre(StartsWith("Error: SceneLoaderView.Start: the save is damaged, and the game "
                                                     "goes on from what can be read of it and of the one before: ")));
    ASSERT_TRUE(IsShown("ButtonContinue")) << emptied;
    // Each copy is kept as it was, before any save point can replace it.
    std::vector<std::string> kept = {cutBefore};
    if (!emptied) kept.push_back(save);
    EXPECT_THAT(SetAside(), testing::UnorderedElementsAreArray(kept));
    Play("ButtonContinue");
    // The save's own records win over the backup's, so A is "a2" as long as the save holds it. B
    // is cut in the save and comes from the backup. C is whole in neither and is lost.
    EXPECT_EQ(Noted("TextHolder_A"), emptied ? "a1" : "a2") << "the save's own record gave way to the older one";
    EXPECT_EQ(Noted("TextHolder_B"), "b1") << "what the backup still holds was lost";
    EXPECT_EQ(Noted("TextHolder_C"), "none");
    Note("a3", "TextHolder_A");
    GetEngine().SetFocus(false);
    GetEngine().Shutdown();
    // Two save points have passed since, and the copies are neither doubled nor changed.
    EXPECT_THAT(SetAside(), testing::UnorderedElementsAreArray(kept));
    EXPECT_NE(Saved(Backup()), save) << "the damaged save became the backup";
    Launch();
    EXPECT_THAT(MenuErrors(), ElementsAre());
    Play("ButtonContinue");
    EXPECT_EQ(Noted("TextHolder_A"), "a3");
    GetEngine().Shutdown();
  }
}

TEST_F(Flow, EverySetAsideCopyKeepsItsOwnNameTheSameBytesOnceAndTheNewestFive) {
  PlayTwoSaves();
  const std::string title = LineOf("Tessavel");
  // Another build's save is set aside; so is the first save of that build's new game, and neither replaces the other.
  std::vector<std::string> kept;
  for (int other = 0; other < 7; ++other) {
    // The number makes the bytes differ in each round, such as Lamp_03 in the fourth, so each
    // round's save counts as a new copy.
    const std::string foreign = fmt::format("Lamp_{:02}^on\n", other) + title;
    Damage(foreign);
    // The second launch finds the same bytes again and must not set them aside twice.
    for (int launch = 0; launch < 2; ++launch) Launch();
    const std::vector<std::string> errors = MenuErrors();
    kept.push_back(foreign);
    // The sixth save pushes out Lamp_00 and the seventh Lamp_01, which leaves 02 to 06.
    if (kept.size() > 5) {
      kept.erase(kept.begin());
      EXPECT_THAT(errors,
                  testing::Contains(testing::MatchesRegex(
                      "Error: SaveFile.SetAside: .*TessavelAppPref.dat.aside-[0-9]+ is removed, as the oldest of "
                      "more than 5 set-aside copies")));
    }
    EXPECT_EQ(SetAside(), kept) << "after the other build's save " << other;
  }
}

TEST_F(Flow, NewGameSetsAsideEveryCopyThatItWasNotAskedToReplace) {
  PlayTwoSaves();
  const std::string ours = Saved(Backup());
  const std::string theirs = "Lamp_01^on\nTessavel^01/01/2026 00:00:00\n";
  struct Row {
    std::string name;
    std::string save;  ///< "-" for one that cannot be opened
    std::string backup;
  };
  for (const Row& row : {Row{"another build's save, our damaged backup", theirs, CutInto(ours, "TextHolder_Note", 30)},
                         Row{"a save that cannot be opened, another build's backup", "-", theirs}}) {
    for (const auto& entry : std::filesystem::directory_iterator(Params::BasePath())) std::filesystem::remove(entry);
    Damage(row.save == "-" ? ours : row.save);
    if (row.save == "-") std::filesystem::permissions(Params::DatPath(), std::filesystem::perms::none);
    std::ofstream(Backup(), std::ios::binary) << row.backup;
    {
      // The rights stay put off through the new game as well, since it too has to deal with a save
      // that it cannot open.
      const WithoutOverrides user;
      ASSERT_TRUE(user.Works());
      Launch();
      EXPECT_FALSE(IsShown("ButtonContinue")) << row.name;
      Tap("ButtonNewGame");
      // The question comes only if a title entry can be read from the save, so the row with the
      // closed file may go straight on.
      if (IsShown("PanelConfirmRestart")) Tap("PanelConfirmRestart");
      Wait(1);
    }
    EXPECT_EQ(GetScene().Name(), "GameScene") << row.name;
    EXPECT_THAT(SetAside(), testing::UnorderedElementsAre(row.save == "-" ? ours : row.save, row.backup)) << row.name;
    GetEngine().Shutdown();
  }
}

TEST_F(Flow, WhereNoBackupCanBeMadeTheSaveIsWrittenAllTheSame) {
  {
    // Where the file system refuses a second name, the backup is a copy.
    const NoLinks refused;
    PlayTwoSaves();
    EXPECT_FALSE(std::filesystem::equivalent(Params::DatPath(), Backup()));
    EXPECT_THAT(Saved(Backup()), HasSubstr("TextHolder_Note"));
    EXPECT_THAT(MenuErrors(), ElementsAre());
  }
  // Where a folder takes the backup's name, every save says so once, and takes effect.
  std::filesystem::remove(Backup());
  // A folder cannot be replaced by a file, so no backup can take this name. The failure is logged
  // as information, not as an error, because the save itself succeeds.
  std::filesystem::create_directory(Backup());
  Play("ButtonContinue");
  Note("kept");
  GetEngine().SetFocus(false);
  EXPECT_THAT(log.Infos(), testing::Contains(HasSubstr("SaveFile.Write: the save before is not kept: ")));
  EXPECT_THAT(MenuErrors(), ElementsAre());
  GetEngine().Shutdown();
  Launch();
  Play("ButtonContinue");
  EXPECT_EQ(Noted(), "kept");
}

TEST_F(Flow, ANameThatCannotBeUsedIsPassedOverAndAWholeBackupIsContinuedFrom) {
  PlayTwoSaves();
  // Folders at the names of set-aside copies, old and new, do not stop going back.
  std::filesystem::create_directory(Params::DatPath() + ".damaged");
  std::filesystem::create_directory(Params::DatPath() + ".aside-1");
  Damage("TextHolder_Note^junk\n");
  Launch();
  EXPECT_THAT(MenuErrors(), ElementsAre(HasSubstr("goes on from the one before")));
  // The folder named like a copy is not counted as one, and the damaged save found another name.
  EXPECT_THAT(SetAside(), ElementsAre("TextHolder_Note^junk\n"));
  Play("ButtonContinue");
  EXPECT_EQ(Noted(), "before");
  GetEngine().Shutdown();

  // A folder at the save's own name: the game goes on from the whole backup all the same.
  const std::string before = Saved(Backup());
  std::filesystem::remove(Params::DatPath());
  std::filesystem::create_directory(Params::DatPath());
  Launch();
  EXPECT_THAT(MenuErrors(), ElementsAre(AllOf(HasSubstr("goes on from the one before"), HasSubstr("Is a directory"))));
  Play("ButtonContinue");
  EXPECT_EQ(Noted(), "before");
  // Going on from the backup must leave it whole, as it is the only good copy while a folder
  // blocks the save's name.
  EXPECT_EQ(Saved(Backup()), before);
}

TEST_F(Flow, AKeyThatNothingKeepsIsDroppedOnce) {
  PlayTwoSavesOfThreeNotes();
  std::filesystem::remove(Backup());
  // A damaged key, owned by no element.
  std::string save = Saved();
  // The 13 characters are the key and its "^". The new key is as long, so the rest of the save
  // keeps its place.
  save.replace(save.find("TextHolder_A^"), 13, "TextHolder_Q^");
  Damage(save);
  Launch();
  EXPECT_THAT(MenuErrors(), ElementsAre(HasSubstr("goes on from what can be read of it")));
  Play("ButtonContinue");
  EXPECT_THAT(MenuErrors(), ElementsAre("Error: PersistentDataSortView.Start: the save held TextHolder_Q, which "
                                        "nothing in the game keeps, and it is dropped"));
  EXPECT_EQ(Noted("TextHolder_B"), "b1");
  GetEngine().Shutdown();
  EXPECT_THAT(Saved(), Not(HasSubstr("TextHolder_Q")));
  // Each round saves twice, so the save and the backup are both written anew. The dropped key must
  // not come back by way of either, nor be reported again.
  for (int launch = 0; launch < 2; ++launch) {
    Launch();
    EXPECT_THAT(MenuErrors(), ElementsAre());
    Play("ButtonContinue");
    GetEngine().SetFocus(false);
    GetEngine().Shutdown();
  }
  EXPECT_THAT(SetAside(), ElementsAre(save));
  EXPECT_THAT(Saved(Backup()), Not(HasSubstr("TextHolder_Q")));
}

TEST_F(Flow, ACopyOfTheReplacedGameThatAFailedEraseLeftNeverBecomesTheBackup) {
  PlayTwoSaves();
  // Begun long before the new game.
  std::string old = Saved();
  // "Tessavel^" takes 9 characters and the time after it 19, so only the time changes. It makes
  // this save belong to another game than the one begun next.
  old.replace(old.find("Tessavel^") + 9, 19, "01/01/2026 00:00:00");
  Tap("ButtonNewGame");
  Play("PanelConfirmRestart");
  // What an erase that failed for want of space leaves at the save's name.
  disk::Replace(Params::DatPath(), old);
  Note("new");
  GetEngine().SetFocus(false);
  // The file that this write replaced was from another game, so it was set aside and did not
  // become the backup.
  EXPECT_FALSE(std::filesystem::exists(Backup()));
  EXPECT_THAT(SetAside(), ElementsAre(old));
  // That save, losing its title line, must not lead back to the old game. The process is killed.
  std::string save = Saved();
  // The whole title line goes, line feed included, so that no empty line is left to count as
  // damage of its own.
  save.erase(save.find("Tessavel^"), save.find('\n', save.find("Tessavel^")) + 1 - save.find("Tessavel^"));
  Damage(save);
  Launch();
  EXPECT_THAT(MenuErrors(), ElementsAre(HasSubstr("goes on from what can be read of it")));
  Play("ButtonContinue");
  EXPECT_EQ(Noted(), "new");
}

TEST_F(Flow, TheTitleAndTheLinkComeFromTheBuild) {
  // The version must be set before the scene opens, since the title is read right after that.
  outside.device.version = "2.5";
  GetEngine().OpenScene("Ending");
  EXPECT_EQ(Get<engine::Label>("Title").Text(), "- Title: Tessavel Ver. 2.5\n- Author: " + Params::Author + "\n");
  Get<ButtonLink>("Link").OnClick();
  // Exactly one address is opened and it is not empty; which one it is stays open here.
  EXPECT_THAT(outside.device.opened_urls, ElementsAre(Not(testing::IsEmpty())));
}

}  // namespace
}  // namespace tessavel::test
