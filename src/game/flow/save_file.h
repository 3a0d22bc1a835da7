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

/// Empties the store and the file.
void Erase(const PathOp& pathOp);

/// Empties the store and forgets how the last write went, as a new process would.
void Forget();

}  // namespace tessavel::SaveFile
