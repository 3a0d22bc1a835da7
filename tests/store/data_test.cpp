/*
 * Drives the key/value store through its two homes: a map in memory, reached through CacheMd, and
 * a file of key^value lines, reached through FileMd and the path in a SaveContext. DataMd sits
 * over both and picks one by that path. Tests change one side, then look at the map with Entries()
 * and at the raw file with Bytes(), so a write that reaches the wrong place shows. Failures come
 * back as results, which Outcome turns into text that begins with Error, Warning or Exception.
 */
#include "store/disk.h"
#include "store/file.h"
#include "support/space_limit.h"
#include "support/store.h"

namespace tessavel::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

struct LampDto {
  std::string Name;
  bool Active;
};
// The first test expects these names, in this order, in the JSON text.
RECORD(LampDto, Name, Active);

class Store : public testing::Test {
 protected:
  // Returns a copy, so a result taken earlier does not follow later changes of the map.
  static KeyVals Entries() { return *CacheMd::ReadAllKeyVals(); }
  std::string Bytes() const { return disk::Read(file.Value); }

  EmptyStore store;
  TempFolder folder;
  // Only a path: no file exists until a test makes one. It is built from `folder`, which must
  // therefore be declared before it.
  const PathMd::Path file{folder / "save.dat"};
  const LampDto lamp{"Lamp_01", true};
};

TEST_F(Store, KeepsARecordEncryptedOrPlain) {
  EXPECT_EQ(Outcome(DataMd::LoadFromJson<LampDto>({}, "a")), "Error: DataMd._loadValue: Key not found: a");

  ASSERT_OK(DataMd::SaveAsJson({}, "plain", lamp));
  ASSERT_OK(DataMd::SaveAsJson(EncryptedContext, "secret", lamp));
  EXPECT_EQ(Entries().at("plain"), R"({"Name":"Lamp_01","Active":true})");
  // Encryption is laid over the same JSON that the plain entry holds.
  EXPECT_EQ(StoredJson("secret"), Entries().at("plain"));
  EXPECT_EQ(DataMd::LoadFromJson<LampDto>(EncryptedContext, "secret").ResultValue(), lamp);
  // An entry that was stored plain is an error under an encrypting context; its raw text is not
  // handed back instead.
  EXPECT_TRUE(DataMd::LoadFromJson<LampDto>(EncryptedContext, "plain").IsError());
}

TEST_F(Store, WithAPathSavesToTheFileAndLooksInMemoryFirst) {
  const SaveContext context{None{}, Some{file}};
  // Saving through a path does not make the file, so FileMd::Create has to come first.
  EXPECT_EQ(Outcome(DataMd::SaveAsJson(context, "a", lamp)),
            "Error: FileMd.ReadAllLines: File not found: " + file.Value);

  ASSERT_OK(FileMd::Create(file));
  ASSERT_OK(DataMd::SetValue(context.PathOp, "a", "file"));
  // A single entry leaves a blank line after it, which WriteCacheToFile does not. Reading skips
  // blank lines.
  EXPECT_EQ(Bytes(), "a^file\n\n");
  EXPECT_TRUE(Entries().empty());

  ASSERT_OK(CacheMd::WriteKeyVal("a", "memory"));
  // Both places now hold "a". The first pass finds and deletes the one in memory, which uncovers
  // the one in the file for the second pass.
  for (const std::string place : {"memory", "file"}) {
    EXPECT_EQ(DataMd::GetValue(context.PathOp, "a").ResultValue(), place);
    EXPECT_TRUE(DataMd::DeleteKey(context.PathOp, "a").ResultValue());
  }
  // With both gone, DataMd reports a missing key as a successful false, where CacheMd gives a
  // warning.
  EXPECT_FALSE(DataMd::DeleteKey(context.PathOp, "a").ResultValue());
  EXPECT_EQ(Outcome(CacheMd::DeleteKey("a")), "Warning: CacheMd.DeleteKey: Key not found: a");
}

