#pragma once

#include <functional>

#include "core/option.h"
#include "store/path.h"

/// The game's reads and writes of the save file, and of the copies beside it, as game/flow/save_copies.h decides.
/// Each failure is an error line; with no path, nothing happens.
namespace tessavel::SaveFile {

using PathOp = Option<PathMd::Path>;

/// The path that the level table names. A refusal is logged as the message record.
PathOp LevelPath();

/// Replaces the file with the whole store. The file that it replaces becomes the backup where it is a whole save of
/// the running game; where it holds anything else, it is set aside first.
void Write(const PathOp& pathOp);

/// Merges the file into the store, unless the last write failed: the file is then older, and would undo progress.
void Read(const PathOp& pathOp);

/// What the menu found of the save, when no game is in the store.
struct Found {
  /// Whether a game can be continued.
  bool HasGame = false;
  /// Why the save is not used as it stands, and what is done instead; empty if it is.
  std::string Damage;
  /// Whether the save holds the title entry `title`, whether or not it can be continued.
  bool HoldsTitle = false;
};

/// Judges the save and its backup before the menu offers Continue, chooses what Continue takes, and sets aside every
/// copy that holds something which a later write would otherwise replace unseen.
Found Check(const PathOp& pathOp, const std::string& title);

/// Continue: merges what Check chose into the store. The save as it stands is merged as Read does; anything else goes
/// into the emptied store, with the title entry `title` at `startTime` if it had none.
void Continue(const PathOp& pathOp, const std::string& title, const std::string& startTime);

/// New Game: sets aside every copy that is not a whole save of the game being replaced, then empties the store and
/// the file, and leaves nothing to go back to.
void Erase(const PathOp& pathOp);

/// Once the game scene has started: drops what a damaged save carried into the store under a key that nothing in the
/// game keeps, with a line that names `who`. Until then, a record that a healed save lacks starts over.
void DropWhatNothingKeeps(const std::function<bool(const std::string& key)>& isKept, std::string_view who);

/// Empties the store and forgets what was learnt of the copies, as a new process would.
void Forget();

}  // namespace tessavel::SaveFile
