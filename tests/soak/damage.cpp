/*
 * Damages saves for the soak tests and works out what a damaged save still holds. A save is split
 * into lines of key, separator and encrypted record; the damage is done to lines or to decrypted
 * records, which are encrypted again, and the lines are joined. Damage may hit anything, and its
 * Vandal notes the keys it touches, while DamageRecord hits the one record it is given. All
 * choices come from the caller's generator, so the same seed gives the same damage. Diagnose reads
 * the resulting text on its own, without being told what was damaged.
 */
#include "soak/damage.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "escape/locks/lock_status.h"
#include "game/level/constants.h"
#include "game/level/save_context.h"
#include "soak/cases.h"
#include "store/data.h"
#include "store/key_value.h"
#include "store/texts.h"

namespace tessavel::test {
namespace {

using Json = nlohmann::json;

// A line without a separator is all key, and ValueOf gives the whole line too, as npos + 1 wraps
// to 0.
std::string KeyOf(const std::string& line) { return line.substr(0, line.find(DataMd::Separator)); }

std::string ValueOf(const std::string& line) { return line.substr(line.find(DataMd::Separator) + 1); }

/// Discarded if the value is no record.
Json RecordIn(const std::string& value) {
  // The last argument keeps parse from throwing: text that is not JSON comes back as a discarded
  // value, which is no object.
  return Json::parse(EncryptMd::Decrypt(Cipher(), value).ValueOr(""), nullptr, false);
}

Json RecordOf(const std::string& line) { return RecordIn(ValueOf(line)); }

/// The Base64 characters that encode only the first 16 bytes of a value: 6 bits each.
constexpr std::size_t FirstBlockCharacters = 16 * 8 / 6;

Lines LinesOf(std::string text) {
  // A flipped bit can make a carriage return, so it ends a line as well. The empty lines that
  // pairs of line ends leave are dropped.
  std::ranges::replace(text, '\r', '\n');
  Lines lines = StringMd::Split(text, "\n");
  std::erase(lines, "");
  return lines;
}

// Puts the value itself first and then everything nested in it, at any depth. The pointers hold
// only until a container among them changes.
void CollectMembers(Json& value, std::vector<Json*>& members) {
  members.push_back(&value);
  if (!value.is_structured()) return;
  for (Json& member : value) CollectMembers(member, members);
}

class Vandal {
 public:
  Vandal(const std::string& save, std::mt19937& random) : lines_(LinesOf(save)), random_(random) {}

  DamagedSave CutShort() {
    std::string text = Text();
    // The new size is below the old one, so at least one byte goes and the text may end up empty.
    // No key is noted, as the cut is not tied to a line.
    text.resize(Below(text.size(), random_));
    return {text, fmt::format("cut to {} bytes", text.size()), keys_};
  }

  DamagedSave FlipBytes() {
    // The bit may lie in the key or the separator too. The key is noted before the flip, so keys_
    // has the name from the undamaged line.
    for (int count = Few(); count > 0; --count) AnyOf(AnyLine(), random_) ^= static_cast<char>(1 << Below(8, random_));
    return Done("bytes flipped");
  }

  DamagedSave DropLines() {
    // The copy is needed: erase moves the lines while it compares, and a reference into them would
    // change its value midway.
    for (int count = Few(); count > 0; --count) std::erase(lines_, std::string(AnyLine()));
    return Done("lines dropped");
  }

  DamagedSave DoubleLine() {
    // A copy again, since insert may move the lines to new memory.
    const std::string line = AnyLine();
    lines_.insert(lines_.begin() + Below(lines_.size(), random_), line);
    return Done("line doubled");
  }

  DamagedSave SwapValues() {
    // Half of the time the partner is the next line, unless there is none. A free pick may give
    // the same line twice, and then nothing changes.
    std::string& one = AnyLine();
    // Neighbours in the file are of one kind, and so the hardest to tell apart.
    std::string& other = Below(2, random_) == 0 || &one == &lines_.back() ? AnyLine() : Touch(*(&one + 1));
    const std::string value = ValueOf(one);
    SetValue(one, ValueOf(other));
    SetValue(other, value);
    return Done("values swapped");
  }

