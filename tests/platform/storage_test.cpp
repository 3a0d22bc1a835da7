/*
 * Tests the data folder, the preferences and the file functions beneath them against real files in
 * a temporary folder. Much of it plants something unusable where a file should be, or makes a save
 * fail, and then checks that reading ends, that defaults apply and that the next save works.
 * Starts of the game and competing writers run in forked children, so that a hang, a crash or a
 * peak of memory stays apart from the test. These children leave through _exit and report by a
 * pipe or by their exit status.
 */
#include <gmock/gmock.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <random>

#include "engine/log.h"
#include "platform/data_folder.h"
#include "platform/preferences.h"
#include "playtest/session.h"
#include "store/disk.h"
#include "store/path.h"
#include "support/space_limit.h"

namespace tessavel::platform {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

/// What a data folder may hold where a file should be.
enum class Odd { Fifo, LinkToZeros, Folder, Junk };

void Plant(Odd odd, const fs::path& path) {
  switch (odd) {
    // Opening a FIFO for reading normally waits for a writer, and here none ever comes.
    case Odd::Fifo: ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); break;
    // The link leads to a device that never ends, so reading it to the end would not finish.
    case Odd::LinkToZeros: fs::create_symlink("/dev/zero", path); break;
    case Odd::Folder: fs::create_directory(path); break;
    // A regular file, so only its size can get it refused by Read. The fixed seed gives the same
    // bytes in each run.
    case Odd::Junk: {
      std::mt19937 random(7);
      std::string junk(20'000'000, ' ');
      for (char& byte : junk) byte = static_cast<char>(random());
      std::ofstream(path, std::ios::binary) << junk;
      break;
    }
  }
}

constexpr Odd AllOdd[] = {Odd::Fifo, Odd::LinkToZeros, Odd::Folder, Odd::Junk};

/// The names in a folder.
std::vector<std::string> Names(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
  return names;
}

class Storage : public testing::Test {
 protected:
  playtest::TemporaryFolder temporary_;
  const std::filesystem::path folder_ = temporary_.Path();
  const std::string file_ = folder_ / "preferences.json";
};

TEST_F(Storage, TheDataFolderHasAPathThatTheStoreAcceptsWhateverItIsCalled) {
  for (const char* home : {"plain", "with blank", "Zoë", "c++", "it's (mine)"}) {
    const std::filesystem::path real = folder_ / home / ".local/share/Tessavel";
    const DataFolder data(real);
    const auto path = PathMd::CreateWithSpace(data.PlainPath() + "/Save.dat");
    ASSERT_TRUE(path.IsOk()) << home;
    // Written by the plain path and read by the real one, which shows that both lead to the same
    // folder.
    disk::Replace(data.PlainPath() + "/Save.dat", home);
    EXPECT_EQ(disk::Read(real / "Save.dat"), home);
  }
}

TEST_F(Storage, TheDataFolderThatItMakesIsForTheUserAlone) {
  const fs::path working = fs::current_path();
  fs::current_path(folder_);
  // The second path is relative and has no parent, so the working folder is moved into the
  // temporary one for it and put back afterwards.
  for (const fs::path& made : {folder_ / "share/Tessavel", fs::path("Tessavel")}) {
    const DataFolder data(made);
    EXPECT_EQ(fs::status(made).permissions(), fs::perms::owner_all) << made;
  }
  fs::current_path(working);
}

TEST_F(Storage, TheUserDataPathHonoursOnlyAnAbsoluteXdgDataHome) {
  setenv("HOME", "/home/player", 1);
  setenv("XDG_DATA_HOME", "/data", 1);
  EXPECT_EQ(UserDataPath("Game"), "/data/Game");
  // Both values fall back to the path under HOME.
  for (const char* unusable : {"", "relative"}) {
    setenv("XDG_DATA_HOME", unusable, 1);
    EXPECT_EQ(UserDataPath("Game"), "/home/player/.local/share/Game");
  }
}

TEST_F(Storage, PreferencesComeBackWithTheirTypes) {
  FilePreferences written(file_);
  written.Set("BGM", 0.1f);
  // A whole number kept as a float must not come back as an integer, which the comparison of
  // values below would notice.
  written.Set("SFX", 1.0f);
  written.Set("count", -3);
  written.Set("name", "Zoë \"Z\"\n");
  written.Save();
  EXPECT_EQ(FilePreferences(file_).values, written.values);

  written.DeleteAll();
  written.Save();
  EXPECT_FALSE(FilePreferences(file_).HasKey("BGM"));
}

