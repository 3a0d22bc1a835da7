#pragma once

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

// Every whole write keeps the file that it replaces as its backup, unless that is kept as damaged (store/disk.h).
Path BackupOf(const Path& path);
/// Keeps the file as it is now as its damaged copy; the file stays, and never becomes the backup.
Result<Unit> KeepDamaged(const Path& path);
/// Puts the backup in place of the file, once the file is kept as damaged.
Result<Unit> GoBack(const Path& path);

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