  DamagedSave WrongMembers() {
    return Rewrite([&](Json& record) {
      static const Json strangers =
          Json::parse(R"([null, true, 7, "", "_", "No_Such", "\u0000^\n", [], [[1]], {}, {"a": 1}])");
      // The pick may be the record itself, so the whole record can turn into a number or a list.
      Json& member = *AnyOf(MembersOf(record), random_);
      switch (Below(4, random_)) {
        case 0: member = AnyOf(strangers, random_); break;
        // A real key in the wrong place is harder to notice than a made-up name.
        case 1: member = KeyOf(AnyOf(lines_, random_)); break;
        // The line that lends its record is not touched, so its key is not noted.
        case 2: member = member.is_boolean() ? Json(!member.get<bool>()) : RecordOf(AnyRecordLine()); break;
        default:
          if (member.is_object() && !member.empty())
            member.erase(std::next(member.begin(), Below(member.size(), random_)));
          else
            member = nullptr;
      }
    });
  }

  DamagedSave WildNumbers() {
    return Rewrite([&](Json& record) {
      static const Json wild = Json::parse(
          "[-1, 0, 1, 2, 3, 32, 360, 2147483647, -2147483648, 4294967295, 18446744073709551615, 0.5, -0.0, 1e-45, 1e9, "
          "-1e20, 3.4e38, -3.4e38, 1e300]");
      const std::vector<Json*>& members = MembersOf(record);
      // One time in four all the fractional numbers become the same value. Otherwise each number
      // changes with a chance of 2 in their count, about two per record: with 10 numbers, each has
      // 1 in 5.
      const bool all_alike = Below(4, random_) == 0;
      const Json& common = AnyOf(wild, random_);
      const auto numbers = std::ranges::count_if(members, &Json::is_number);
      for (Json* member : members) {
        if (all_alike && member->is_number_float()) *member = common;
        if (!all_alike && member->is_number() && Below(numbers, random_) < 2) *member = AnyOf(wild, random_);
      }
    });
  }

 private:
  int Few() { return 1 + static_cast<int>(Below(4, random_)); }
  std::string Text() const { return KeyValueMd::JoinLines(lines_); }
  DamagedSave Done(const std::string& damage) const {
    return {Text(), fmt::format("{}: {}", damage, fmt::join(keys_, " ")), keys_};
  }

  std::string& Touch(std::string& line) {
    // Has to run before the line changes, while its key can still be read.
    keys_.insert(KeyOf(line));
    return line;
  }

  /// Every kind of element is as likely as any other, however many there are of it.
  std::string& PickLine() {
    std::map<std::string, std::vector<std::string*>> by_kind;
    // The kind is the text before the first _ or ^. With thirty lines of one kind and a single
    // line of another, that single line is still picked half of the time.
    for (std::string& line : lines_) by_kind[line.substr(0, line.find_first_of("_^"))].push_back(&line);
    return *AnyOf(AnyOf(by_kind, random_).second, random_);
  }

  std::string& AnyLine() { return Touch(PickLine()); }

  std::string& AnyRecordLine() {
    // Draws until a line decrypts to an object, so the save must have at least one left.
    for (;;) {
      if (std::string& line = PickLine(); RecordOf(line).is_object()) return line;
    }
  }

  static void SetValue(std::string& line, const std::string& value) { line = KeyOf(line) + DataMd::Separator + value; }

  const std::vector<Json*>& MembersOf(Json& record) {
    // The list is reused, so a result is good only until the next call.
    members_.clear();
    CollectMembers(record, members_);
    return members_;
  }

  DamagedSave Rewrite(const std::function<void(Json&)>& change) {
    std::string records;
    for (int count = Few(); count > 0; --count) {
      std::string& line = Touch(AnyRecordLine());
      // Read afresh in each round, so a line picked twice gathers both changes.
      Json record = RecordOf(line);
      change(record);
      SetValue(line, EncryptMd::Encrypt(Cipher(), record.dump()).ResultValue());
      records += record.dump() + " ";
    }
    return Done(records + "written");
  }

