/*
 * Checks the small value types and helpers at their edges: numbers, intervals, strings,
 * characters, CSV rows and the program's own location. Create functions return a result, which the
 * first test compares with its full message, while constructors throw on the same kind of bad
 * value. The other tests fix wrapping, rounding and the treatment of characters longer than one
 * byte.
 */
#include "store/assemble.h"
#include "store/csv.h"
#include "store/interval.h"
#include "store/numbers.h"
#include "store/texts.h"
#include "support/results.h"

namespace tessavel::test {
namespace {

using IntervalMd::IntervalType;

// String length counts UTF-16 units. "äöü" has 6 bytes but 3 units and fits a limit of 3; "ab😀"
// has 4, as the emoji takes two.
TEST(Values, AcceptUpToTheirLimitAndRefuseBeyondIt) {
  // Some rows pin down unexpected answers. A closing \n passes the lower-case pattern where \r
  // does not, and the Arabic digit ٣ is accepted in a digit string but not as a single digit
  // character. The messages are compared letter by letter, odd spellings included.
  const std::pair<std::string, std::string> cases[] = {
      {Outcome(PIntMd::CreateU32(1)), "Ok"},
      {Outcome(PIntMd::CreateU32(0)), "Error: PIntMd.CreateU32: 0 < PUInt32"},
      {Outcome(PIntMd::Create64(-1)), "Error: PIntMd.Create64: 0 < PInt64"},
      {Outcome(IntCastMd::UInt32ToInt32(2147483647)), "Ok"},
      {Outcome(IntCastMd::UInt32ToInt32(2147483648)), "Error: IntCastMd.UInt32ToInt32: x <= Int32.MaxValue"},
      {Outcome(IntCastMd::Int64ToUInt64(-1)), "Error: IntCastMd.Int64ToUInt64: 0 <= x"},
      {Outcome(IndexMd::NextIndex(0, 0)), "Error: IndexerMd.NextIndex: 0 < count"},
      {Outcome(PFloatMd::CreatePFloat32(NAN)), "Error: PFloatMd.CreatePFloat32: 0f < PFloat32"},
      {Outcome(UFloatMd::CreateUFloat64(-0.0)), "Ok"},
      {Outcome(IntervalMd::CreateClosedInterval({IntervalType::Closed, 1, 1})), "Ok"},
      {Outcome(IntervalMd::CreateClosedInterval({IntervalType::RightOpen, 2, 1})),
       "Error: IntervalMd.CreateClosedInterval: interval type not supported"},
      {Outcome(IntervalMd::CreateRightOpenInterval({IntervalType::RightOpen, 1, 1})),
       "Error: IntervalMd.CreateRightOpenInterval: left < right"},
      {Outcome(NeStrMd::Create(" ")), "Ok"},
      {Outcome(LeStrMd::Create(0, "")), "Error: PIntMd.Create32: 0 < PInt32"},
      {Outcome(LeStrMd::Create(3, "äöü")), "Ok"},
      {Outcome(LeStrMd::Create(3, "ab😀")), "Error: LeStrMd.Create: LeStr.Length <= 3"},
      {Outcome(ACharMd::CreateLowerCaseChar(u'ß')), "Ok"},
      {Outcome(ACharMd::CreateUpperCaseChar(u'ß')), "Error: ACharMd.CreateUpperCaseChar: ß is not a upper case char"},
      {Outcome(AStrMd::CreateLowerCaseStr("abc\n")), "Ok"},
      {Outcome(AStrMd::CreateLowerCaseStr("abc\r")), "Error: AStrMd.CreateLowerCaseStr: abc\r must match ^[a-z]+$"},
      {Outcome(AStrMd::CreateUpperCaseStr("")), "Error: AStrMd.CreateUpperCaseStr: empty string"},
      {Outcome(DCharMd::Create(u'٣')), "Error: DCharMd.Create: ٣ must match [0-9]"},
      {Outcome(DStrMd::Create("1٣")), "Ok"},
  };
  for (const auto& [outcome, expected] : cases) EXPECT_EQ(outcome, expected);

  // The exception type differs too: the integer and the digit string throw invalid_argument, the
  // float out_of_range.
  EXPECT_THROW(PIntMd::PUInt32(0), std::invalid_argument);
  EXPECT_THROW(PFloatMd::PFloat32(0), std::out_of_range);
  EXPECT_THROW(DStrMd::DStr("1a"), std::invalid_argument);
}

TEST(Values, WrapAndRound) {
  // 4294967295 is 10 times 429496729 with 5 left over, so the value has to stay unsigned
  // throughout.
  EXPECT_EQ(ModMd::ModRangeUInt32(PIntMd::PUInt32(10), 4294967295), 5U);
  EXPECT_EQ(IndexMd::PrevIndex(3, 0).ResultValue(), 2);
  // The remainder keeps the sign of the number divided: -5 + 1 is -4, and -4 % 3 is -1. A negative
  // index is not brought into 0 to 2.
  EXPECT_EQ(IndexMd::NextIndex(3, -5).ResultValue(), -1);
  // Adding 1 wraps round to -2147483648, whose remainder by 3 is -2.
  EXPECT_EQ(IndexMd::NextIndex(3, INT32_MAX).ResultValue(), -2);

  // Each row is the left end, the angle and the result. The range is 360 wide and excludes its
  // right end, so 180 becomes -180, and -720.5 gains three turns to give 359.5.
  const float angles[][3] = {{0, -30, 330}, {0, 360, 0}, {0, -720.5, 359.5}, {-180, 180, -180}, {-180, -190, 170}};
  for (const auto [left, angle, wrapped] : angles)
    EXPECT_EQ(IntervalMd::AngleClamp({left, left + 360}, angle), wrapped);

  // A half goes to the even neighbour: 0.25 becomes 0.2, not 0.3, and 3.5 becomes 4.
  EXPECT_EQ(FloatMd::Round(1, 0.25).ResultValue(), 0.2F);
  EXPECT_EQ(FloatMd::Round(0, 3.5).ResultValue(), 4);
  EXPECT_THAT(Outcome(FloatMd::Round(16, 1)), testing::StartsWith("Exception: FlaotMd.Round: Rounding digits"));
  EXPECT_TRUE(FloatMd::NealyEqualTo(UFloatMd::UFloat32(0.1), 1, 1.05));
  // NaN is near nothing, whatever the tolerance.
  EXPECT_FALSE(FloatMd::NealyEqualTo(UFloatMd::UFloat32(0.1), 1, NAN));
}

TEST(StringMd, WorksOnCharactersNotBytes) {
  // ä takes two bytes, and removing just one of them would leave broken text.
  EXPECT_EQ(StringMd::RemoveFromHead("ä", "äbä"), "bä");
  EXPECT_EQ(StringMd::RemoveFromTail("ä", "äbä"), "äb");
  // Case counts, so nothing is removed. In the next check the text to remove is longer than the
  // string, which also stays whole.
  EXPECT_EQ(StringMd::RemoveFromTail("Ä", "äbä"), "äbä");
  EXPECT_EQ(StringMd::RemoveFromHead("abc", "ab"), "ab");
  EXPECT_EQ(StringMd::ToUpper("äb"), "ÄB");
  EXPECT_EQ(StringMd::Reverse("äb"), "bä");
}

TEST(CsvMd, KeepsEmptyFieldsAndJoinsBack) {
  // Quotes have no special meaning here: all three § split the row, the one between the quotes as
  // well, which makes four fields with an empty one at each end.
  const CsvMd::Row row = CsvMd::CreateRow(u'§', "§\"a§b\"§").ResultValue();
  EXPECT_THAT(row.Values.Items(), testing::ElementsAre("", "\"a", "b\"", ""));
  // Each row keeps its own separator, and an empty line makes a row that joins back to an empty
  // string.
  const CsvMd::Csv csv = CsvMd::CreateCsv({row, CsvMd::CreateRow(u';', "").ResultValue()}).ResultValue();
  EXPECT_THAT(CsvMd::CsvValue(csv), testing::ElementsAre("§\"a§b\"§", ""));
}

TEST(AssembleMd, NamesTheRunningProgram) {
  // Depends on the file name of the test program, so renaming that program breaks the check.
  EXPECT_THAT(AssembleMd::GetAssembly().Location, testing::EndsWith("store_tests"));
}

}  // namespace
}  // namespace tessavel::test
