#include "game/flow/save_copies.h"

#include "core/emsg.h"
#include "store/data.h"

namespace tessavel::SaveCopies {
namespace {

using Kind = Copy::Kind;

/// Why a save that reads whole is still not a later save of the backup's game: a save keeps every key of the one
/// before, and a record of it that still reads tells that the key was there.
std::string Lacks(const Copy& save, const Copy& backup) {
  if (save.kind != Kind::Whole || !OfOneGame(save, backup)) return "";
  for (const std::string& key : backup.records) {
    if (!save.entries.contains(key)) return Quote(key) + " is missing, which the save before holds";
  }
  return "";
}

std::string DamageOf(const Copy& save) {
  switch (save.kind) {
    case Kind::Missing: return "it is missing";
    case Kind::Empty: return "it is empty";
    default: return save.damage;
  }
}

/// Whether the backup can help where the save cannot: it is of the same game, and some record of it reads.
bool Helps(const Copy& save, const Copy& backup) {
  return (backup.kind == Kind::Whole || backup.kind == Kind::Damaged) && !backup.records.empty() &&
         OfOneGame(save, backup);
}

/// A record of the save where it reads, else the backup's where that reads, else what stands under the key.
Choice Heal(const Copy& save, const Copy& backup, const std::string& titleKey, bool withBackup) {
  Choice choice{.from = Choice::From::Healing};
  const Copy none;
  const Copy& other = withBackup ? backup : none;
  for (const Copy* copy : {&save, &other}) {
    for (const auto& [key, value] : copy->entries) {
      if (copy->records.contains(key)) choice.entries.emplace(key, value);
    }
  }
  for (const Copy* copy : {&save, &other}) {
    for (const auto& [key, value] : copy->entries) {
      if (key != titleKey && choice.entries.emplace(key, value).second) choice.unread.insert(key);
    }
  }
  // The longer title, where one is the other cut short.
  choice.title = other.title.size() > save.title.size() ? other.title : save.title;
  if (!choice.title.empty()) choice.entries.insert_or_assign(titleKey, choice.title);
  return choice;
}

}  // namespace

Copy Judge(const Lines& lines, const std::string& titleKey, const Reads& reads) {
  Copy copy;
  const Result<KeyVals> entries = KeyValueMd::ToKeyVals(DataMd::Separator, lines);
  if (entries.IsError()) copy.damage = EMsgMd::Value(entries.ErrorValue());
  copy.entries = entries.IsOk() ? entries.ResultValue() : KeyValueMd::ReadableKeyVals(DataMd::Separator, lines);
  bool hasRecords = false;
  for (const auto& [key, value] : copy.entries) {
    if (key == titleKey) {
      copy.title = value;
      continue;
    }
    hasRecords = true;
    if (reads(key, value)) {
      copy.records.insert(key);
    } else if (copy.damage.empty()) {
      copy.damage = "the record under " + Quote(key) + " does not read as its kind";
    }
  }
  if (copy.damage.empty() && !copy.entries.empty() && copy.title.empty()) copy.damage = "it holds no title entry";
  if (lines.empty()) {
    copy.kind = Kind::Empty;
  } else if (copy.damage.empty()) {
    copy.kind = Kind::Whole;
  } else {
    copy.kind = hasRecords && copy.records.empty() ? Kind::Foreign : Kind::Damaged;
  }
  return copy;
}

Copy Unreadable(std::string why) { return {.kind = Kind::Unreadable, .damage = std::move(why)}; }

bool OfOneGame(const Copy& save, const Copy& backup) {
  if (save.title.empty() || backup.title.empty()) return save.title.empty();
  return backup.title.starts_with(save.title) || save.title.starts_with(backup.title);
}

Choice Choose(const Copy& save, const Copy& backup, const std::string& titleKey, const std::string& view) {
  if (save.kind == Kind::Whole && Lacks(save, backup).empty()) {
    // A backup that is no whole save of this game would be replaced by the first save point.
    return {.from = Choice::From::Save,
            .setAsideBackup = backup.HoldsAnything() && (backup.kind != Kind::Whole || backup.title != save.title),
            .title = save.title};
  }
  if (!save.HoldsAnything() && !Helps(save, backup)) {
    // No game was there to lose: a first start, or New Game's empty save.
    return {.setAsideBackup = backup.HoldsAnything()};
  }
  const std::string damage = save.kind == Kind::Whole ? Lacks(save, backup) : DamageOf(save);
  if (backup.kind == Kind::Whole && OfOneGame(save, backup)) {
    return {.from = Choice::From::Backup,
            .entries = backup.entries,
            .setAsideSave = save.HoldsAnything(),
            .line = "the save is damaged, and the game goes on from the one before: " + damage,
            .title = backup.title};
  }
  const bool withBackup = Helps(save, backup);
  if (save.records.empty() && !withBackup) {
    const bool foreign = save.kind == Kind::Foreign;
    return {.setAsideSave = true,
            .setAsideBackup = backup.HoldsAnything(),
            .line = foreign ? "the save cannot be read, and may be from another build or password: " + damage
                            : "the save is damaged, and cannot be continued: " + damage};
  }
  Choice choice = Heal(save, backup, titleKey, withBackup);
  if (withBackup) {
    choice.entries.erase(view);
    choice.unread.erase(view);
  }
  choice.setAsideSave = save.HoldsAnything();
  choice.setAsideBackup = backup.HoldsAnything();
  choice.line = withBackup ? "the save is damaged, and the game goes on from what can be read of it and of the one "
                             "before: " +
                                 damage
                           : "the save is damaged, and the game goes on from what can be read of it: " + damage;
  return choice;
}

bool MayRemove(const Copy& copy, const std::string& offeredTitle) {
  return !copy.HoldsAnything() || (copy.kind == Kind::Whole && !offeredTitle.empty() && copy.title == offeredTitle);
}

Before AtSavePoint(const Copy& save, const std::string& runningTitle) {
  if (save.kind == Kind::Whole && !runningTitle.empty() && save.title == runningTitle) return Before::KeepAsBackup;
  return save.HoldsAnything() ? Before::SetAside : Before::Replace;
}

}  // namespace tessavel::SaveCopies
