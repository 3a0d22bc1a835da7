/*
 * Checks that records turn into one exact JSON text and back, and which input is refused. Sample
 * holds one member of each kind under test, among them a nested record and an array. Missing or
 * foreign members are tolerated, while a value of the wrong type or range fails the whole read.
 */
#include "store/json.h"

#include "store/texts.h"

#include "support/results.h"

namespace tessavel::test {
namespace {

using JsonConvertMd::FromJson;
using JsonConvertMd::ToJson;

// Stored by number, so Right is written as 1 and reordering the names would change the meaning of
// saved text.
enum class Side { Left, Right };
BOOST_DESCRIBE_ENUM(Side, Left, Right)

struct Point {
  float X;
  std::uint32_t Count;
};
RECORD(Point, X, Count);

struct Sample {
  std::string Name;
  std::int32_t Layer;
  bool Active;
  char16_t Key;
  // The type is qualified because the member has the same name.
  test::Side Side;
  Point At;
  Array<std::string> Parts;
};
RECORD(Sample, Name, Layer, Active, Key, Side, At, Parts);

TEST(Json, WritesTheExactFormAndReadsItBack) {
  const Sample sample{"a\"b", -5, true, u'é', Side::Right, {0.1F, 4294967295}, {"x", "y"}};
  const std::string json = ToJson(sample).ResultValue();
  EXPECT_EQ(json, R"({"Name":"a\"b","Layer":-5,"Active":true,"Key":"é","Side":1,)"
                  R"("At":{"X":0.1,"Count":4294967295},"Parts":["x","y"]})");

  const Sample read = FromJson<Sample>(json).ResultValue();
  EXPECT_EQ(read.Parts.Items(), sample.Parts.Items());
  // The items were compared above; the sample's own array is put in so that == decides on the
  // remaining members.
  EXPECT_EQ(With(read, &Sample::Parts, sample.Parts), sample);
}

TEST(Json, LeavesMissingMembersEmptyAndIgnoresForeignOnes) {
  const Sample read =
      FromJson<Sample>(R"({"Name":null,"layer":3,"Parts":null,"At":{"X":2},"More":[{}]})").ResultValue();
  EXPECT_TRUE(read.Parts.empty());
  // A null string or array reads as empty. "layer" does not match Layer, as case counts, so Layer
  // stays 0.
  EXPECT_EQ(read, (Sample{.At = {2, 0}, .Parts = read.Parts}));
}

TEST(Json, RefusesWhatDoesNotFit) {
  // A bare null is well-formed JSON but holds no record, so it gives an Error, not an Exception.
  EXPECT_EQ(Outcome(FromJson<Sample>("null")), "Error: JsonConvertMd.FromJson: Deserialization failed");
  EXPECT_EQ(Outcome(ToJson(Point{NAN, 0})), "Exception: JsonConvertMd.ToJson: NaN is not a JSON number");

  // Nesting this deep must end in a refusal, not in an exhausted stack, even under a member whose
  // type is already wrong.
  const std::string deep = std::string(200'000, '[') + std::string(200'000, ']');
  // The integers lie one past either end of the 32-bit range, and 1e39 is beyond the largest
  // float. Null is refused for numbers and nested records, unlike for strings and arrays.
  const std::string texts[] = {
      "",
      "[]",
      "\xFF\x01",
      R"({"Name":"a)",
      R"({"Name":1})",
      R"({"Layer":2147483648})",
      R"({"Layer":-2147483649})",
      R"({"Layer":1.5})",
      R"({"Layer":null})",
      R"({"Active":1})",
      R"({"Key":"ab"})",
      R"({"Key":""})",
      R"({"Side":"Left"})",
      R"({"At":null})",
      R"({"At":{"Count":-1}})",
      R"({"At":{"X":1e39}})",
      R"({"At":{"X":true}})",
      R"({"Parts":"x"})",
      R"({"Parts":)" + deep + R"(,"A":1,"B":2})",
  };
  for (const std::string& text : texts) {
    EXPECT_THAT(Outcome(FromJson<Sample>(text)), testing::StartsWith("Exception: JsonConvertMd.FromJson: "))
        << text.substr(0, 40);
  }
}

}  // namespace
}  // namespace tessavel::test