TEST_F(Storage, DamagedPreferencesMeanTheDefaultsAndCanBeSavedOver) {
  // Among these, 1e300 is too large for a float, 99999999999 is too large for a 32-bit integer,
  // and 100000 open brackets would exhaust the stack of a parser that calls itself for each level.
  for (const std::string& damaged :
       std::vector<std::string>{"", R"({"BGM": 0.2, "SF)", "[0.2]", "\xff\xfe", R"({"BGM": 1e300})",
                                R"({"BGM": 99999999999})", R"({"BGM": {}})", std::string(100000, '[')}) {
    disk::Replace(file_, damaged);
    FilePreferences preferences(file_);
    EXPECT_FALSE(preferences.HasKey("BGM")) << damaged.substr(0, 30);
    preferences.Set("BGM", 0.25f);
    preferences.Save();
    EXPECT_EQ(FilePreferences(file_).GetFloat("BGM"), 0.25f);
  }
}

TEST_F(Storage, AFailedSaveOfPreferencesIsLoggedKeepsTheOldFileAndIsTriedAgain) {
  FilePreferences preferences(file_);
  preferences.Set("BGM", 0.25f);
  preferences.Save();

  const engine::LogCapture log;
  {
    // The limit lasts until the end of this block, so the reads and the second save after it have
    // space again.
    const test::SpaceLimit full(0);
    preferences.Set("BGM", 0.75f);
    preferences.Save();
  }
  EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("Cannot save the preferences")));
  EXPECT_EQ(FilePreferences(file_).GetFloat("BGM"), 0.25f);

  // Nothing has been set since the failed save, so that failure must have left the change marked
  // as unsaved.
  preferences.Save();
  EXPECT_EQ(FilePreferences(file_).GetFloat("BGM"), 0.75f);
}

TEST_F(Storage, OnlyARegularFileOfSaneSizeIsRead) {
  for (const Odd odd : AllOdd) {
    const fs::path path = folder_ / fmt::format("odd{}.dat", static_cast<int>(odd));
    Plant(odd, path);
    EXPECT_THROW(disk::Read(path), std::system_error) << static_cast<int>(odd);
  }
  // The limit itself is still allowed and one byte more is not. A link is followed as long as it
  // leads to a regular file, so the link to zeros above is refused for its target.
  const std::string most(disk::MaxReadSize, 'x');
  disk::Replace(file_, most);
  fs::create_symlink(file_, folder_ / "link");
  EXPECT_EQ(disk::Read(folder_ / "link"), most);
  disk::Replace(file_, most + 'x');
  EXPECT_THROW(disk::Read(file_), std::system_error);
}

TEST_F(Storage, OddPreferencesMeanTheDefaultsAndASaveReplacesThemWhereItCan) {
  for (const Odd odd : AllOdd) {
    Plant(odd, file_);
    FilePreferences preferences(file_);
    EXPECT_FALSE(preferences.HasKey("BGM"));
    preferences.Set("BGM", 0.5f);
    const engine::LogCapture log;
    preferences.Save();
    // A file cannot be renamed over a folder, so this is the one case in which the save fails and
    // is logged.
    if (odd == Odd::Folder) {
      EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("Cannot save the preferences")));
    } else {
      EXPECT_THAT(log.Errors(), ElementsAre());
      EXPECT_EQ(FilePreferences(file_).GetFloat("BGM"), 0.5f);
    }
    // The preferences keep no copy of what they replace.
    EXPECT_THAT(Names(folder_), ElementsAre("preferences.json"));
    // Clears the place for the next one, since making a FIFO or a link fails where something
    // already exists. A folder is among them, hence remove_all.
    fs::remove_all(file_);
  }
}

/// A start of the game in a child process, as far as a few moves into a new game.
struct Start {
  /// From the fork to the menu. The child is killed if it takes longer than `patience`.
  Clock::duration menu{};
  long peak_kilobytes = 0;
  /// Empty if all went well.
  std::string fault;
};

