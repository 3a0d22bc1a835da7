#pragma once

#include <random>
#include <set>
#include <string>

namespace tessavel::test {

struct DamagedSave {
  std::string text;
  /// What was done, for a message.
  std::string damage;
  /// The keys whose entries were touched.
  std::set<std::string> keys;
};

/// Cuts the file short, flips bytes, drops or doubles lines, swaps values between keys, or rewrites a record with wrong
/// members or wild numbers and encrypts it well. `kind` goes round these in turn.
DamagedSave Damage(const std::string& save, int kind, std::mt19937& random);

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
