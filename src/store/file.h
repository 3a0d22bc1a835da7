#pragma once

#include "store/disk.h"
#include "store/key_value.h"
#include "store/path.h"

/// Text files in UTF-8, read and written whole. A write that fails leaves the old file as it was.
namespace tessavel::FileMd {

using PathMd::Path;

inline constexpr std::string_view ModuleName = "FileMd";

bool Exists(const Path& path);

/// Takes a line feed, a carriage return or both as a line end, and skips a byte-order mark.
Result<Lines> ReadAllLines(const Path& path);
/// Keeps a byte-order mark.
Result<std::string> Read(const Path& path);
/// The lines of a file's text, as ReadAllLines gives them.
Lines SplitLines(std::string_view text);

Result<Unit> WriteAllText(const Path& path, std::string_view text);
Result<Unit> WriteAllLines(const Path& path, const Lines& lines);
Result<Unit> Write(const Path& path, std::string_view contents);

// These two need the file to exist; Append creates it.
Result<Unit> AppendAllText(const Path& path, std::string_view text);
Result<Unit> AppendAllLines(const Path& path, const Lines& lines);
Result<Unit> Append(const Path& path, std::string_view contents);

/// Refuses a file that exists.
Result<Unit> Create(const Path& path);
Result<Unit> Delete(const Path& path);
/// Leaves an empty file, also where there was none, and no backup of what was there.
Result<Unit> DeleteAllContents(const Path& path);
Result<Unit> Sort(const Path& path);

/// Where the file as it was before its last save is kept.
Path BackupOf(const Path& path);
/// Gives the backup the bytes of the file: a second name of it where the file system allows one, else a copy.
Result<Unit> KeepAsBackup(const Path& path);
/// Keeps the file as it is now under a name of its own beside `owner`, unless a copy with the same bytes is there, and
/// keeps no more than the `most` newest of the owner's copies. The file stays.
Result<disk::SetAsideCopy> SetAside(const Path& path, const Path& owner, std::size_t most);

/// Refuses an entry that holds the separator or a line end: no line of a file with it could be read back.
Result<Unit> CheckEntries(char separator, const KeyVals& keyVals);

Result<KeyVals> ReadAllKeyVals(char separator, const Path& path);
/// Writes an empty line after each entry.
Result<Unit> WriteAllKeyVals(char separator, const Path& path, const KeyVals& keyVals);
Result<Unit> AppendAllKeyVals(char separator, const Path& path, const KeyVals& keyVals);

/// False too when the file cannot be read.
bool ContainsKey(char separator, const Path& path, std::string_view key);
Result<std::string> ReadValue(char separator, const Path& path, std::string_view key);
// These two need the file to exist.
Result<Unit> WriteKeyVal(char separator, const Path& path, std::string_view key, std::string_view value);
Result<Unit> DeleteKey(char separator, const Path& path, std::string_view key);

}  // namespace tessavel::FileMd