TEST_F(Store, WritesTheSaveFileInDictionaryOrderAndReadsItBack) {
  // A missing file is no failure here: the call succeeds and its value is false.
  EXPECT_FALSE(DataMd::ReadFileToCache(file).ResultValue());

  // The two spellings of é rank alike in a dictionary.
  const KeyVals entries{{"B", "2"}, {"a", ""}, {"\u00E9", "4"}, {"e\u0301", "3"}};
  CacheMd::AppendAllKeyVals(entries);
  ASSERT_OK(DataMd::WriteCacheToFile(file, true));
  // Byte order would put B (0x42) before a (0x61). An empty value still gets its separator.
  EXPECT_EQ(Bytes(), "a^\nB^2\ne\u0301^3\n\u00E9^4\n");

  // Empties the map, so the entries compared below can only have come from the file.
  DataMd::DeleteCache();
  EXPECT_TRUE(DataMd::ReadFileToCache(file).ResultValue());
  EXPECT_EQ(Entries(), entries);

  ASSERT_OK(DataMd::DeleteAllContents(Some{file}));
  EXPECT_TRUE(Entries().empty());
  EXPECT_EQ(Bytes(), "");
}

TEST_F(Store, MergesAllOfAFileOrNothing) {
  const KeyVals before{{"a", "old"}, {"z", "kept"}};
  CacheMd::AppendAllKeyVals(before);
  // The faults are a line with no separator, one with two, one of a single space, a key given
  // twice, and bytes that are not UTF-8. Each text starts with a good a^1, so a merge made line by
  // line would already have changed "old" to "1".
  for (const char* text : {"a^1\nx\n", "a^1\nb^1^2\n", "a^1\n \n", "a^1\na^2\n", "a^1\n\xFF\x01"}) {
    disk::Replace(file.Value, text);
    EXPECT_THAT(Outcome(DataMd::ReadFileToCache(file)), StartsWith("Error: KeyValueMd.ToKeyVals: ")) << text;
    EXPECT_EQ(Entries(), before);
  }

  // A byte order mark, all three line endings, a blank line and a last line with no ending are
  // accepted. Keys in the file win over those in memory, and z, which the file lacks, stays.
  disk::Replace(file.Value, "\uFEFFa^1\r\n\r\nb^2\rc^3");
  ASSERT_OK(DataMd::ReadFileToCache(file));
  EXPECT_EQ(Entries(), (KeyVals{{"a", "1"}, {"b", "2"}, {"c", "3"}, {"z", "kept"}}));

  ASSERT_OK(CacheMd::WriteAllLines('^', {"only^1"}));
  EXPECT_THAT(CacheMd::ReadAllLines('^').ResultValue(), ElementsAre("only^1\n"));
}

TEST_F(Store, RefusesToWriteAnEntryThatWouldSpoilTheFile) {
  disk::Replace(file.Value, "a^1\n");
  // Each pair has a separator or a line break inside its key or value. {"d", "1^2"} would become
  // the line d^1^2, which makes a later read refuse the whole file.
  for (const auto& [key, value] : KeyVals{{"b^", "1"}, {"c\n", "1"}, {"d", "1^2"}, {"e", "1\r"}}) {
    CacheMd::WriteAllKeyVals(std::make_shared<KeyVals>(KeyVals{{key, value}}));
    EXPECT_TRUE(DataMd::WriteCacheToFile(file, true).IsError());
    EXPECT_TRUE(DataMd::AppendCacheToFile(file, false).IsError());
    EXPECT_TRUE(FileMd::WriteKeyVal('^', file, key, value).IsError());
    EXPECT_TRUE(FileMd::AppendAllKeyVals('^', file, Entries()).IsError());
    EXPECT_EQ(Bytes(), "a^1\n");
  }
}

