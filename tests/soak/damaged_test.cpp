// A damaged save may spoil that game, but nothing else.

#include <gtest/gtest.h>

#include "game/chess/chess.h"
#include "game/level/constants.h"
#include "soak/cases.h"
#include "soak/damage.h"
#include "soak/moments.h"
#include "store/cache.h"
#include "support/play/navigator.h"

namespace tessavel::test {
namespace {

/// Whether the log holds an error line. Damage must never be reported by an exception.
bool TakeErrors(Session& session) {
  bool any = false;
  for (const engine::LogLine& line : session.TakeLog()) {
    Require(line.kind == engine::LogKind::Info || line.kind == engine::LogKind::Error, "logged: " + line.text);
    any |= line.IsError();
  }
  return any;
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

void PlayDamaged(Session& session, const DamagedSave& save, const Diagnosis& diagnosis) {
  Continue(session);
  const bool logged = TakeErrors(session);
  for (const std::string& key : diagnosis.unreadable) {
    // The squares of a solved board are disabled before they start, and never read their records.
    const auto* square = session.Scene().Find<PieceCounterView>(key);
    const bool is_read = session.Scene().Find(key) && (!square || square->Enabled());
    Require(logged || !is_read, "no error line for the record of " + key);
  }
  for (const std::string& lock : OpenLocks()) Require(diagnosis.unlocked.contains(lock), lock + " has opened");
  Tally(logged ? "saves were continued with an error line" : "saves were continued in silence");

  TryOut(session, save.keys);
  if (!IsInGame(session)) return;
  for (const std::string& lock : OpenLocks()) Require(!diagnosis.unreadable.contains(lock), lock + " was opened");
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

  RunCases({10'000, 14}, [&](int number, std::mt19937& random) {
    const DamagedSave save = Damage(AnyOf(moments, random).save, number, random);
    try {
      const Diagnosis diagnosis = Diagnose(save.text);
      const SavedGame game(save.text);
      Session session({.data = game.Path()});
      const bool logged = TakeErrors(session);
      Require(diagnosis.has_entries || logged, "no error line for a file that cannot be read");
      if (session.Find("ButtonContinue")) {
        PlayDamaged(session, save, diagnosis);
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
}

}  // namespace
}  // namespace tessavel::test
