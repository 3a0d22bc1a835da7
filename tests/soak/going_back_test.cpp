// A save that the disk damaged goes back, whole, to the save before it; where there is none to go back to, what can
// still be read of it is continued, and nothing of it is thrown away unseen.

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "game/level/constants.h"
#include "game/level/save_context.h"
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
  const std::vector<Moment>& moments = Moments();
  std::string before;
  std::size_t opened = 0;
  for (const Moment& moment : moments) {
    const std::set<std::string> unlocked = Diagnose(moment.save).unlocked;
    const auto locks = static_cast<std::size_t>(
        std::ranges::count_if(unlocked, [](const std::string& lock) { return lock.starts_with("PassLockHolder_"); }));
    if (locks > opened && !before.empty()) pairs.push_back({fmt::format("code lock {}", locks), moment.save, before});
    opened = locks;
    if (moment.save != before) before = moment.save;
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

KeyVals Entries(const std::string& save) {
  return KeyValueMd::ToKeyVals(DataMd::Separator, StringMd::Split(save, "\n")).ResultValue();
}

TEST(Soak, ASaveDamagedAloneGoesBackToTheOneBeforeAndIsWon) {
  const std::vector<Pair> pairs = Pairs();
  ASSERT_GE(pairs.size(), 9U);
  std::vector<std::pair<const Pair*, std::string>> cases;
  for (const Pair& pair : pairs) {
    for (const std::string& key : RecordKeys(pair.save)) cases.emplace_back(&pair, key);
  }

  RunCases({static_cast<int>(cases.size()), 12}, [&](int number, std::mt19937& random) {
    const auto& [pair, key] = cases.at(number);
    const DamagedSave save = DamageRecord(pair->save, key, number, random);
    try {
      const TwoSaves game(save.text, pair->before);
      Session session({.data = game.Path()});
      const std::vector<std::string> errors = Errors(session);
      Require(errors.size() == 1 && errors[0].find("goes on from the one before") != std::string::npos,
              fmt::format("the menu logged {}", fmt::join(errors, "; ")));
      Require(disk::Read(disk::DamagedPath(SavePath(game.Path()))) == save.text, "the damaged save was not kept");
      Continue(session);
      // Every record is the one before's, and none of the damaged save stays beside them.
      const KeyVals before = Entries(pair->before);
      for (const auto& [stored, value] : *CacheMd::ReadAllKeyVals()) {
        const auto entry = before.find(stored);
        Require(entry == before.end() ? !Entries(pair->save).contains(stored) : entry->second == value,
                stored + " is not as it was before");
      }
      Require(Errors(session).empty(), "the game logged an error");
      Win(session);
    } catch (const Failure& failure) {
      throw Failure(pair->name + ", " + save.damage + "\n  " + failure.what());
    }
  });
}

/// How a whole file is damaged; `random` picks where.
enum class Harm { CutAtLine, CutAnywhere, LineWithoutSeparator, KeyTwice, Unopenable, OtherPassword };

std::string OtherPassword(const std::string& save) {
  const EncryptMd::EncParamDto cipher = Params::GetEncParamDtoOp(Params::IsEnc, Params::KeySz, Params::BlockSz,
                                                                 Params::IterCnt, Params::Pass, Params::Salt)
                                            .SomeValue();
  EncryptMd::EncParamDto other = cipher;
  other.Pass = std::string(other.Pass.rbegin(), other.Pass.rend());
  std::string text;
  for (const auto& [key, value] : Entries(save)) {
    const std::string plain = EncryptMd::Decrypt(cipher, value).ValueOr("");
    text += key + "^" + (key == Params::Title ? value : EncryptMd::Encrypt(other, plain).ValueOr(value)) + "\n";
  }
  return text;
}

std::string Harmed(const std::string& save, Harm harm, int number, std::mt19937& random) {
  Lines lines = StringMd::Split(save, "\n");
  lines.pop_back();
  switch (harm) {
    case Harm::CutAtLine: lines.resize(number % lines.size()); return KeyValueMd::JoinLines(lines);
    case Harm::CutAnywhere: return save.substr(0, Below(save.size(), random));
    case Harm::LineWithoutSeparator:
      lines.insert(lines.begin() + Below(lines.size(), random), "a line without its separator");
      return KeyValueMd::JoinLines(lines);
    case Harm::KeyTwice: {
      const std::string line = AnyOf(lines, random);
      lines.insert(lines.begin() + Below(lines.size(), random), line);
      return KeyValueMd::JoinLines(lines);
    }
    case Harm::Unopenable: return save;
    case Harm::OtherPassword: return OtherPassword(save);
  }
  return save;
}

TEST(Soak, ABrokenSaveIsNeverASilentNewGameAndIsKept) {
  const std::vector<Pair> pairs = Pairs();
  constexpr int kHarms = 6;
  RunCases({2000, 24}, [&](int number, std::mt19937& random) {
    const Pair& pair = AnyOf(pairs, random);
    const auto harm = static_cast<Harm>(number % kHarms);
    const bool backup = number / kHarms % 2 == 0;
    const std::string damaged = Harmed(pair.save, harm, number / kHarms / 2, random);
    if (damaged == pair.save && harm != Harm::Unopenable) return Tally("cases left the save whole");
    try {
      const TwoSaves game(damaged, backup ? pair.before : "");
      const std::string path = SavePath(game.Path());
      if (harm == Harm::Unopenable) fs::permissions(path, fs::perms::none);
      std::optional<Session> session;
      {
        const WithoutOverrides user;
        Require(user.Works(), "cannot act as a user");
        session.emplace(playtest::SessionOptions{.data = game.Path()});
      }
      const std::vector<std::string> errors = Errors(*session);
      const bool offered = session->Find("ButtonContinue").has_value();
      // A file cut to nothing, with nothing before it, holds no game to tell of.
      if (!(damaged.empty() && !backup)) Require(errors.size() == 1, fmt::format("the menu logged {}", errors.size()));
      if (backup) Require(offered, "Continue is not offered, though the save before is whole");
      Tally(offered ? "broken saves were continued" : "broken saves could not be continued");
      if (offered) {
        Continue(*session);
        Require(IsInGame(*session), "Continue did not reach the game");
        if (backup) Require(CacheMd::ReadAllKeyVals()->size() >= Entries(pair.before).size(), "records were lost");
        session->Tap("ButtonMenu_01");
        session->TakeLog();
      }
      NewGame(*session);
      Require(damaged.empty() || disk::Read(disk::DamagedPath(path)) == damaged,
              "New Game replaced the broken save, which was not kept");
    } catch (const Failure& failure) {
      throw Failure(fmt::format("{}, harm {}, {} backup\n  {}", pair.name, static_cast<int>(harm),
                                backup ? "with" : "without", failure.what()));
    }
  });
}

}  // namespace
}  // namespace tessavel::test
