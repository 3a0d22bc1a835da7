/*
 * Checks how files are replaced, backed up, set aside and appended to, and what is left on disk
 * when a step fails. Replace writes the file, KeepAsBackup keeps its present state under one
 * backup name, and SetAside gathers numbered copies up to a limit. Tests compare the bytes under
 * each name and count the names in the folder, so a leftover temporary is noticed. Several run
 * twice, with hard links allowed and refused, because the copies are made differently in each
 * case.
 */
#include "store/disk.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <filesystem>
#include <optional>

#include "no_links.h"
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
  /// What the file and its backup hold; "-" for one that is not there.
  std::vector<std::string> Copies() const {
    std::vector<std::string> copies;
    for (const std::string& path : {file, disk::BackupPath(file)}) copies.push_back(Holds(path));
    return copies;
  }

  /// What each set-aside copy holds, oldest first.
  std::vector<std::string> SetAside() const {
    std::vector<std::string> copies;
    for (const std::string& path : disk::SetAsidePaths(file)) copies.push_back(disk::Read(path));
    return copies;
  }

  // A symbolic link that leads nowhere counts as not there, because exists follows links.
  static std::string Holds(const std::string& path) { return fs::exists(path) ? disk::Read(path) : "-"; }
  // Compares the files behind the names, not their bytes: two hard links are one file, two equal
  // copies are not.
  static bool AreOneFile(const std::string& one, const std::string& other) { return fs::equivalent(one, other); }
  std::size_t Names() const { return std::distance(fs::directory_iterator(folder.Path()), {}); }

  TempFolder folder;
  const std::string file = folder / "save.dat";
};

using Kept = std::vector<std::string>;

