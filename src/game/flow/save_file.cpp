#include "game/flow/save_file.h"

#include <fmt/format.h>

#include <filesystem>

#include "escape/stored_kinds.h"
#include "game/flow/save_copies.h"
#include "game/level/constants.h"
#include "game/level/save_context.h"
#include "stage/element.h"
#include "stage/log.h"
#include "store/cache.h"
#include "store/data.h"
#include "store/encrypt.h"
#include "store/file.h"

namespace tessavel::SaveFile {
namespace {

using SaveCopies::Copy;

// Like the store, these outlive every scene.
bool lastWriteFailed = false;
/// What Continue takes, as the last Check chose.
SaveCopies::Choice choice;
/// What the save holds where it is known to be a whole save of the running game: as the last write left it.
std::string written;
/// Keys that a damaged save carried into the store with records that do not read.
std::set<std::string> carried;

PathOp _createPath(const std::string& pathDto) {
  const auto path = PathMd::CreateWithSpace(pathDto);
  Dg::LogWarningOrError(path);
  return ResultMd::ToOption(path);
}

/// Logs the failure of a change on the disk. A warning is one that took effect: only its folder was not flushed.
template <class T>
bool Failed(const Result<T>& changed) {
  Dg::LogByKind(changed);
  return changed.IsError() && !changed.ToUnit().ErrorValue().IsWarningMsg();
}

bool ReadsAsRecord(const std::string& key, const std::string& value) {
  static const Option<EncryptMd::EncParamDto> cipher = Params::GetEncParamDtoOp(
      Params::IsEnc, Params::KeySz, Params::BlockSz, Params::IterCnt, Params::Pass, Params::Salt);
  const Result<std::string> json = cipher.IsSome() ? EncryptMd::Decrypt(cipher.SomeValue(), value) : value;
  return json.IsOk() && StoredKindTyp::Reads(key, json.ResultValue());
}

Copy Judge(const Result<std::string>& text, const std::string& title) {
  if (text.IsError()) return SaveCopies::Unreadable(EMsgMd::Value(text.ErrorValue()));
  return SaveCopies::Judge(FileMd::SplitLines(text.ResultValue()), title, ReadsAsRecord);
}

bool IsThere(const PathMd::Path& path) {
  std::error_code error;
  return std::filesystem::symlink_status(path.Value, error).type() != std::filesystem::file_type::not_found;
}

Copy Look(const PathMd::Path& path, const std::string& title) {
  return IsThere(path) ? Judge(FileMd::Read(path), title) : Copy{};
}

/// Keeps a copy of the save under a name of its own, and says what became of the names and copies beside it.
void SetAside(const PathMd::Path& path, const PathMd::Path& save) {
  const Result<disk::SetAsideCopy> kept = FileMd::SetAside(path, save, SaveCopies::MostSetAside);
  if (Failed(kept) || kept.IsError()) return;
  const disk::SetAsideCopy& copy = kept.ResultValue();
  for (const std::string& taken : copy.skipped) {
    Dg::LogError("Error: SaveFile.SetAside: " + Quote(taken) + " is taken by something else, and is passed over");
  }
  if (copy.made) Dg::Log("SaveFile.SetAside: " + Quote(path.Value) + " is kept as " + Quote(copy.path));
  for (const std::string& dropped : copy.dropped) {
    Dg::LogError(fmt::format("Error: SaveFile.SetAside: {} is removed, as the oldest of more than {} set-aside copies",
                             Quote(dropped), SaveCopies::MostSetAside));
  }
}

/// Before a save point replaces the file: the save before becomes the backup, and anything else is set aside.
void Prepare(const PathMd::Path& path) {
  if (!IsThere(path)) return;
  const Result<std::string> text = FileMd::Read(path);
  const std::string running = CacheMd::ReadValue(Params::Title).ValueOr("");
  const SaveCopies::Before before = text.IsOk() && !written.empty() && text.ResultValue() == written
                                        ? SaveCopies::Before::KeepAsBackup
                                        : SaveCopies::AtSavePoint(Judge(text, Params::Title), running);
  switch (before) {
    case SaveCopies::Before::KeepAsBackup:
      // The save is written all the same.
      if (const auto kept = FileMd::KeepAsBackup(path); kept.IsError()) {
        const Result<Unit> warning =
            CreateWarnMsg("SaveFile", "Write", "the save before is not kept: " + EMsgMd::Value(kept.ErrorValue()));
        Dg::LogByKind(warning);
      }
      return;
    case SaveCopies::Before::SetAside: return SetAside(path, path);
    case SaveCopies::Before::Replace: return;
  }
}

void Reset() {
  choice = {};
  carried.clear();
  SetMissingRecordsStartOver(false);
}

}  // namespace

PathOp LevelPath() { return _createPath(Params::DatPath()); }

void Write(const PathOp& pathOp) {
  if (pathOp.IsNone()) {
    lastWriteFailed = true;
    return;
  }
  const PathMd::Path& path = pathOp.SomeValue();
  Prepare(path);
  lastWriteFailed = Failed(DataMd::WriteCacheToFile(path, true));
  written = lastWriteFailed ? "" : FileMd::Read(path).ValueOr("");
}

void Read(const PathOp& pathOp) {
  if (pathOp.IsSome() && !lastWriteFailed) Dg::LogIfError(DataMd::ReadFileToCache(pathOp.SomeValue()));
}

Found Check(const PathOp& pathOp, const std::string& title) {
  Reset();
  if (pathOp.IsNone()) return {};
  const PathMd::Path& path = pathOp.SomeValue();
  const Copy save = Look(path, title);
  const Copy backup = Look(FileMd::BackupOf(path), title);
  choice = SaveCopies::Choose(save, backup, title, Params::CameraName);
  if (choice.setAsideSave) SetAside(path, path);
  if (choice.setAsideBackup) SetAside(FileMd::BackupOf(path), path);
  return {choice.from != SaveCopies::Choice::From::Nothing, choice.line, !save.title.empty()};
}

void Continue(const PathOp& pathOp, const std::string& title, const std::string& startTime) {
  const SaveCopies::Choice taken = std::exchange(choice, {});
  // What a damaged save lost starts over with the game, and takes back what the other records say.
  SetMissingRecordsStartOver(taken.from == SaveCopies::Choice::From::Healing);
  if (taken.from == SaveCopies::Choice::From::Nothing || taken.from == SaveCopies::Choice::From::Save) {
    return Read(pathOp);
  }
  // Nothing of another save stays beside it.
  DataMd::DeleteCache();
  for (const auto& [key, value] : taken.entries) Dg::LogIfError(CacheMd::WriteKeyVal(key, value));
  // Without it, no save point would write the healed game.
  if (!CacheMd::ContainsKey(title)) Dg::LogIfError(CacheMd::WriteKeyVal(title, startTime));
  carried = taken.unread;
}

void Erase(const PathOp& pathOp) {
  const std::string offered = CacheMd::ReadValue(Params::Title).ValueOr(choice.title);
  Reset();
  written.clear();
  if (pathOp.IsSome()) {
    for (const PathMd::Path& copy : {pathOp.SomeValue(), FileMd::BackupOf(pathOp.SomeValue())}) {
      if (!SaveCopies::MayRemove(Look(copy, Params::Title), offered)) SetAside(copy, pathOp.SomeValue());
    }
  }
  lastWriteFailed = Dg::LogIfError(DataMd::DeleteAllContents(pathOp));
}

void DropWhatNothingKeeps(const std::function<bool(const std::string& key)>& isKept, std::string_view who) {
  // Whatever starts later is new to the game.
  SetMissingRecordsStartOver(false);
  for (const std::string& key : std::exchange(carried, {})) {
    if (isKept(key) || !CacheMd::ContainsKey(key)) continue;
    Dg::LogIfError(CacheMd::DeleteKey(key));
    Dg::LogError(fmt::format("Error: {}.Start: the save held {}, which nothing in the game keeps, and it is dropped",
                             who, Quote(key)));
  }
}

void Forget() {
  DataMd::DeleteCache();
  lastWriteFailed = false;
  written.clear();
  Reset();
}

}  // namespace tessavel::SaveFile