TEST_F(Store, AWriteThatRunsOutOfRoomLeavesTheOldFileAndNoLitter) {
  disk::Replace(file.Value, "a^1\n");
  // The line for this entry takes 103 bytes: the key, the separator, 100 characters and the line
  // end. That is past the limit of 10 whether it replaces the 4 bytes there or follows them.
  ASSERT_OK(CacheMd::WriteKeyVal("a", std::string(100, 'x')));

  // The limit ends with the lambda, so the checks run without it. The two calls may run in either
  // order, which is harmless because each must leave the file unchanged.
  const auto [written, appended] = [&] {
    const test::SpaceLimit limit(10);
    return std::pair(DataMd::WriteCacheToFile(file, true), DataMd::AppendCacheToFile(file, true));
  }();

  EXPECT_THAT(Outcome(written), StartsWith("Exception: FileMd.WriteAllText: "));
  EXPECT_THAT(Outcome(appended), StartsWith("Exception: FileMd.AppendAllText: "));
  EXPECT_EQ(Bytes(), "a^1\n");
  // The one name left is save.dat itself.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

TEST_F(Store, FilesAreWrittenAppendedSortedAndDeleted) {
  EXPECT_THAT(Outcome(FileMd::Read(file)), StartsWith("Exception: FileMd.Read: "));
  EXPECT_EQ(Outcome(FileMd::AppendAllLines(file, {"a"})),
            "Error: FileMd.AppendAllLines: File not found: " + file.Value);
  // Append makes a missing file, unlike AppendAllLines above.
  ASSERT_OK(FileMd::Append(file, "a long first text"));
  EXPECT_EQ(Outcome(FileMd::Create(file)), "Error: FileMd.Create: File already exists: " + file.Value);
  // The new text is shorter than the old, so any remainder of the old would show in the read
  // below.
  ASSERT_OK(FileMd::Write(file, "C\n"));
  ASSERT_OK(FileMd::AppendAllLines(file, {"b", "a"}));
  ASSERT_OK(FileMd::Sort(file));
  EXPECT_EQ(FileMd::Read(file).ResultValue(), "a\nb\nC\n");
  ASSERT_OK(FileMd::Delete(file));
  EXPECT_FALSE(FileMd::Exists(file));
}

TEST_F(Store, AHugeLineWithoutTheSeparatorIsReportedInAShortLine) {
  // A file that a read takes is parsed, and its line quoted in part; a larger one is refused unread.
  const struct {
    std::size_t size;
    std::string said;
  } cases[] = {{10'000'000, "Error: KeyValueMd.ToKeyVals: Invalid line: \\x1bxxx"}, {50'000'000, "File too large"}};
  for (const auto& [size, said] : cases) {
    disk::Replace(file.Value, "\x1b" + std::string(size, 'x') + '\n');
    const std::string line = Outcome(DataMd::ReadFileToCache(file));
    EXPECT_THAT(line, HasSubstr(said));
    // The bound does not depend on the size of the line, so quoting all of it would fail here.
    EXPECT_LT(line.size(), 2 * EMsgMd::QuoteLimit + file.Value.size());
    // Neither a line break nor a raw escape character may reach the message; the escape is spelled
    // out as \x1b.
    EXPECT_EQ(line.find_first_of("\n\x1b"), line.npos);
  }
}

TEST_F(Store, APathNeedsItsFolderAndSafeCharacters) {
  const std::string invalid = "Error: PathMd._createByPredicate: Invalid path: ";
  EXPECT_OK(PathMd::CreateWithSpace(folder / "a b.dat"));
  // The / binds tighter than the +, so the path is joined first and then put after the message.
  EXPECT_EQ(Outcome(PathMd::Create(folder / "a b.dat")), invalid + folder / "a b.dat");
  EXPECT_EQ(Outcome(PathMd::CreateWithSpace(folder / "ë.dat")), invalid + folder / "ë.dat");
  // Neither this name nor "a b.dat" exists, yet only this one, which has no extension, is refused
  // as not found.
  EXPECT_EQ(Outcome(PathMd::Create(folder / "plain")),
            "Error: PathMd.Create: Path(" + folder / "plain" + ") not found");
  EXPECT_OK(PathMd::CreateFilePath(file.Value));
  EXPECT_EQ(Outcome(PathMd::CreateFilePath("/no/such/a.dat")),
            "Error: PathMd.CreateFilePath: Directory not found: /no/such");
  // An empty path counts as no path rather than as a bad one.
  EXPECT_TRUE(PathMd::CreateWithSpaceOp(Some{""}).ResultValue().IsNone());
  EXPECT_EQ(Outcome(CheckSaveContext(BadPath, "A", "f")),
            "Error: A.f: Error: PathMd.CreateWithSpace: Path not found: /no/such/folder/save.dat");

  EXPECT_TRUE(DataMd::GetDatPathDtoOp(true, "/a", "b.dat").ResultValue().IsNone());
  EXPECT_EQ(DataMd::GetDatPathDtoOp(false, "/a", "b.dat").ResultValue().SomeValue(), "/a/b.dat");
}

}  // namespace
}  // namespace tessavel::test