// Forks and plays the opening of the game in the child. The child writes "m" to the pipe once the
// menu is up, and the text of an exception if one is thrown. The parent times the arrival of the
// first output, reads until the pipe closes, and then collects the exit status and the use of
// memory.
Start StartInChild(const fs::path& data, Clock::duration patience) {
  int pipe_ends[2];
  if (pipe(pipe_ends) != 0) return {.fault = "no pipe"};
  const auto begun = Clock::now();
  const pid_t child = fork();
  if (child == 0) {
    close(pipe_ends[0]);
    const auto say = [&](std::string_view text) {
      if (write(pipe_ends[1], text.data(), text.size()) < 0) _exit(2);
    };
    try {
      playtest::Session session({.data = data});
      session.Wait(0.2f);
      // One error line is allowed at the menu, as the planted file may be reported.
      const auto errors = std::ranges::count_if(session.TakeLog(), &engine::LogLine::IsError);
      if (session.Scene().Name() != "MainMenu" || !session.Find("ButtonNewGame")) throw std::runtime_error("no menu");
      say("m");
      if (errors > 1) throw std::runtime_error(fmt::format("{} error lines at the menu", errors));
      session.Tap("ButtonNewGame");
      session.Wait(2);
      if (session.Scene().Name() != "GameScene") throw std::runtime_error("no game");
      session.Press("Button_Right");
      session.Press("Button_Right");
      session.Quit();
      // A save in place of which a folder stands cannot be written, and says so.
      for (const engine::LogLine& line : session.TakeLog()) {
        if (line.IsError() && line.text.find("Exception: FileMd.") != 0) throw std::runtime_error(line.text);
      }
    } catch (const std::exception& error) {
      say(error.what());
      // Leaves without returning into the test framework, of which the child holds a copy.
      _exit(1);
    }
    _exit(0);
  }
  // The read below ends only when no writer is left, so the parent has to give up its own copy of
  // this end.
  close(pipe_ends[1]);
  Start start;
  pollfd menu{pipe_ends[0], POLLIN, 0};
  const bool in_time =
      poll(&menu, 1, static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(patience).count())) == 1;
  start.menu = Clock::now() - begun;
  // Has to come before the read, which would otherwise wait for as long as the child hangs.
  if (!in_time) kill(child, SIGKILL);
  std::string said;
  char buffer[1024];
  for (ssize_t count; (count = read(pipe_ends[0], buffer, sizeof buffer)) > 0;) said.append(buffer, count);
  close(pipe_ends[0]);
  int status = 0;
  rusage usage{};
  // Collects the child and reports the usage of this child alone. Linux gives ru_maxrss in
  // kilobytes.
  wait4(child, &status, 0, &usage);
  start.peak_kilobytes = usage.ru_maxrss;
  if (!in_time) {
    start.fault = "no menu in time";
  } else if (!said.starts_with('m')) {
    start.fault = said;
  } else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    // Drops the "m" in front of the message. A child that reached the menu, threw "no game" and
    // left with 1 gives "no game (status 256)".
    start.fault = said.substr(1) + fmt::format(" (status {})", status);
  }
  return start;
}

