// A save that the disk damaged goes back, whole, to the save before it; where there is none to go back to, what can
// still be read of it is continued, and nothing of it is thrown away unseen.

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "game/level/constants.h"
#include "game/level/save_context.h"
#include "no_links.h"
#include "soak/cases.h"
#include "soak/damage.h"
#include "soak/moments.h"
#include "store/cache.h"
#include "store/data.h"
#include "store/disk.h"
#include "store/encrypt.h"
#include "store/key_value.h"
#include "store/texts.h"
#include "support/play/solver.h"
#include "support/starting_over_line.h"
#include "support/without_overrides.h"

namespace tessavel::test {
namespace {

namespace fs = std::filesystem;

/// A save of the walkthrough right after a code lock opened, and the save that the game wrote before it.
struct Pair {
  std::string name;
  std::string save;
  std::string before;
};

std::vector<Pair> Pairs() {
  std::vector<Pair> pairs;
  const std::vector<const Moment*>& moments = CodeLockMoments();
  for (std::size_t lock = 1; lock < moments.size(); ++lock) {
    pairs.push_back({CodeLockName(lock), moments[lock]->save, SaveBefore(*moments[lock])});
  }
  return pairs;
}

/// A data folder with the save and, unless it is empty, the save before it as the backup.
class TwoSaves : public SavedGame {
 public:
  TwoSaves(const std::string& save, const std::string& before) : SavedGame(save) {
    if (!before.empty()) std::ofstream(disk::BackupPath(SavePath(Path())), std::ios::binary) << before;
  }
};

std::vector<std::string> Errors(Session& session) {
  std::vector<std::string> errors;
  for (const engine::LogLine& line : session.TakeLog()) {
    if (line.IsError()) errors.push_back(line.text);
  }
  return errors;
}

/// Whether a copy that the game set aside holds the text.
bool IsSetAside(const std::string& path, const std::string& text) {
  return std::ranges::any_of(disk::SetAsidePaths(path),
                             [&](const std::string& copy) { return disk::Read(copy) == text; });
}

KeyVals Entries(const std::string& save) {
  return KeyValueMd::ToKeyVals(DataMd::Separator, StringMd::Split(save, "\n")).ResultValue();
}

/// Continues, and gives what the store held before any element of the game scene started.
KeyVals ContinueAndTakeStore(Session& session) {
  session.Tap("ButtonContinue");
  Require(!IsInGame(session), "the game scene loaded within the tap");
  KeyVals store = *CacheMd::ReadAllKeyVals();
  for (int frame = 0; frame < 300 && !IsInGame(session); ++frame) session.Step();
  Require(IsInGame(session), "the game scene did not load");
  session.Step();
  return store;
}

TEST(Soak, ASaveDamagedAloneGoesBackToTheOneBeforeAndIsWon) {
  const std::vector<Pair> pairs = Pairs();
  ASSERT_GE(pairs.size(), 9U);
  const Figures figures =
      RunForEveryKey(pairs, 12, [](const Pair& pair, const std::string& key, int number, std::mt19937& random) {
        const DamagedSave save = DamageRecord(pair.save, key, number, random);
        if (save.beyond_reading) Tally("records were damaged beyond reading");
        try {
          const TwoSaves game(save.text, pair.before);
          Session session({.data = game.Path()});
          const std::vector<std::string> errors = Errors(session);
          Require(errors.size() == 1 && errors[0].find("goes on from the one before") != std::string::npos,
                  fmt::format("the menu logged {}", fmt::join(errors, "; ")));
          Tally("saves went back to the one before");
          Require(IsSetAside(SavePath(game.Path()), save.text), "the damaged save was not kept");
          // Every record is the one before's, and none of the damaged save stays beside them.
          Require(ContinueAndTakeStore(session) == Entries(pair.before), "the store is not the save before");
          Require(Errors(session).empty(), "the game logged an error");
          Win(session);
        } catch (const Failure& failure) {
          throw Failure(pair.name + ", " + save.damage + "\n  " + failure.what());
        }
      });
  figures.RequireAtLeast("saves went back to the one before", figures["records were damaged beyond reading"]);
}

std::string OtherPassword(const std::string& save) {
  const EncryptMd::EncParamDto cipher = Cipher();
  EncryptMd::EncParamDto other = cipher;
  other.Pass = std::string(other.Pass.rbegin(), other.Pass.rend());
  std::string text;
  for (const auto& [key, value] : Entries(save)) {
    const std::string plain = EncryptMd::Decrypt(cipher, value).ValueOr("");
    text += key + "^" + (key == Params::Title ? value : EncryptMd::Encrypt(other, plain).ValueOr(value)) + "\n";
  }
  return text;
}

/// A file that its reader cannot take whole.
struct Broken {
  std::string damage;
  std::string text;
  bool unopenable = false;
};

std::vector<Broken> Breakages(const std::string& save) {
  Lines lines = StringMd::Split(save, "\n");
  lines.pop_back();
  std::vector<Broken> broken;
  for (std::size_t kept = 0; kept < lines.size(); ++kept) {
    broken.push_back(
        {fmt::format("cut after {} lines", kept), KeyValueMd::JoinLines({lines.begin(), lines.begin() + kept})});
  }
  std::mt19937 random(50);
  for (int cut = 0; cut < 50; ++cut) {
    const std::size_t size = Below(save.size(), random);
    broken.push_back({fmt::format("cut to {} bytes", size), save.substr(0, size)});
  }
  for (const std::size_t at : {std::size_t{0}, lines.size() / 2, lines.size()}) {
    Lines with = lines;
    with.insert(with.begin() + at, "a line without its separator");
    broken.push_back({fmt::format("a line without \"^\" at {}", at), KeyValueMd::JoinLines(with)});
    Lines twice = lines;
    twice.insert(twice.begin() + at, lines[std::min(at, lines.size() - 1)]);
    broken.push_back({fmt::format("a key twice at {}", at), KeyValueMd::JoinLines(twice)});
  }
  broken.push_back({"no permission to read it", save, true});
  broken.push_back({"another password", OtherPassword(save)});
  // A damaged key that no element owns.
  std::string foreign = save;
  foreign.replace(foreign.find("Camera_01^"), 10, "Camfra_01^");
  broken.push_back({"a key that nothing keeps", foreign});
  return broken;
}

TEST(Soak, ABrokenSaveIsNeverASilentNewGameAndIsKept) {
  const std::vector<Pair> pairs = Pairs();
  const Pair& pair = pairs.back();
  const std::vector<Broken> broken = Breakages(pair.save);
  const std::string earlier = CodeLockMoments().front()->save;
  // Each breakage with and without the save before, on a file system with hard links and on one without.
  const Figures figures = RunCases({static_cast<int>(broken.size()) * 4, 24}, [&](int number, std::mt19937&) {
    const Broken& file = broken.at(number / 4);
    const bool backup = number % 2 == 0;
    std::optional<NoLinks> no_links;
    if (number % 4 >= 2) no_links.emplace();
    if (backup) Tally("broken saves had the save before");
    try {
      const TwoSaves game(file.text, backup ? pair.before : "");
      const std::string path = SavePath(game.Path());
      // A copy set aside at an earlier damage, which nothing may replace.
      std::ofstream(path + ".aside-1", std::ios::binary) << earlier;
      if (file.unopenable) fs::permissions(path, fs::perms::none);
      std::optional<Session> session;
      {
        const WithoutOverrides user;
        Require(user.Works(), "cannot act as a user");
        session.emplace(playtest::SessionOptions{.data = game.Path()});
      }
      const std::vector<std::string> errors = Errors(*session);
      const bool offered = session->Find("ButtonContinue").has_value();
      // With the save before, every breakage is seen. Without it, a file cut at the end of a line after the title entry
      // reads as whole, and is used as it stands; one cut to nothing holds no game to tell of.
      Require(errors.size() == (backup ? 1 : errors.size()) && errors.size() <= 1,
              fmt::format("the menu logged {}", fmt::join(errors, "; ")));
      const bool seen = errors.size() == 1;
      if (!seen) Require(offered || file.text.empty(), "a broken save was taken in silence for no game");
      if (backup) Require(offered, "Continue is not offered, though the save before is whole");
      Tally(offered ? "broken saves were continued" : "broken saves could not be continued");
      if (offered) {
        const KeyVals store = ContinueAndTakeStore(*session);
        if (backup) Require(store == Entries(pair.before), "the store is not the save before");
        session->Tap("ButtonMenu_01");
        session->TakeLog();
      }
      NewGame(*session);
      Require(!seen || file.text.empty() || IsSetAside(path, file.text),
              "New Game replaced the broken save, which was not kept");
      Require(IsSetAside(path, earlier), "a copy set aside before is gone");
      // The new game saves, with or without hard links, and keeps the save before.
      session->Blur();
      session->Blur();
      Require(Entries(disk::Read(path)).contains(Params::Title) && fs::is_regular_file(disk::BackupPath(path)),
              "the new game was not saved with its save before");
      if (no_links) Tally("new games were saved where no hard link can be made");
      Tally(seen ? "broken saves were seen and kept" : "broken saves were taken as whole");
    } catch (const Failure& failure) {
      throw Failure(fmt::format("{}, {} backup\n  {}", file.damage, backup ? "with" : "without", failure.what()));
    }
  });
  figures.RequireAtLeast("broken saves were seen and kept", std::max(figures["broken saves had the save before"], 1));
  figures.RequireAtLeast("new games were saved where no hard link can be made", 1);
}

/// A save cut short: at the end of a line, or inside one. The lines before the cut are whole.
struct Cut {
  std::string text;
  std::size_t whole_lines;
  std::string damage;
};

Cut CutShort(const std::string& save, bool inside_a_line, std::mt19937& random) {
  const Lines lines = StringMd::Split(save, "\n");
  const std::size_t kept = Below(lines.size() - 1, random);
  std::string text = KeyValueMd::JoinLines({lines.begin(), lines.begin() + kept});
  if (!inside_a_line) return {text, kept, fmt::format("cut after {} lines", kept)};
  const std::size_t bytes = 1 + Below(lines[kept].size() - 1, random);
  return {text + lines[kept].substr(0, bytes), kept, fmt::format("cut {} bytes into line {}", bytes, kept + 1)};
}

/// The entries of the whole lines of a cut save.
KeyVals WholeEntries(const std::string& save, const Cut& cut) {
  Lines lines = StringMd::Split(save, "\n");
  lines.resize(cut.whole_lines);
  return Entries(KeyValueMd::JoinLines(lines));
}

TEST(Soak, BothCopiesDamagedGoOnFromAllThatEitherStillHoldsAndKeepEveryCopy) {
  // Every save that the walkthrough writes, with the one before it as the backup.
  std::vector<Pair> pairs;
  for (const Moment& moment : Moments()) {
    const std::string before = SaveBefore(moment);
    if (!before.empty() && (pairs.empty() || pairs.back().save != moment.save))
      pairs.push_back({moment.step, moment.save, before});
  }
  ASSERT_GE(pairs.size(), 20U);
  const std::string earlier = CodeLockMoments().front()->save;
  const Figures figures = RunCases({static_cast<int>(pairs.size()) * 4, 12}, [&](int number, std::mt19937& random) {
    const Pair& pair = pairs.at(number / 4);
    const Cut save = CutShort(pair.save, number % 2 == 1, random);
    const Cut before = CutShort(pair.before, number % 4 >= 2, random);
    try {
      const TwoSaves game(save.text, before.text);
      const std::string path = SavePath(game.Path());
      // A copy set aside at an earlier damage, which nothing may replace.
      std::ofstream(path + ".aside-1", std::ios::binary) << earlier;
      Session session({.data = game.Path()});
      const std::vector<std::string> errors = Errors(session);
      Require(errors.size() <= 1, fmt::format("the menu logged {}", fmt::join(errors, "; ")));
      // What a player holds is every record that either copy still holds whole, the save's first.
      KeyVals expected = WholeEntries(pair.before, before);
      for (auto& [key, value] : WholeEntries(pair.save, save)) expected.insert_or_assign(key, value);
      expected.erase(Params::Title);
      const bool any_from_backup = std::ranges::any_of(
          expected, [&](const auto& entry) { return !WholeEntries(pair.save, save).contains(entry.first); });
      if (expected.empty()) return Tally("cuts left no record whole");
      Require(session.Find("ButtonContinue").has_value(), "Continue is not offered");
      // A save cut at the end of a line after the title entry may read whole, and is then used as it stands; a backup
      // cut inside its title line, after the separator, reads whole too, and the game goes back to it as it is.
      const bool seen = errors.size() == 1;
      const bool went_back = seen && errors[0].find("goes on from the one before") != std::string::npos;
      for (const std::string* copy : {&save.text, &before.text, &earlier}) {
        Require(copy->empty() || (!seen && copy == &save.text) || (went_back && copy == &before.text) ||
                    IsSetAside(path, *copy),
                fmt::format("a copy of {} bytes was not kept ({} set aside; the menu logged {})", copy->size(),
                            disk::SetAsidePaths(path).size(), fmt::join(errors, "; ")));
      }
      const KeyVals store = ContinueAndTakeStore(session);
      if (went_back) {
        Require(store == Entries(before.text), "the store is not the backup");
        return Tally("backups cut in their title line read whole");
      }
      // Healed from both copies, the camera starts at home, so that its pose and buttons agree.
      if (seen && errors[0].find("and of the one before") != std::string::npos) {
        Require(!store.contains(Params::CameraName), "the camera kept a pose of one copy");
        expected.erase(Params::CameraName);
      }
      for (const auto& [key, value] : expected) {
        Require(store.contains(key) && store.at(key) == value, "the store lost " + key);
      }
      if (any_from_backup) Tally("games took records from the backup");
      // What both copies lost starts over, each record with its line; a key that nothing keeps is dropped with one.
      std::set<std::string> starting_over;
      for (const std::string& line : Errors(session)) {
        const auto start_over = ReadStartingOver(line);
        Require(start_over || line.find("which nothing in the game keeps") != std::string::npos, "logged " + line);
        if (start_over) starting_over.insert(start_over->key);
      }
      for (int save_point = 0; save_point < 2; ++save_point) session.Blur();
      for (const std::string* copy : {&save.text, &before.text, &earlier}) {
        Require(copy->empty() || (!seen && copy == &save.text) || IsSetAside(path, *copy),
                "a save point replaced a set-aside copy");
      }
      Require(disk::Read(disk::BackupPath(path)) != save.text, "the damaged save became the backup");
      if (number % 8 == 0) {
        Win(session, starting_over);
        Tally("games were won");
      }
      Tally("games went on from both copies");
    } catch (const Failure& failure) {
      throw Failure(
          fmt::format("{}: the save {}, the backup {}\n  {}", pair.name, save.damage, before.damage, failure.what()));
    }
  });
  figures.RequireAtLeast("games took records from the backup", 1);
  figures.RequireAtLeast("games went on from both copies", figures["cases passed"] / 2);
}

}  // namespace
}  // namespace tessavel::test
