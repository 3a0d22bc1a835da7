/*
 * Puts a script named xdg-open first in PATH and reads back the arguments that OpenInBrowser hands
 * to it.
 */
#include "platform/browser.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <thread>

#include "engine/log.h"
#include "playtest/session.h"
#include "store/disk.h"

namespace tessavel::platform {
namespace {

namespace fs = std::filesystem;

TEST(Browser, GetsAWebAddressOrAPageOfTheGameAsOneUntouchedArgumentAndNothingElse) {
  const playtest::TemporaryFolder folder;
  const fs::path opener = folder.Path() / "xdg-open";
  const std::string got = opener.string() + ".got";
  // Each argument gets its own brackets, so a split address would show as [a][b]. The rename comes
  // last, so the wait below never finds a half-written file.
  disk::Replace(opener, "#!/bin/sh\nprintf '[%s]' \"$@\" >\"$0.part\" && mv \"$0.part\" \"$0.got\"\n");
  fs::permissions(opener, fs::perms::owner_all);
  setenv("PATH", (folder.Path().string() + ":/usr/bin:/bin").c_str(), 1);

  const engine::LogCapture log;
  disk::Replace(folder.Path() / "page.html", "");
  // Both xdg-open and ./page.html name files that exist in this folder, so existing is not enough
  // to be opened.
  for (const char* refused : {"", "--help", "file:///etc/passwd", "/bin/sh", "xdg-open", "./page.html", "none.html"}) {
    OpenInBrowser(folder.Path(), refused);
  }
  EXPECT_EQ(log.Errors().size(), 7u);

  const auto open = [&](const std::string& address) {
    fs::remove(got);
    OpenInBrowser(folder.Path(), address);
    // The opener may still be running when the call returns, so its file is awaited for up to 3000
    // * 20 ms, one minute.
    for (int i = 0; i < 3000 && !fs::exists(got); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return disk::Read(got);
  };
  const std::string url = "https://example.org/a b?c=$(id)&d=';`id`";
  EXPECT_EQ(open(url), "[" + url + "]");
  EXPECT_EQ(open("page.html"), "[" + fs::canonical(folder.Path() / "page.html").string() + "]");
}

}  // namespace
}  // namespace tessavel::platform