TEST_F(Storage, AnOddSaveOrPreferenceFileLetsTheMenuComeAtOnceAndANewGameStart) {
  // An ordinary start sets the measure for the odd ones. If its menu takes 2 seconds, theirs may
  // take 50, and their peak memory may be higher by 50,000 kilobytes.
  const Start usual = StartInChild(folder_ / "usual", std::chrono::minutes(1));
  ASSERT_EQ(usual.fault, "");
  for (const char* name : {"TessavelAppPref.dat", "preferences.json"}) {
    for (const Odd odd : AllOdd) {
      const fs::path data = folder_ / fmt::format("{}-{}", name, static_cast<int>(odd));
      fs::create_directory(data);
      Plant(odd, data / name);
      // Only a hang is caught here; how fast the menu comes is measured by the benchmark.
      const Start start = StartInChild(data, usual.menu * 10 + std::chrono::seconds(30));
      EXPECT_EQ(start.fault, "") << name << " " << static_cast<int>(odd);
      EXPECT_LT(start.peak_kilobytes, usual.peak_kilobytes + 50'000) << name << " " << static_cast<int>(odd);
    }
  }
}

/// The bytes of one whole version of a file: it names its writer and number, and is long enough to be written in parts.
std::string Version(int writer, int number) {
  const std::string head = fmt::format("{} {}\n", writer, number);
  // The same head stands at both ends and the letter between them depends on writer and number:
  // version 1, 2 is filled with "d". A mixture of two versions therefore differs from both.
  return head + std::string(200'000, static_cast<char>('a' + (writer + number) % 26)) + head;
}

// Takes writer and number from the head, builds that version again and compares every byte, so a
// file that is cut short, empty or mixed fails.
bool IsWhole(const std::string& bytes) {
  int writer = -1;
  int number = -1;
  return std::sscanf(bytes.c_str(), "%d %d", &writer, &number) == 2 && bytes == Version(writer, number);
}

TEST_F(Storage, WritersOnOneFileLeaveOneWholeVersionAtEveryMomentAndNoLitter) {
  constexpr int Writers = 4;
  constexpr int Writes = 200;
  // The parent may read before any child has written, and has to find a whole version then too.
  disk::Replace(file_, Version(0, 0));
  std::vector<pid_t> children;
  for (int writer = 1; writer <= Writers; ++writer) {
    // The parent notes the child and goes on with the loop. The child falls through to its writes
    // and ends at the _exit, so it never forks children of its own.
    if (const pid_t child = fork(); child != 0) {
      children.push_back(child);
      continue;
    }
    try {
      for (int number = 1; number <= Writes; ++number) disk::Replace(file_, Version(writer, number));
    } catch (const std::exception& error) {
      fmt::print(stderr, "{}\n", error.what());
      _exit(1);
    }
    _exit(0);
  }
  int reads = 0;
  std::string torn;
  for (auto running = children.size(); running > 0;) {
    // Reads without a pause while the writers run. Any failed read counts as torn, because the
    // name must lead to a whole file even while it is being replaced. The first finding is kept.
    try {
      const std::string bytes = disk::Read(file_);
      if (!IsWhole(bytes) && torn.empty()) torn = fmt::format("{} bytes: {}", bytes.size(), bytes.substr(0, 20));
    } catch (const std::system_error& error) {
      if (torn.empty()) torn = error.what();
    }
    ++reads;
    for (pid_t& child : children) {
      int status = 0;
      // A collected child is marked with 0 and passed over, because waitpid would take 0 to mean
      // any child of the process group. With WNOHANG it returns 0 for a child that is still
      // running.
      if (child == 0 || waitpid(child, &status, WNOHANG) == 0) continue;
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a writer failed";
      child = 0;
      --running;
    }
  }
  EXPECT_EQ(torn, "") << "after " << reads << " reads";
  // The last rename of all is the last write of the writer that ended last.
  const std::string left = disk::Read(file_);
  int number = 0;
  // The file must hold the final write of some writer; which of them it is depends on timing.
  EXPECT_TRUE(IsWhole(left) && std::sscanf(left.c_str(), "%*d %d", &number) == 1 && number == Writes)
      << left.substr(0, 20);
  EXPECT_THAT(Names(folder_), ElementsAre("preferences.json"));
}

TEST_F(Storage, ALinkPlantedAtATemporaryNameIsNeverWrittenThrough) {
  const fs::path victim = folder_ / "victim";
  disk::Replace(victim, "mine");
  // The names for numbers 1 and 2 are taken, one by a hard link and one by a symbolic link to the
  // same file. Opening either of them for writing would change the victim.
  fs::create_hard_link(victim, disk::detail::TemporaryPath(file_, 1));
  fs::create_symlink(victim, disk::detail::TemporaryPath(file_, 2));
  std::uint64_t next = 0;
  // The numbers come from this counter, so Replace tries 1 and 2, finds them taken and succeeds
  // with 3.
  disk::detail::Replace(file_, "new", [&] { return ++next; });
  EXPECT_EQ(next, 3u);
  EXPECT_EQ(disk::Read(file_), "new");
  EXPECT_EQ(disk::Read(victim), "mine");
  EXPECT_EQ(fs::status(file_).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(Storage, TemporariesOfTheFileThatAreOverAMinuteOldAreRemoved) {
  // Makes a file of the given age and returns its bare name, for the comparison with the folder's
  // contents.
  const auto plant = [&](const std::string& path, std::chrono::seconds age) {
    disk::Replace(path, "left");
    fs::last_write_time(path, fs::file_time_type::clock::now() - age);
    return fs::path(path).filename().string();
  };
  const std::string file = file_;
  // Just over the limit of a minute. The next one stays 10 seconds under it, so that a slow run
  // does not push it over.
  plant(disk::detail::TemporaryPath(file, 7), std::chrono::seconds(61));
  const auto fresh = plant(disk::detail::TemporaryPath(file, 8), std::chrono::seconds(50));
  // Old enough, but it belongs to another file, and replacing this one must not touch it.
  const auto other = plant(disk::detail::TemporaryPath(folder_ / "other.json", 9), std::chrono::minutes(5));
  // The one fixed temporary of earlier builds is as stale.
  plant(file + ".tmp", std::chrono::minutes(5));
  // Ends like a temporary but has neither form of name, so it stays however old it is.
  const auto unlike = plant(file + ".x.tmp", std::chrono::minutes(5));
  disk::Replace(file, "new");
  EXPECT_THAT(Names(folder_), UnorderedElementsAre("preferences.json", fresh, other, unlike));
}

}  // namespace
}  // namespace tessavel::platform