  Lines lines_;
  std::mt19937& random_;
  std::set<std::string> keys_;
  std::vector<Json*> members_;
};

}  // namespace

// Uses the game's own parameters, so a rewritten record still decrypts and only its content is
// wrong.
EncryptMd::EncParamDto Cipher() {
  return Params::GetEncParamDtoOp(Params::IsEnc, Params::KeySz, Params::BlockSz, Params::IterCnt, Params::Pass,
                                  Params::Salt)
      .SomeValue();
}

DamagedSave Damage(const std::string& save, int kind, std::mt19937& random) {
  static constexpr std::array kinds = {&Vandal::CutShort,   &Vandal::FlipBytes,  &Vandal::DropLines,
                                       &Vandal::DoubleLine, &Vandal::SwapValues, &Vandal::WrongMembers,
                                       &Vandal::WildNumbers};
  // Any kind wraps around the list: 9 % 7 is 2, which drops lines.
  return (Vandal(save, random).*kinds[kind % kinds.size()])();
}

DamagedSave DamageRecord(const std::string& save, const std::string& key, int kind, std::mt19937& random) {
  Lines lines = LinesOf(save);
  const auto line = std::ranges::find(lines, key, KeyOf);
  if (line == lines.end()) throw std::invalid_argument("the save has no " + key);
  std::string value = ValueOf(*line);
  std::string damage;
  switch (kind % 3) {
    case 0: {
      // Only the first block of the cipher, which holds the record's name: it comes out garbled, and the record reads
      // as none. A flip further on may garble a block within a text, and leave a record that reads. A byte that ended
      // the line or the key would damage more than this one record.
      const std::size_t firstBlock = std::min<std::size_t>(value.size(), FirstBlockCharacters);
      // The block is taken as 21 characters, since 16 * 8 / 6 rounds down: a 22nd would also carry
      // 4 bits of the next block.
      std::size_t at = 0;
      char flipped = 0;
      do {
        at = Below(firstBlock, random);
        flipped = static_cast<char>(value[at] ^ (1 << Below(8, random)));
      } while (flipped == '\n' || flipped == '\r' || flipped == '\0' || flipped == DataMd::Separator);
      value[at] = flipped;
      damage = fmt::format("a bit of byte {} flipped", at);
      break;
    }
    case 1:
      // Always shorter by at least one byte.
      value.resize(Below(value.size(), random));
      damage = fmt::format("cut to {} bytes", value.size());
      break;
    default: {
      Json record = RecordOf(*line);
      if (!record.is_object()) throw std::invalid_argument(key + " holds no record");
      std::vector<Json*> members;
      CollectMembers(record, members);
      // The record is at index 0, so with 5 entries the pick is from 1 to 4. The record must have
      // at least one member.
      Json& member = *members.at(1 + Below(members.size() - 1, random));  // not the record itself
      // The type always changes: a string becomes a number, and anything else becomes a string.
      member = member.is_string() ? Json(7) : Json("7");
      value = EncryptMd::Encrypt(Cipher(), record.dump()).ResultValue();
      damage = record.dump() + " written";
    }
  }
  *line = key + DataMd::Separator + value;
  return {KeyValueMd::JoinLines(lines), fmt::format("{}: {}", key, damage), {key}, true};
}

DamagedSave DamageRecords(const std::string& save, const std::set<std::string>& keys, int kind, std::mt19937& random) {
  DamagedSave damaged{save, "", {}, true};
  for (const std::string& key : keys) {
    // Works on the text that the last round left, so the damage adds up. No round adds or removes
    // a line, so the later keys are still found.
    const DamagedSave one = DamageRecord(damaged.text, key, kind, random);
    damaged.text = one.text;
    // One record that may still read is enough to clear the flag for all.
    damaged.beyond_reading &= one.beyond_reading;
    damaged.damage += (damaged.damage.empty() ? "" : "; ") + one.damage;
    damaged.keys.insert(key);
  }
  return damaged;
}

bool IsWholeRecord(const std::string& key, const std::string& value) {
  const Json record = RecordIn(value);
  // The name has to match the key, so an intact record under another's key does not count. The
  // check with contains comes first because a const record must not be indexed by a missing name.
  return record.is_object() && record.contains("Name") && record["Name"] == key;
}

std::vector<std::string> RecordKeys(const std::string& save) {
  std::vector<std::string> keys;
  for (const std::string& line : LinesOf(save)) {
    if (KeyOf(line) != Params::Title) keys.push_back(KeyOf(line));
  }
  return keys;
}

std::string ValueIn(const std::string& save, const std::string& key) {
  const Lines lines = LinesOf(save);
  const auto line = std::ranges::find(lines, key, KeyOf);
  // A missing key and an empty value look the same to the caller.
  return line == lines.end() ? "" : ValueOf(*line);
}

Diagnosis Diagnose(const std::string& save) {
  Diagnosis diagnosis;
  std::set<std::string> keys;
  for (const std::string& line : LinesOf(save)) {
    const std::string key = KeyOf(line);
    // One line without exactly one separator, or one repeated key, spoils the whole save, and
    // whatever was found before it is dropped.
    if (std::ranges::count(line, DataMd::Separator) != 1 || !keys.insert(key).second) return {.has_entries = false};
    if (key == Params::Title) continue;
    Json record = RecordOf(line);
    if (!IsWholeRecord(key, ValueOf(line))) {
      diagnosis.unreadable.insert(key);
    } else if (Json& status = record["LockStatus"];
               status.is_object() && status["LockStatE"] == LockStatusMd::LockStatE::Unlocked) {
      diagnosis.unlocked.insert(key);
    }
  }
  return diagnosis;
}

}  // namespace tessavel::test
