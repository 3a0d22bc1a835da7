/*
 * Checks what RECORD gives a plain struct: a text form, equality, a matching hash and a place in
 * the PartOf relation. Small sample types cover an empty record, an enum, a variant, an option, an
 * array and a function. Values compare by content, whereas arrays and functions compare by
 * identity and are shared between copies.
 */
#include "core/record.h"

#include <gtest/gtest.h>

#include "core/option.h"
#include "core/shared.h"

namespace tessavel {
namespace SampleMd {

BOOST_DEFINE_ENUM_CLASS(Side, Left, Right)

struct Door {};
RECORD(Door);

struct Hinge {
  // The type is qualified because the member takes over the name Side inside Hinge.
  SampleMd::Side Side;
  float Angle;
};
RECORD(Hinge, Side, Angle);

struct Panel {
  std::string Name;
  std::variant<Door, Hinge> Mount;
  Option<std::tuple<int, char16_t>> MarkOp;
};
RECORD(Panel, Name, Mount, MarkOp);

struct Shelf {
  Array<std::string> Books;
  Func<int()> Count;
};
RECORD(Shelf, Books, Count);

/// Parts of Panel: one that it has, one that names a member it lacks, one with a member of another type.
struct PanelName {
  std::string Name;
};
RECORD(PanelName, Name);
struct PanelLabel {
  std::string Label;
};
RECORD(PanelLabel, Label);
struct PanelNumber {
  int Name;
};
RECORD(PanelNumber, Name);

}  // namespace SampleMd

namespace {

using namespace SampleMd;

// What a record that reads part of another may name is checked as the build runs.
static_assert(PartOf<PanelName, Panel> && PartOf<Door, Panel> && PartOf<Hinge, Hinge>);
// The relation runs one way: Panel has Mount and MarkOp, which PanelName lacks.
static_assert(!PartOf<PanelLabel, Panel> && !PartOf<PanelNumber, Panel> && !PartOf<Panel, PanelName>);

TEST(Record, PrintsItsNameAndMembers) {
  EXPECT_EQ(ToString(Door{}), "Door { }");
  EXPECT_EQ(ToString(Panel{"", Hinge{Side::Right, 0.1F}, Some{std::tuple(-3, u'ß')}}),
            "Panel { Name = , Mount = Hinge { Side = Right, Angle = 0.1 }, "
            "MarkOp = Some { IsSome = True, IsNone = False, Value = (-3, ß) } }");
  // A value without an enumerator prints as its number. A float keeps seven significant digits, so
  // 123456789 rounds to 1.234568E+08, and a double keeps fifteen.
  EXPECT_EQ(ToString(Hinge{Side{7}, 123456789.F}), "Hinge { Side = 7, Angle = 1.234568E+08 }");
  EXPECT_EQ(ToString(1.0 / 3), "0.333333333333333");
  EXPECT_EQ(ToString(Unit{}), "tessavel::FunctionalEx::Unit");
}

TEST(Record, ComparesAndHashesByValue) {
  const auto panel = [](float angle) { return Panel{"a", Hinge{Side::Left, angle}, None{}}; };
  // 0 equals -0 and NaN equals NaN of either sign. Their bits differ, so a hash of the raw bits
  // would break the rule that equal records hash alike.
  for (const auto& [a, b] : {std::pair(panel(1), panel(1)), {panel(0.F), panel(-0.F)}, {panel(NAN), panel(-NAN)}}) {
    EXPECT_TRUE(a == b) << ToString(a);
    EXPECT_EQ(GetHashCode(a), GetHashCode(b)) << ToString(a);
  }
  const Panel original = panel(1);
  // Each of these differs from the original in one member, so a member left out of the comparison
  // or the hash would show up here.
  for (const Panel& other : {panel(2), With(original, &Panel::Name, "A"), With(original, &Panel::Mount, Door{}),
                             With(original, &Panel::MarkOp, Some{std::tuple(0, u'0')})}) {
    EXPECT_TRUE(original != other) << ToString(other);
    EXPECT_NE(GetHashCode(original), GetHashCode(other)) << ToString(other);
  }
}

TEST(Record, SharesArraysAndFunctionsAndComparesThemByIdentity) {
  const auto count = [] { return 1; };
  const Shelf shelf{{"a"}, count};
  const Shelf copy = shelf;
  EXPECT_TRUE(copy == shelf);
  EXPECT_EQ(GetHashCode(copy), GetHashCode(shelf));
  // Equal content is not enough: a new array, or a second Func made from the same lambda, has an
  // identity of its own.
  EXPECT_TRUE(With(shelf, &Shelf::Books, {"a"}) != shelf);
  EXPECT_TRUE(With(shelf, &Shelf::Count, count) != shelf);

  // The write goes through a const copy and still reaches shelf, since both records hold the same
  // elements.
  copy.Books[0] = "b";
  EXPECT_EQ(shelf.Books[0], "b");
}

}  // namespace
}  // namespace tessavel
