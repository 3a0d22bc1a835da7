// A damaged save opens no lock that was shut both in it and before the damage. Where the damage stays inside records
// that then cannot be read, each of them starts over, and the game can still be won. A record that still reads, though
// it says something else, and a file whose lines are cut, dropped or doubled, may spoil that game, but nothing else:
// New Game still starts afresh.

#include <gtest/gtest.h>

#include "game/chess/chess.h"
#include "game/level/constants.h"
#include "soak/cases.h"
#include "soak/damage.h"
#include "soak/moments.h"
#include "store/cache.h"
#include "support/play/navigator.h"
#include "support/play/solver.h"
#include "support/starting_over_line.h"

namespace tessavel::test {
namespace {

struct Errors {
  bool any = false;
  /// The keys whose records cannot be read, and start over.
  std::set<std::string> startingOver;
};

/// Damage must never be reported by an exception.
Errors TakeErrors(Session& session) {
  Errors errors;
  for (const engine::LogLine& line : session.TakeLog()) {
    Require(line.kind == engine::LogKind::Info || line.kind == engine::LogKind::Error, "logged: " + line.text);
    errors.any |= line.IsError();
    if (const auto startingOver = ReadStartingOver(line.text)) errors.startingOver.insert(startingOver->key);
  }
  return errors;
}

/// Goes to each damaged element and taps it, as far as the damage lets a player.
void TryOut(Session& session, const std::set<std::string>& keys) {
  for (const std::string& key : keys) {
    try {
      Use(session, key);
      session.Press(key);
    } catch (const Failure&) {
      Tally("damaged elements could not be tapped twice");
    }
  }
}

/// Whether the damage stays inside the values of records: the file holds the same keys in the same order.
bool IsInValues(const DamagedSave& save, const std::string& sound) {
  return Diagnose(save.text).has_entries && RecordKeys(save.text) == RecordKeys(sound);
}

void BackToMenu(Session& session) {
  session.Tap("ButtonMainMenu");
  for (int frame = 0; frame < 300 && !session.Find("ButtonNewGame"); ++frame) session.Step();
}

/// `sound` is the save before the damage. A lock may be open that is open in either.
void PlayDamaged(Session& session, const DamagedSave& save, const std::string& sound, const Diagnosis& diagnosis) {
  Continue(session);
  const Errors errors = TakeErrors(session);
  const bool logged = errors.any;
  for (const std::string& key : diagnosis.unreadable) {
    // The squares of a solved board are disabled before they start, and never read their records.
    const auto* square = session.Scene().Find<PieceCounterView>(key);
    const bool is_read = session.Scene().Find(key) && (!square || square->Enabled());
    Require(logged || !is_read, "no error line for the record of " + key);
  }
  const std::set<std::string> unlockedBefore = Diagnose(sound).unlocked;
  for (const std::string& lock : OpenLocks()) {
    Require(diagnosis.unlocked.contains(lock) || unlockedBefore.contains(lock), lock + " has opened");
  }
  Tally(logged ? "saves were continued with an error line" : "saves were continued in silence");
  if (IsInValues(save, sound) && std::ranges::includes(errors.startingOver, save.keys)) {
    Tally("saves whose damaged records all started over were won");
    Win(session);
    return BackToMenu(session);
  }

  TryOut(session, save.keys);
  if (!IsInGame(session)) return;
  // Taps may open a lock with its item, but not a damaged one that was shut.
  for (const std::string& lock : OpenLocks()) {
    Require(!diagnosis.unreadable.contains(lock) || unlockedBefore.contains(lock), lock + " was opened");
  }
  session.Tap(NodeNamed(Params::PanelItemName).ActiveSelf() ? "ButtonCloseItem_01" : "ButtonMenu_01");
  if (IsInGame(session)) session.Tap("ButtonMenu_01");
  TakeErrors(session);
}

KeyVals StoreWithoutDate() {
  KeyVals store = *CacheMd::ReadAllKeyVals();
  store.erase(Params::Title);
  return store;
}

TEST(Soak, ADamagedSaveOpensNothingAndNewGameStillWorks) {
  const std::vector<Moment>& moments = Moments();
  const KeyVals new_store = [] {
    Session session;
    NewGame(session);
    return StoreWithoutDate();
  }();

  const Figures figures = RunCases({10'000, 14}, [&](int number, std::mt19937& random) {
    const std::string& sound = AnyOf(moments, random).save;
    const DamagedSave save = Damage(sound, number, random);
    try {
      const Diagnosis diagnosis = Diagnose(save.text);
      if (!diagnosis.has_entries || !diagnosis.unreadable.empty()) Tally("saves were damaged as a reader can tell");
      const SavedGame game(save.text);
      Session session({.data = game.Path()});
      const bool logged = TakeErrors(session).any;
      Require(diagnosis.has_entries || logged, "no error line for a file that cannot be read");
      if (session.Find("ButtonContinue")) {
        PlayDamaged(session, save, sound, diagnosis);
      } else {
        Tally("saves could not be continued");
      }

      NewGame(session);
      RequireNoErrors(session);
      Require(StoreWithoutDate() == new_store, "New Game did not start afresh");
    } catch (const Failure& failure) {
      throw Failure(save.damage + "\n  " + failure.what());
    }
  });
  // Cuts, flipped bits, doubled lines and swapped values are seen in the file itself; that is most of the kinds.
  figures.RequireAtLeast("saves were damaged as a reader can tell", figures["cases passed"] / 3);
}

}  // namespace
}  // namespace tessavel::test
