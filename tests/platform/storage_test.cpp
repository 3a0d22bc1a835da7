#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/log.h"
#include "platform/data_folder.h"
#include "platform/preferences.h"
#include "playtest/session.h"
#include "store/disk.h"
#include "store/path.h"
#include "support/space_limit.h"

namespace tessavel::platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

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
    disk::Replace(data.PlainPath() + "/Save.dat", home);
    EXPECT_EQ(disk::Read(real / "Save.dat"), home);
  }
}

TEST_F(Storage, TheUserDataPathHonoursOnlyAnAbsoluteXdgDataHome) {
  setenv("HOME", "/home/player", 1);
  setenv("XDG_DATA_HOME", "/data", 1);
  EXPECT_EQ(UserDataPath("Game"), "/data/Game");
  for (const char* unusable : {"", "relative"}) {
    setenv("XDG_DATA_HOME", unusable, 1);
    EXPECT_EQ(UserDataPath("Game"), "/home/player/.local/share/Game");
  }
}

TEST_F(Storage, PreferencesComeBackWithTheirTypes) {
  FilePreferences written(file_);
  written.Set("BGM", 0.1f);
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
    const test::SpaceLimit full(0);
    preferences.Set("BGM", 0.75f);
    preferences.Save();
  }
  EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("Cannot save the preferences")));
  EXPECT_EQ(FilePreferences(file_).GetFloat("BGM"), 0.25f);

  preferences.Save();
  EXPECT_EQ(FilePreferences(file_).GetFloat("BGM"), 0.75f);
}

}  // namespace
}  // namespace tessavel::platform
