// A damaged record heals. The element whose record cannot be read says so in one error line and starts over as the
// scene has it, with what the other records still say of it: no lock opens that was not open, no item is there twice
// or lost, and the game can be won from there.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "escape/inventory/button_item.h"
#include "escape/locks/lock_holder.h"
#include "game/chess/chess.h"
#include "game/level/constants.h"
#include "game/level/save_context.h"
#include "soak/cases.h"
#include "soak/damage.h"
#include "soak/moments.h"
#include "store/cache.h"
#include "support/play/solver.h"
#include "support/starting_over_line.h"

namespace tessavel::test {
namespace {

/// A save of the walkthrough, of which every key is damaged in turn.
struct Sample {
  std::string name;
  std::string save;
};

/// The first save of a new game, and the first after each code lock has opened.
std::vector<Sample> Samples() {
  std::vector<Sample> samples;
  for (const Moment* moment : CodeLockMoments()) {
    const std::size_t opened = samples.size();
    samples.push_back({CodeLockName(opened), moment->save});
  }
  return samples;
}

/// In how many places the item is: slots, the flat (not the pool of made items) and the lock that it opened.
int PlacesOf(const std::string& item) {
  int places = 0;
  for (const Node* slot : NodeNamed(Params::ButtonItemCtrlName).Children()) {
    places += ButtonItemVw::GetItemNameDto(Params::Context(), slot->Name()).ValueOr("") == item;
  }
  const Node& node = NodeNamed(item);
  places += node.ActiveInHierarchy() && node.Parent()->Name() != "ItemPool_01";
  for (const std::string& lock : OpenLocks()) {
    const auto record = CheckSaveContext(Params::Context(), "", "").Bind([&](const SaveContext& context) {
      return DataMd::LoadFromJson<LockHolderMd::LockHolderDto>(context, lock);
    });
    places += record.IsOk() && record.ResultValue().LockStatus.LockItemName == item;
  }
  return places;
}

void RequireEachItemOnce() {
  for (const HidingPlace& place : HidingPlaces()) {
    Require(PlacesOf(place.item) <= 1, place.item + " is there twice");
  }
  for (const auto& [item, parts] : MadeItems()) {
    const int places = PlacesOf(item);
    Require(places <= 1, item + " is there twice");
    for (const std::string& part : parts) {
      Require(places == 0 || PlacesOf(part) == 0, part + " is there beside " + item + ", which it made");
    }
  }
}

/// Whether the element could have started and read its record, as far as the scene shows. What is hidden starts when it
/// is shown; the squares of a solved board are disabled before they start.
bool MayHaveStarted(Session& session, const std::string& key) {
  const Node* node = session.Scene().Find(key);
  if (!node || !node->ActiveInHierarchy()) return false;
  const auto* square = session.Scene().Find<PieceCounterView>(key);
  return !square || square->Enabled();
}

std::string StoredValue(const std::string& key) { return CacheMd::ReadValue(key).ValueOr(""); }

TEST(Soak, ADamagedRecordIsLoggedOnceAndTheGameIsStillWon) {
  const Figures figures =
      RunForEveryKey(Samples(), 15, [](const Sample& sample, const std::string& key, int number, std::mt19937& random) {
        const DamagedSave save = DamageRecord(sample.save, key, number, random);
        if (save.beyond_reading) Tally("records were damaged beyond reading");
        try {
          const Diagnosis before = Diagnose(sample.save);
          const SavedGame game(save.text);
          const std::string damaged = ValueIn(save.text, key);
          Session session({.data = game.Path()});
          // With no save before it to go back to, the menu says that it heals.
          const std::vector<engine::LogLine> menu = session.TakeLog();
          const auto heals = [](const engine::LogLine& line) {
            return line.IsError() && line.text.find("goes on from what can be read of it") != std::string::npos;
          };
          Require(std::ranges::count_if(menu, &engine::LogLine::IsError) == 1 && std::ranges::any_of(menu, heals),
                  "the menu did not say that the save heals");
          Tally("the menu said that the save heals");
          Require(session.Find("ButtonContinue").has_value(), "Continue is not offered");
          Continue(session);

          int lines = 0;
          for (const engine::LogLine& line : session.TakeLog()) {
            if (!line.IsError()) continue;
            Require(IsStartingOver(line.text, key), "logged an error: " + line.text);
            ++lines;
          }
          // A record that starts over is written anew and whole; one that has not been read yet is still as damaged,
          // though a byte that is no UTF-8 may have come back from the file in another form.
          const std::string stored = StoredValue(key);
          const bool started = stored != damaged && IsWholeRecord(key, stored);
          Require(started || !MayHaveStarted(session, key), key + " has started and kept its damaged record");
          Require(lines == (started ? 1 : 0), fmt::format("{} error lines name {}", lines, key));
          Tally(started ? "records healed at once" : "records of hidden elements");

          for (const std::string& lock : OpenLocks()) Require(before.unlocked.contains(lock), lock + " has opened");
          RequireEachItemOnce();
          Win(session, started ? std::set<std::string>{} : std::set{key});
        } catch (const Failure& failure) {
          throw Failure(sample.name + ", " + save.damage + "\n  " + failure.what());
        }
      });
  figures.RequireAtLeast("the menu said that the save heals", figures["records were damaged beyond reading"]);
  figures.RequireAtLeast("records healed at once", 1);
}

}  // namespace
}  // namespace tessavel::test
