#pragma once

#include <random>
#include <set>
#include <string>

#include "soak/cases.h"
#include "store/encrypt.h"

namespace tessavel::test {

/// The level's settings of the encryption of records.
EncryptMd::EncParamDto Cipher();

struct DamagedSave {
  std::string text;
  /// What was done, for a message.
  std::string damage;
  /// The keys whose entries were touched.
  std::set<std::string> keys;
  /// Whether every record that it touched is known to read as none, from how it was damaged.
  bool beyond_reading = false;
};

/// Cuts the file short, flips bytes, drops or doubles lines, swaps values between keys, or rewrites a record with wrong
/// members or wild numbers and encrypts it well. `kind` goes round these in turn.
DamagedSave Damage(const std::string& save, int kind, std::mt19937& random);

/// Damages the value of one key alone beyond reading, in the way that `kind` picks: one bit flipped where it garbles
/// the record's name, cut short, or a record with a member of the wrong kind that is encrypted well.
DamagedSave DamageRecord(const std::string& save, const std::string& key, int kind, std::mt19937& random);

/// The same for each of the keys, in the same way.
DamagedSave DamageRecords(const std::string& save, const std::set<std::string>& keys, int kind, std::mt19937& random);

/// Whether the value decrypts to a JSON object that stands under its own name: it has been written whole.
bool IsWholeRecord(const std::string& key, const std::string& value);

/// The keys of a save, but for the mark of a game that can be continued.
std::vector<std::string> RecordKeys(const std::string& save);
/// One case for each key of the save of each stage, of which the short form plays `brief`: `play(stage, key, number,
/// random)`. A stage is anything with a member `save`.
template <class Stage, class Play>
Figures RunForEveryKey(const std::vector<Stage>& stages, int brief, const Play& play) {
  std::vector<std::pair<const Stage*, std::string>> cases;
  for (const Stage& stage : stages) {
    for (const std::string& key : RecordKeys(stage.save)) cases.emplace_back(&stage, key);
  }
  return RunCases({static_cast<int>(cases.size()), brief}, [&](int number, std::mt19937& random) {
    play(*cases.at(number).first, cases.at(number).second, number, random);
  });
}

/// The value under the key in a save; empty if there is none.
std::string ValueIn(const std::string& save, const std::string& key);

/// What a reader of the save format alone can tell of a file.
struct Diagnosis {
  /// False if a line is no entry, or a key is there twice.
  bool has_entries = true;
  /// The keys whose value does not decrypt to a JSON object with that name.
  std::set<std::string> unreadable;
  /// The keys whose record says that it is an open lock.
  std::set<std::string> unlocked;
};

Diagnosis Diagnose(const std::string& save);

}  // namespace tessavel::test
