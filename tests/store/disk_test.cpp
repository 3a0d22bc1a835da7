#include "store/disk.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <filesystem>

#include "store/file.h"
#include "support/results.h"
#include "support/space_limit.h"
#include "support/store.h"
#include "support/without_overrides.h"

namespace tessavel::test {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::StartsWith;

class Disk : public testing::Test {
 protected:
  /// What the file, its .bak and its .damaged hold; "-" for one that is not there.
  std::vector<std::string> Copies() const {
    std::vector<std::string> copies;
    for (const std::string& path : {file, disk::BackupPath(file), disk::DamagedPath(file)}) {
      copies.push_back(fs::exists(path) ? disk::Read(path) : "-");
    }
    return copies;
  }

  TempFolder folder;
  const std::string file = folder / "save.dat";
};

using Kept = std::vector<std::string>;

TEST_F(Disk, EachWriteKeepsTheFileThatItReplacesButNeverTheDamagedOne) {
  disk::Replace(file, "1");
  EXPECT_EQ(Copies(), (Kept{"1", "-", "-"}));
  disk::Replace(file, "2");
  EXPECT_EQ(Copies(), (Kept{"2", "1", "-"}));
  EXPECT_EQ(fs::status(disk::BackupPath(file)).permissions(), fs::perms::owner_read | fs::perms::owner_write);

  disk::KeepDamaged(file);
  EXPECT_EQ(Copies(), (Kept{"2", "1", "2"}));
  disk::Replace(file, "3");
  EXPECT_EQ(Copies(), (Kept{"3", "1", "2"})) << "the damaged file became the backup";
  disk::Replace(file, "4");
  EXPECT_EQ(Copies(), (Kept{"4", "3", "2"}));

  // Going back keeps the file as damaged, in place of the older one, and the backup stays the one before.
  disk::GoBack(file);
  EXPECT_EQ(Copies(), (Kept{"3", "3", "4"}));
  disk::Replace(file, "5");
  EXPECT_EQ(Copies(), (Kept{"5", "3", "4"}));
  fs::remove(file);
  disk::GoBack(file);
  EXPECT_EQ(Copies(), (Kept{"3", "3", "4"}));

  // A new start leaves nothing to go back to, and keeps no backup of what it replaced.
  disk::ReplaceAfresh(file, "");
  EXPECT_EQ(Copies(), (Kept{"", "-", "4"}));
  disk::Replace(file, "6");
  EXPECT_EQ(Copies(), (Kept{"6", "", "4"}));
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 3) << "a temporary was left";
}

TEST_F(Disk, OnlyARegularFileIsKept) {
  fs::create_symlink(folder / "elsewhere", file);
  disk::Replace(folder / "elsewhere", "theirs");
  disk::KeepDamaged(file);
  disk::Replace(file, "mine");
  EXPECT_EQ(Copies(), (Kept{"mine", "-", "-"}));
  EXPECT_EQ(disk::Read(folder / "elsewhere"), "theirs");
}

TEST_F(Disk, AppendWritesOnlyThroughARegularFileOfItsOwnAndUndoesAFailedWrite) {
  disk::Append(file, "a");
  disk::Append(file, "b");
  EXPECT_EQ(disk::Read(file), "ab");
  EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);

  const std::string link = folder / "link";
  fs::create_symlink(file, link);
  EXPECT_THROW(disk::Append(link, "c"), std::system_error);
  ASSERT_EQ(mkfifo((folder / "fifo").c_str(), 0600), 0);
  EXPECT_THROW(disk::Append(folder / "fifo", "c"), std::system_error);  // at once, with no reader
  {
    const SpaceLimit full(3);
    EXPECT_THROW(disk::Append(file, "cdef"), std::system_error);
  }
  EXPECT_EQ(disk::Read(file), "ab");
}

TEST_F(Disk, AWriteWhoseFolderCannotBeFlushedTookEffectAndSaysSo) {
  disk::Replace(file, "old");
  const auto failing = [](int) {
    errno = EIO;
    return -1;
  };
  EXPECT_THROW(disk::detail::Replace(file, "new", failing), disk::FlushFailed);
  EXPECT_EQ(Copies(), (Kept{"new", "old", "-"}));
}

TEST_F(Disk, AFolderThatCannotBeWrittenLeavesEveryCopyAsItWas) {
  disk::Replace(file, "1");
  disk::Replace(file, "2");
  fs::permissions(folder.Path(), fs::perms::owner_read | fs::perms::owner_exec);
  {
    const WithoutOverrides user;
    ASSERT_TRUE(user.Works());
    EXPECT_THROW(disk::Replace(file, "3"), std::system_error);
    EXPECT_THROW(disk::ReplaceAfresh(file, ""), std::system_error);
    EXPECT_THROW(disk::KeepDamaged(file), std::system_error);
    EXPECT_THROW(disk::GoBack(file), std::system_error);
  }
  fs::permissions(folder.Path(), fs::perms::owner_all);
  EXPECT_EQ(Copies(), (Kept{"2", "1", "-"}));
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 2);
}

/// A file whose path is as long as a path can be, less `spare` characters.
std::string LongPath(const TempFolder& folder, std::size_t spare) {
  std::string path = folder.Path();
  while (path.size() + 1 + 200 + spare < PATH_MAX - 1) path += "/" + std::string(200, 'd');
  fs::create_directories(path);
  path += "/" + std::string(PATH_MAX - 1 - spare - path.size() - 1, 'f');
  return path;
}

TEST_F(Disk, AFileOfTheLongestPathIsWrittenWithItsCopies) {
  for (const std::size_t spare : {0, 20}) {
    const std::string path = LongPath(folder, spare);
    ASSERT_EQ(path.size(), PATH_MAX - 1 - spare);
    disk::Replace(path, "1");
    disk::Replace(path, "2");
    EXPECT_EQ(disk::Read(path), "2");
    // The backup's own path is too long to be named from the root.
    const fs::path working = fs::current_path();
    fs::current_path(fs::path(path).parent_path());
    EXPECT_EQ(disk::Read(disk::BackupPath(fs::path(path).filename())), "1");
    fs::current_path(working);
    fs::remove_all(folder / std::string(200, 'd'));
  }
}

TEST_F(Disk, AFailureGivesItsReasonBeforeTheLongestPath) {
  const std::string path = LongPath(folder, 0);
  fs::create_directory(path);
  const auto written = FileMd::WriteAllText(PathMd::Path(path), "x");
  EXPECT_THAT(Outcome(written), StartsWith("Exception: FileMd.WriteAllText: Is a directory: /"));
}

}  // namespace
}  // namespace tessavel::test
