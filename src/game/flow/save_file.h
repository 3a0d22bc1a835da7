#pragma once

#include "core/option.h"
#include "store/path.h"

/// The game's reads and writes of the save file. Each failure is an error line; with no path, nothing happens.
namespace tessavel::SaveFile {

using PathOp = Option<PathMd::Path>;

/// The path that the level table names. A refusal is logged as the message record.
PathOp LevelPath();

/// Replaces the file with the whole store.
void Write(const PathOp& pathOp);

/// Merges the file into the store, unless the last write failed: the file is then older, and would undo progress.
void Read(const PathOp& pathOp);

/// What the menu found of the save, when no game is in the store.
struct Found {
  /// Whether a game can be continued.
  bool HasGame = false;
  /// Why the save is not used as it stands, and what is done instead; empty if it is.
  std::string Damage;
};

/// Checks the save whole before the menu offers it: every line an entry, every record readable as its kind under its
/// own name, the title entry `title` there, and each key that the backup of the same game holds. A save that fails is
/// kept as damaged. If the backup passes, the game goes on from it, whole; otherwise from what of the save can be
/// read, if any record of it can.
Found Check(const PathOp& pathOp, const std::string& title);

/// Continue: merges what Check chose into the store, as Read does. From a damaged save, only its entries that can be
/// told apart, and the title entry `title` with `startTime` if it had none.
void Continue(const PathOp& pathOp, const std::string& title, const std::string& startTime);

/// Empties the store and the file, and leaves nothing to go back to.
void Erase(const PathOp& pathOp);

/// Empties the store and forgets how the last write went, as a new process would.
void Forget();

}  // namespace tessavel::SaveFile
