#include "game/flow/save_file.h"

#include "escape/stored_kinds.h"
#include "game/level/save_context.h"
#include "stage/log.h"
#include "store/cache.h"
#include "store/data.h"
#include "store/encrypt.h"
#include "store/file.h"

namespace tessavel::SaveFile {
namespace {

// Like the store, these outlive every scene.
bool lastWriteFailed = false;
/// What Continue takes, as the last Check found.
enum class Choice { AsItStands, WentBack, Healing } choice = Choice::AsItStands;
/// The entries of a damaged save that Continue heals from.
KeyVals readable;

PathOp _createPath(const std::string& pathDto) {
  const auto path = PathMd::CreateWithSpace(pathDto);
  Dg::LogWarningOrError(path);
  return ResultMd::ToOption(path);
}

/// Logs the failure of a change on the disk. A warning is one that took effect: only its folder was not flushed.
bool Failed(const Result<Unit>& changed) {
  Dg::LogByKind(changed);
  return changed.IsError() && !changed.ErrorValue().IsWarningMsg();
}

/// One copy of the save, as a reader finds it.
struct Copy {
  bool Exists = false;
  /// The first thing wrong with it; empty if it is whole.
  std::string Damage;
  /// What can be read of it.
  KeyVals Entries;
  /// How many of its entries read as their record.
  int Records = 0;

  bool IsWhole() const { return Exists && Damage.empty(); }
  bool Holds(const std::string& key) const { return Entries.contains(key); }
};

bool ReadsAsRecord(const Option<EncryptMd::EncParamDto>& cipher, const std::string& key, const std::string& value) {
  const Result<std::string> json = cipher.IsSome() ? EncryptMd::Decrypt(cipher.SomeValue(), value) : value;
  return json.IsOk() && StoredKindTyp::Reads(key, json.ResultValue());
}

Copy Inspect(const PathMd::Path& path, const std::string& title) {
  Copy copy;
  if (!FileMd::Exists(path)) return copy;
  copy.Exists = true;
  const Result<Lines> lines = FileMd::ReadAllLines(path);
  if (lines.IsError()) {
    copy.Damage = EMsgMd::Value(lines.ErrorValue());
    return copy;
  }
  const Result<KeyVals> entries = KeyValueMd::ToKeyVals(DataMd::Separator, lines.ResultValue());
  if (entries.IsError()) copy.Damage = EMsgMd::Value(entries.ErrorValue());
  copy.Entries =
      entries.IsOk() ? entries.ResultValue() : KeyValueMd::ReadableKeyVals(DataMd::Separator, lines.ResultValue());
  const Option<EncryptMd::EncParamDto> cipher = Params::Context().EncParamDtoOp;
  for (const auto& [key, value] : copy.Entries) {
    if (key == title) continue;
    if (ReadsAsRecord(cipher, key, value)) {
      ++copy.Records;
    } else if (copy.Damage.empty()) {
      copy.Damage = "the record under " + Quote(key) + " does not read as its kind";
    }
  }
  if (copy.Damage.empty() && !copy.Entries.empty() && !copy.Holds(title)) copy.Damage = "it holds no title entry";
  return copy;
}

/// Why the save, which reads, is not a later save of the backup's game: a save keeps every key of the one before.
std::string Lacks(const Copy& save, const Copy& backup) {
  for (const auto& [key, value] : backup.Entries) {
    if (!save.Holds(key))
      return save.Exists ? Quote(key) + " is missing, which the save before holds" : "it is missing";
  }
  return "";
}

}  // namespace

PathOp LevelPath() { return _createPath(Params::DatPath()); }

void Write(const PathOp& pathOp) {
  if (pathOp.IsNone()) {
    lastWriteFailed = true;
    return;
  }
  lastWriteFailed = Failed(DataMd::WriteCacheToFile(pathOp.SomeValue(), true));
}

void Read(const PathOp& pathOp) {
  if (pathOp.IsSome() && !lastWriteFailed) Dg::LogIfError(DataMd::ReadFileToCache(pathOp.SomeValue()));
}

Found Check(const PathOp& pathOp, const std::string& title) {
  choice = Choice::AsItStands;
  readable.clear();
  if (pathOp.IsNone()) return {};
  const PathMd::Path& path = pathOp.SomeValue();
  const Copy save = Inspect(path, title);
  const Copy backup = Inspect(FileMd::BackupOf(path), title);
  // A backup of another game is never gone back to. Only a damaged disk gives one: New Game leaves none. A title
  // cut short is the same title.
  const bool canGoBack = backup.IsWhole() && backup.Holds(title) &&
                         (!save.Holds(title) || backup.Entries.at(title).starts_with(save.Entries.at(title)));
  const std::string damage = !save.Damage.empty() ? save.Damage : canGoBack ? Lacks(save, backup) : "";
  if (damage.empty()) return {save.Holds(title), ""};

  if (canGoBack && !Failed(FileMd::GoBack(path))) {
    choice = Choice::WentBack;
    return {true, "the save is damaged, and the game goes on from the one before: " + damage};
  }
  if (save.Exists) Failed(FileMd::KeepDamaged(path));
  if (save.Records == 0) return {false, "the save is damaged, and cannot be continued: " + damage};
  choice = Choice::Healing;
  readable = save.Entries;
  return {true, "the save is damaged, and the game goes on from what can be read of it: " + damage};
}

void Continue(const PathOp& pathOp, const std::string& title, const std::string& startTime) {
  switch (std::exchange(choice, Choice::AsItStands)) {
    case Choice::AsItStands: return Read(pathOp);
    case Choice::WentBack:
      // Nothing of another save stays beside it.
      DataMd::DeleteCache();
      return Read(pathOp);
    case Choice::Healing:
      for (const auto& [key, value] : std::exchange(readable, {})) Dg::LogIfError(CacheMd::WriteKeyVal(key, value));
      // Without it, no save point would write the healed game.
      if (!CacheMd::ContainsKey(title)) Dg::LogIfError(CacheMd::WriteKeyVal(title, startTime));
      return;
  }
}

void Erase(const PathOp& pathOp) {
  choice = Choice::AsItStands;
  readable.clear();
  lastWriteFailed = Dg::LogIfError(DataMd::DeleteAllContents(pathOp));
}

void Forget() {
  DataMd::DeleteCache();
  lastWriteFailed = false;
  choice = Choice::AsItStands;
  readable.clear();
}

}  // namespace tessavel::SaveFile