TEST_F(Disk, TheBackupIsTheFileAsItWasWhenItWasKeptAndANewStartRemovesIt) {
  for (const bool links : {true, false}) {
    // Links are refused for as long as this holds a value, which is until the end of the pass.
    std::optional<NoLinks> refused;
    if (!links) refused.emplace();
    disk::Replace(file, "1");
    EXPECT_EQ(Copies(), (Kept{"1", "-"})) << "a write keeps no backup by itself";
    disk::KeepAsBackup(file);
    EXPECT_EQ(AreOneFile(file, disk::BackupPath(file)), links) << "a second name where one can be made, else a copy";
    disk::Replace(file, "2");
    // Where the backup is a second name of the same file, this holds only because Replace puts a
    // new file under the name. Writing into the old one would change the backup to "2" as well.
    EXPECT_EQ(Copies(), (Kept{"2", "1"}));
    EXPECT_EQ(fs::status(disk::BackupPath(file)).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    disk::KeepAsBackup(file);
    disk::Replace(file, "3");
    // Keeping a backup again replaces the earlier one, so "1" is gone.
    EXPECT_EQ(Copies(), (Kept{"3", "2"}));

    disk::ReplaceAfresh(file, "");
    EXPECT_EQ(Copies(), (Kept{"", "-"}));
    EXPECT_EQ(Names(), 1) << "a temporary was left";
    // The next pass expects to start with neither a file nor a backup.
    fs::remove(file);
  }
  // Without this, the pass with links refused could go through on links and never try the copying.
  EXPECT_GT(NoLinks::Refused(), 0) << "no link was refused, so no copy was made";
}

TEST_F(Disk, AWriteNeedsNoBackupWhereNoneCanBeMade) {
  // A folder under the backup's name stands in the way of every backup.
  fs::create_directory(disk::BackupPath(file));
  disk::Replace(file, "1");
  EXPECT_THROW(disk::KeepAsBackup(file), std::system_error);
  disk::Replace(file, "2");
  EXPECT_EQ(disk::Read(file), "2");
  EXPECT_TRUE(fs::is_directory(disk::BackupPath(file)));
  // The two names are the file and the folder that blocks its backup.
  EXPECT_EQ(Names(), 2) << "a temporary was left";
}

TEST_F(Disk, EachSetAsideCopyKeepsItsOwnNameOnceAndTheNewestFew) {
  for (const bool links : {true, false}) {
    std::optional<NoLinks> refused;
    if (!links) refused.emplace();
    // A name that something else holds is no copy, and stays as it is.
    fs::create_directory(file + ".aside-1");
    // With number 1 taken by the folder, "a" is kept as number 2 and "b" as number 3.
    for (const std::string bytes : {"a", "b"}) {
      disk::Replace(file, bytes);
      // The first path is what to keep, the second is the file whose name the copies carry, and
      // the number is the most copies to hold.
      const disk::SetAsideCopy kept = disk::SetAside(file, file, 3);
      EXPECT_TRUE(kept.made);
      EXPECT_EQ(disk::Read(kept.path), bytes);
      EXPECT_FALSE(AreOneFile(kept.path, file)) << "a change of the file in place would reach its copy";
    }
    EXPECT_EQ(SetAside(), (Kept{"a", "b"}));

    // The same bytes are kept once, whether the file is the copy or holds what the copy holds.
    EXPECT_FALSE(disk::SetAside(file, file, 3).made);
    // Goes back to bytes that the older of the two copies holds, so comparing with the newest
    // alone would make a needless third.
    disk::Replace(file, "a");
    const disk::SetAsideCopy again = disk::SetAside(file, file, 3);
    EXPECT_FALSE(again.made);
    EXPECT_EQ(disk::Read(again.path), "a");
    EXPECT_EQ(SetAside(), (Kept{"a", "b"}));

    // Past the most, the oldest go, and are named.
    disk::Replace(file, "c");
    // Makes a, b and c, which just meets the limit of 3, so nothing is dropped yet.
    disk::SetAside(file, file, 3);
    disk::Replace(file, "d");
    // The copy of "d" is the fourth, so the oldest goes. That is "a", whose number is 2.
    const disk::SetAsideCopy fourth = disk::SetAside(file, file, 3);
    EXPECT_EQ(SetAside(), (Kept{"b", "c", "d"}));
    ASSERT_EQ(fourth.dropped.size(), 1U);
    EXPECT_THAT(fourth.dropped[0], testing::EndsWith("save.dat.aside-2"));
    EXPECT_TRUE(fs::is_directory(file + ".aside-1"));
    EXPECT_EQ(disk::Read(file), "d") << "the file itself stays";

    // Only a regular file is kept.
    fs::remove(file);
    // The link's target does not exist. The result is an empty path, not an exception.
    fs::create_symlink(folder / "elsewhere", file);
    EXPECT_EQ(disk::SetAside(file, file, 3).path, "");
    // Clears the folder with its contents, or making .aside-1 would find it there on the second
    // pass.
    for (const auto& entry : fs::directory_iterator(folder.Path())) fs::remove_all(entry);
  }
}

TEST_F(Disk, AFileThatCannotBeReadIsKeptAsItIsWhereNoCopyCanBeMade) {
  for (const bool links : {true, false}) {
    disk::Replace(file, "theirs");
    // With no permission bits, the bytes can be neither copied nor compared with those of other
    // copies.
    fs::permissions(file, fs::perms::none);
    {
      std::optional<NoLinks> refused;
      if (!links) refused.emplace();
      // A privileged user could read the file in spite of its permissions, so that power is laid
      // down for this block.
      const WithoutOverrides user;
      ASSERT_TRUE(user.Works());
      const disk::SetAsideCopy kept = disk::SetAside(file, file, 5);
      EXPECT_TRUE(kept.made);
      // A second name where one can be made, else the file itself.
      EXPECT_EQ(fs::exists(file), links);
      EXPECT_FALSE(disk::SetAside(kept.path, file, 5).made) << "the same file was kept twice";
    }
    // This read has to wait until `user` has ended, since the permissions were cleared above.
    EXPECT_EQ(disk::Read(disk::SetAsidePaths(file).back()), "theirs");
    for (const auto& entry : fs::directory_iterator(folder.Path())) fs::remove(entry);
  }
}

TEST_F(Disk, AppendWritesOnlyThroughARegularFileOfItsOwnAndUndoesAFailedWrite) {
  // The first call makes the file, readable and writable by its owner alone.
  disk::Append(file, "a");
  disk::Append(file, "b");
  EXPECT_EQ(disk::Read(file), "ab");
  EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);

  const std::string link = folder / "link";
  fs::create_symlink(file, link);
  // A symbolic link is refused even though it leads to a regular file that could be written.
  EXPECT_THROW(disk::Append(link, "c"), std::system_error);
  ASSERT_EQ(mkfifo((folder / "fifo").c_str(), 0600), 0);
  EXPECT_THROW(disk::Append(folder / "fifo", "c"), std::system_error);  // at once, with no reader
  {
    // The file has 2 bytes and the limit is 3, so one of the four new bytes could still fit.
    // Whatever was written must be taken back, as the read below checks.
    const SpaceLimit full(3);
    EXPECT_THROW(disk::Append(file, "cdef"), std::system_error);
  }
  EXPECT_EQ(disk::Read(file), "ab");
}

