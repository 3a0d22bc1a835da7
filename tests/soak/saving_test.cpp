// A save that is cut off, by a kill or by a full disk, leaves a whole file.

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <csignal>
#include <thread>

#include "game/flow/save_file.h"
#include "soak/cases.h"
#include "soak/moments.h"
#include "store/cache.h"
#include "store/data.h"
#include "store/disk.h"
#include "store/file.h"
#include "store/texts.h"
#include "support/play/navigator.h"
#include "support/play/solver.h"
#include "support/results.h"
#include "support/space_limit.h"

namespace tessavel::test {
namespace {

/// Writes the saves in turn, round and round, and sends a byte as it begins each.
[[noreturn]] void SaveForEver(const std::vector<const std::string*>& saves, const std::string& path, int progress) {
  const SaveFile::PathOp file = ResultMd::ToOption(PathMd::CreateWithSpace(path));
  for (std::size_t begun = 0;; ++begun) {
    const Lines lines = StringMd::Split(*saves[begun % saves.size()], "\n");
    if (CacheMd::WriteAllLines(DataMd::Separator, lines).IsError() || write(progress, "s", 1) != 1) _exit(1);
    SaveFile::Write(file);
  }
}

/// Kills a process that is saving, and gives the number of saves that it had begun.
std::size_t KillWhileSaving(const std::vector<const std::string*>& saves, const std::string& path,
                            std::mt19937& random) {
  int pipe_ends[2];
  Require(pipe(pipe_ends) == 0, "no pipe");
  const pid_t child = fork();
  Require(child >= 0, "no child process");
  if (child == 0) SaveForEver(saves, path, pipe_ends[1]);
  close(pipe_ends[1]);

  std::size_t begun = 0;
  const auto await_save = [&] {
    char byte;
    return read(pipe_ends[0], &byte, 1) == 1 && ++begun;
  };
  // The first save tells how long one takes; the kill falls anywhere in the second.
  await_save();
  const auto start = std::chrono::steady_clock::now();
  await_save();
  std::this_thread::sleep_for((std::chrono::steady_clock::now() - start) * Below(1000, random) / 1000);
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  while (await_save()) {
  }
  close(pipe_ends[0]);
  Require(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL, "the saving process ended by itself");
  return begun;
}

TEST(Soak, AKillWhileSavingLeavesTheOldFileOrTheNew) {
  const std::vector<Moment>& moments = Moments();
  const Figures figures = RunCases({1000, 100}, [&](int number, std::mt19937& random) {
    // The saves of a game follow each other, as they do in play.
    std::vector<std::size_t> picked(8);
    for (std::size_t& moment : picked) moment = Below(moments.size(), random);
    std::ranges::sort(picked);
    std::vector<const std::string*> saves;
    for (const std::size_t moment : picked) saves.push_back(&moments[moment].save);
    const SavedGame game(*saves.front());
    const std::string path = SavePath(game.Path());

    // The file after the write that began as `write`, counted from 0; before the first, the file of the game.
    const auto written = [&](std::size_t write) { return *saves[write == 0 ? 0 : (write - 1) % saves.size()]; };
    const std::size_t begun = KillWhileSaving(saves, path, random);
    const std::string left = disk::Read(path);
    const bool is_new = left == written(begun), is_old = left == written(begun - 1);
    Require(is_new || is_old, "the file is neither the old one nor the new one");
    Tally(is_new ? "kills left the new file" : "kills left the old file");
    // The .bak is the save before the one left, or that one itself where the kill fell after the old file was linked
    // as the .bak and before the new one took its name. Two saves in turn may be alike.
    const std::string backup = disk::BackupPath(path), kept = disk::Read(backup);
    const bool between_renames = std::filesystem::equivalent(path, backup);
    Require((is_new && kept == written(begun - 1)) || (is_old && kept == written(begun - (between_renames ? 1 : 2))),
            "the backup is not the save before");
    if (between_renames) Tally("kills fell between the two renames");
    const bool mid_write = std::distance(std::filesystem::directory_iterator(game.Path()), {}) > 2 || between_renames;
    if (mid_write) Tally("kills fell while a file was being written");

    // What a kill leaves lying about must not hinder the next run.
    if (!mid_write || number % 50 != 0) return;
    Session session({.data = game.Path()});
    Continue(session);
    Win(session);
  });
  figures.RequireAtLeast("kills left the new file", 1);
  figures.RequireAtLeast("kills left the old file", 1);
}

/// A copy of the game in a child process, which continues the game on the folder and loses focus that many times.
pid_t StartCopy(const std::filesystem::path& folder, int blurs) {
  const pid_t child = fork();
  Require(child >= 0, "no child process");
  if (child != 0) return child;
  try {
    Session session({.data = folder});
    Continue(session);
    for (int blur = 0; blur < blurs; ++blur) session.Blur();
    session.Quit();
    RequireNoErrors(session);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    _exit(1);
  }
  _exit(0);
}

TEST(Soak, TwoCopiesOnOneFolderNeverLeaveAnUnreadableSave) {
  const std::vector<Moment>& moments = Moments();
  RunCases({4, 1}, [&](int, std::mt19937& random) {
    const SavedGame game(AnyOf(moments, random).save);
    const std::string path = SavePath(game.Path());
    const SaveFile::PathOp file = ResultMd::ToOption(PathMd::CreateWithSpace(path));
    std::vector<pid_t> copies{StartCopy(game.Path(), 1000), StartCopy(game.Path(), 1000)};
    int reads = 0;
    for (std::size_t running = copies.size(); running > 0; ++reads) {
      const auto entries = FileMd::ReadAllKeyVals(DataMd::Separator, file.SomeValue());
      Require(entries.IsOk() && entries.ResultValue().contains("Tessavel"),
              "a read of the save found " + (entries.IsOk() ? std::string("no game") : Outcome(entries)));
      for (pid_t& copy : copies) {
        int status = 0;
        if (copy == 0 || waitpid(copy, &status, WNOHANG) == 0) continue;
        Require(WIFEXITED(status) && WEXITSTATUS(status) == 0, "a copy of the game failed");
        copy = 0;
        --running;
      }
    }
    Tally("reads while two copies saved", reads);
    for (const auto& entry : std::filesystem::directory_iterator(game.Path())) {
      Require(!entry.path().filename().string().ends_with(".tmp"), "a temporary was left: " + entry.path().string());
    }
  });
}

TEST(Soak, AWriteWithoutSpaceKeepsTheOldFileAndIsLogged) {
  const std::vector<Moment>& moments = Moments();
  RunCases({24, 2}, [&](int number, std::mt19937& random) {
    const std::string& save = AnyOf(moments, random).save;
    const SavedGame game(save);
    Session session({.data = game.Path()});
    Continue(session);
    session.Press(ZoomTarget() ? "Button_Home" : "Button_Right");
    const Layout layout = TakeLayout(session);
    RequireNoErrors(session);
    {
      const SpaceLimit limit(number == 0 ? 0 : Below(StoreText().size(), random));
      session.Press("ButtonMenu_01");
    }
    const std::string path = SavePath(game.Path());
    Require(disk::Read(path) == save, "the old file was not kept");
    const auto names_file = [&](const engine::LogLine& line) {
      return line.IsError() && line.text.find(path) != path.npos;
    };
    Require(std::ranges::any_of(session.TakeLog(), names_file), "no error line names the file");

    // The progress lives on in memory, and reaches the disk once there is room.
    Continue(session);
    RequireLayout(session, layout);
    session.Restart();
    Continue(session);
    RequireLayout(session, layout);
    RequireNoErrors(session);
  });
}

}  // namespace
}  // namespace tessavel::test
