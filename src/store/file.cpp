/*
 * Joins the byte operations of disk to UTF-8 text, lines and key-value entries, and turns their
 * exceptions into Results. Reads go through ReadText, and line reads on through SplitLines; writes
 * go through OnDisk, which is handed the disk function to run. Nothing is kept between calls, so a
 * lookup or change of a single key reads and parses the whole file again. Such a change is a read
 * followed by a full rewrite, so calls that change one file have to run one after another.
 */
#include "store/file.h"

#include <algorithm>

#include "core/unicode.h"
#include "store/texts.h"

namespace tessavel::FileMd {
namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// For the appending functions this check is what refuses a missing file, since disk::Append would
// create it.
Result<Unit> RequireFile(std::string_view funName, const Path& path) {
  if (!Exists(path)) return CreateErrMsg(ModuleName, funName, "File not found: " + Quote(path.Value));
  return Unit{};
}

/// A write whose folder could not be flushed took effect, and is a warning.
template <class Operation, class... Args>
Result<Unit> OnDisk(std::string_view funName, Operation operation, const Path& path, const Args&... args) {
  return Catching(ModuleName, funName, [&]() -> Result<Unit> {
    // FlushFailed has to be caught here, inside Catching and by its own type, to keep it apart
    // from the failures that changed nothing.
    try {
      operation(path.Value, args...);
    } catch (const disk::FlushFailed& failure) {
      return CreateWarnMsg(ModuleName, funName, Quote(failure.what()));
    }
    return Unit{};
  });
}

Result<std::string> ReadText(std::string_view funName, const Path& path) {
  return Catching(ModuleName, funName,
                  [&]() -> Result<std::string> { return unicode::Decode(disk::Read(path.Value)); });
}

// The check comes before any disk call, so a refused entry leaves the file untouched, in a full
// write and in an append alike.
Result<Lines> EntryLines(char separator, const KeyVals& keyVals) {
  TRY(CheckEntries(separator, keyVals));
  return KeyValueMd::ToLines(separator, keyVals);
}

// A failed read ends the chain before `change` runs, so a missing or unreadable file is not
// replaced by one that holds just the new entry. The write checks all entries again, which also
// catches a separator or line end in the new key or value.
template <class Change>
Result<Unit> Rewrite(char separator, const Path& path, Change change) {
  return ReadAllKeyVals(separator, path).Bind([&](KeyVals keyVals) {
    change(keyVals);
    return WriteAllKeyVals(separator, path, keyVals);
  });
}

}  // namespace

bool Exists(const Path& path) { return PathMd::Exist(path); }

Result<Lines> ReadAllLines(const Path& path) {
  TRY(RequireFile("ReadAllLines", path));
  return ReadText("ReadAllLines", path).Map(SplitLines);
}

Result<std::string> Read(const Path& path) { return ReadText("Read", path); }

Lines SplitLines(std::string_view text) {
  if (text.starts_with(ByteOrderMark)) text.remove_prefix(ByteOrderMark.size());
  // Pairs go first: were each '\r' replaced before them, "a\r\nb" would gain an empty line. As it
  // stands, "a\r\n\r\nb\r" becomes "a\n\nb\n" and yields "a", "" and "b".
  std::string unified = StringMd::Replace(text, "\r\n", "\n");
  std::ranges::replace(unified, '\r', '\n');
  Lines lines = StringMd::Split(unified, "\n");
  // The end of the last line leaves one empty piece, which is no line. Just one is dropped, so
  // "a\n\n" keeps its empty second line. back() relies on Split giving at least one piece, even
  // for an empty text.
  if (lines.back().empty()) lines.pop_back();
  return lines;
}

Result<Unit> WriteAllText(const Path& path, std::string_view text) {
  return OnDisk("WriteAllText", disk::Replace, path, text);
}

Result<Unit> WriteAllLines(const Path& path, const Lines& lines) {
  return OnDisk("WriteAllLines", disk::Replace, path, KeyValueMd::JoinLines(lines));
}

Result<Unit> Write(const Path& path, std::string_view contents) {
  return OnDisk("Write", disk::Replace, path, contents);
}

Result<Unit> AppendAllText(const Path& path, std::string_view text) {
  TRY(RequireFile("AppendAllText", path));
  return OnDisk("AppendAllText", disk::Append, path, text);
}