TEST_F(Disk, AWriteWhoseFolderCannotBeFlushedTookEffectAndSaysSo) {
  disk::Replace(file, "old");
  // Takes the place of the call that flushes the folder, and fails as a disk error would.
  const auto failing = [](int) {
    errno = EIO;
    return -1;
  };
  // The separate exception type lets a caller tell this case, where the new bytes are already in
  // place, from a write that changed nothing.
  EXPECT_THROW(disk::detail::Replace(file, "new", failing), disk::FlushFailed);
  EXPECT_EQ(Copies(), (Kept{"new", "-"}));
}

TEST_F(Disk, AFolderThatCannotBeWrittenLeavesEveryCopyAsItWas) {
  disk::Replace(file, "1");
  disk::KeepAsBackup(file);
  disk::Replace(file, "2");
  // Making, renaming or removing a name needs write permission on the folder, not on the file, so
  // all four calls below must fail.
  fs::permissions(folder.Path(), fs::perms::owner_read | fs::perms::owner_exec);
  {
    const WithoutOverrides user;
    ASSERT_TRUE(user.Works());
    EXPECT_THROW(disk::Replace(file, "3"), std::system_error);
    EXPECT_THROW(disk::ReplaceAfresh(file, ""), std::system_error);
    EXPECT_THROW(disk::KeepAsBackup(file), std::system_error);
    EXPECT_THROW(disk::SetAside(file, file, 5), std::system_error);
  }
  // Must come back before the fixture ends, or the folder could not be emptied.
  fs::permissions(folder.Path(), fs::perms::owner_all);
  EXPECT_EQ(Copies(), (Kept{"2", "1"}));
  EXPECT_EQ(Names(), 2);
}

/// A file whose path is as long as a path can be, less `spare` characters.
std::string LongPath(const TempFolder& folder, std::size_t spare) {
  // Each turn of the loop adds a slash and 200 characters while that still fits. PATH_MAX counts
  // the closing null, so the longest path has PATH_MAX - 1 characters.
  std::string path = folder.Path();
  while (path.size() + 1 + 200 + spare < PATH_MAX - 1) path += "/" + std::string(200, 'd');
  fs::create_directories(path);
  // Fills up what remains, less one for the slash. The loop leaves at most 200 characters for this
  // name, so a suffix can still be added to the name even where the whole path has no room.
  path += "/" + std::string(PATH_MAX - 1 - spare - path.size() - 1, 'f');
  return path;
}

TEST_F(Disk, AFileOfTheLongestPathIsWrittenWithItsCopies) {
  // With 0 to spare, any suffix takes the full path over the limit; with 20, a short one still
  // fits.
  for (const std::size_t spare : {0, 20}) {
    const std::string path = LongPath(folder, spare);
    ASSERT_EQ(path.size(), PATH_MAX - 1 - spare);
    disk::Replace(path, "1");
    disk::KeepAsBackup(path);
    disk::Replace(path, "2");
    EXPECT_EQ(disk::Read(path), "2");
    EXPECT_FALSE(disk::SetAside(path, path, 5).path.empty());
    // The backup's own path is too long to be named from the root.
    const fs::path working = fs::current_path();
    // From inside its folder, the backup can be named by its file name alone.
    fs::current_path(fs::path(path).parent_path());
    EXPECT_EQ(disk::Read(disk::BackupPath(fs::path(path).filename())), "1");
    // The working folder belongs to the whole process, and the line after this removes the tree
    // that it was in.
    fs::current_path(working);
    fs::remove_all(folder / std::string(200, 'd'));
  }
}

TEST_F(Disk, AFailureGivesItsReasonBeforeTheLongestPath) {
  const std::string path = LongPath(folder, 0);
  // A folder already under that name makes the write fail for a known reason.
  fs::create_directory(path);
  const auto written = FileMd::WriteAllText(PathMd::Path(path), "x");
  EXPECT_THAT(Outcome(written), StartsWith("Exception: FileMd.WriteAllText: Is a directory: /"));
}

}  // namespace
}  // namespace tessavel::test