Result<Unit> AppendAllLines(const Path& path, const Lines& lines) {
  TRY(RequireFile("AppendAllLines", path));
  return OnDisk("AppendAllLines", disk::Append, path, KeyValueMd::JoinLines(lines));
}

Result<Unit> Append(const Path& path, std::string_view contents) {
  return OnDisk("Append", disk::Append, path, contents);
}

Result<Unit> Create(const Path& path) {
  if (Exists(path)) return CreateErrMsg(ModuleName, "Create", "File already exists: " + Quote(path.Value));
  // Appending nothing creates the file, and leaves the bytes alone if another process made it
  // after the check.
  return OnDisk("Create", disk::Append, path, "");
}

Result<Unit> Delete(const Path& path) {
  TRY(RequireFile("Delete", path));
  return OnDisk("Delete", disk::Remove, path);
}

Result<Unit> DeleteAllContents(const Path& path) {
  return OnDisk("DeleteAllContents", disk::ReplaceAfresh, path, std::string_view());
}

Result<Unit> Sort(const Path& path) {
  return ReadAllLines(path).Bind([&](Lines lines) {
    // The sort is not stable: lines that collate as equal may change places.
    std::ranges::sort(lines, unicode::CollatesBefore);
    return WriteAllLines(path, lines);
  });
}

Path BackupOf(const Path& path) { return Path(disk::BackupPath(path.Value)); }

Result<Unit> KeepAsBackup(const Path& path) { return OnDisk("KeepAsBackup", disk::KeepAsBackup, path); }

Result<disk::SetAsideCopy> SetAside(const Path& path, const Path& owner, std::size_t most) {
  return Catching(ModuleName, "SetAside", [&]() -> Result<disk::SetAsideCopy> {
    try {
      // OnDisk would discard the returned SetAsideCopy, hence the separate handling here. After a
      // failed flush the caller gets the warning in place of the copy's names.
      return disk::SetAside(path.Value, owner.Value, most);
    } catch (const disk::FlushFailed& failure) {
      return CreateWarnMsg(ModuleName, "SetAside", Quote(failure.what()));
    }
  });
}

Result<Unit> CheckEntries(char separator, const KeyVals& keyVals) {
  const auto breaksLine = [&](char c) { return c == separator || c == '\n' || c == '\r'; };
  for (const auto& [key, value] : keyVals) {
    // With '=' as separator, the value "1=2" is refused just as a key "a=b" is. The first bad
    // entry ends the check, and the message quotes its key but not its value.
    if (std::ranges::any_of(key, breaksLine) || std::ranges::any_of(value, breaksLine)) {
      return CreateErrMsg(ModuleName, "CheckEntries", "Entry holds the separator or a line end: " + Quote(key));
    }
  }
  return Unit{};
}

Result<KeyVals> ReadAllKeyVals(char separator, const Path& path) {
  return ReadAllLines(path).Bind(std::bind_front(KeyValueMd::ToKeyVals, separator));
}

Result<Unit> WriteAllKeyVals(char separator, const Path& path, const KeyVals& keyVals) {
  return EntryLines(separator, keyVals).Bind(std::bind_front(WriteAllLines, path));
}

Result<Unit> AppendAllKeyVals(char separator, const Path& path, const KeyVals& keyVals) {
  // Adds lines without reading the file, so a key that is already there gets a second line.
  return EntryLines(separator, keyVals).Bind(std::bind_front(AppendAllLines, path));
}

bool ContainsKey(char separator, const Path& path, std::string_view key) {
  return ReadValue(separator, path, key).IsOk();
}

Result<std::string> ReadValue(char separator, const Path& path, std::string_view key) {
  return ReadAllKeyVals(separator, path).Bind([&](const KeyVals& keyVals) {
    return KeyValueMd::GetValue(keyVals, key);
  });
}

Result<Unit> WriteKeyVal(char separator, const Path& path, std::string_view key, std::string_view value) {
  return Rewrite(separator, path, [&](KeyVals& keyVals) { keyVals[std::string(key)] = value; });
}

Result<Unit> DeleteKey(char separator, const Path& path, std::string_view key) {
  // Erasing a key that is not there changes no entry, but the file is still written again.
  return Rewrite(separator, path, [&](KeyVals& keyVals) { keyVals.erase(std::string(key)); });
}

}  // namespace tessavel::FileMd
