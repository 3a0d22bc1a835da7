/*
 * Exercises Result and Option, the two types that carry either a value or its absence through a
 * chain of calls. The tests cover reading the wrong case, wrapping messages, quoting outside text,
 * stopping at the first failure and converting between the two types. Five and Failed are
 * constants that several tests start from, and most expectations compare whole results or their
 * text.
 */
#include "core/functional.h"
#include "support/results.h"

namespace tessavel::test {
namespace {

using namespace FunctionalEx;
using testing::StrEq;
using testing::ThrowsMessage;

const Result<int> Five = 5;
const Result<int> Failed = CreateErrMsg("A", "f", "x");

TEST(Result, ReadingTheWrongCaseThrowsWithTheTextForm) {
  EXPECT_THAT([] { Five.ErrorValue(); },
              ThrowsMessage<std::logic_error>(
                  StrEq("Ok { IsOk = True, IsError = False, ResultValue = 5 } does not have an ErrorValue")));
  EXPECT_THAT([] { Failed.ResultValue(); },
              ThrowsMessage<std::logic_error>(
                  StrEq("Error { IsOk = False, IsError = True, ErrorValue = ErrMsg { MdlName = A, FunName = f, "
                        "Message = x, IsWarningMsg = False } } does not have a ResultValue")));
  EXPECT_THAT(
      [] { Option<int>().SomeValue(); },
      ThrowsMessage<std::logic_error>(StrEq("None { IsSome = False, IsNone = True } does not have a SomeValue")));
}

TEST(Result, AWrappedMessageTakesTheKindOfItsWrapper) {
  // The outermost wrapper decides the kind. The error in Failed becomes a warning here, and
  // WrapErr makes it an error again. The text lists the layers from the outside in, each with its
  // own kind.
  const Result<int> warning = CreateWarnMsg("B", "g", Failed.ErrorValue());
  EXPECT_TRUE(warning.ErrorValue().IsWarningMsg());
  EXPECT_FALSE(warning.WrapErr("C", "h").ErrorValue().IsWarningMsg());
  EXPECT_EQ(Outcome(warning.WrapErr("C", "h")), "Error: C.h: Warning: B.g: Error: A.f: x");
  // The two differ in nothing but the kind, so the kind takes part in equality.
  EXPECT_NE(Failed, Result<int>(CreateWarnMsg("A", "f", "x")));
  EXPECT_EQ(Outcome(Catching("A", "f", []() -> Result<int> { Unreachable(); })), "Exception: A.f: unreachable");
}

TEST(EMsg, AQuoteOfOutsideTextIsOneShortLine) {
  // 201 letters in 202 bytes, because ä takes two. The quote keeps the first 200 letters, which
  // are 201 bytes.
  const std::string long_text = std::string(199, 'a') + "äb";
  const struct {
    std::string text;
    std::string quoted;
  } cases[] = {
      {"Zoë's key", "Zoë's key"},
      {"a\nb\r\tc\x1b\x7f", "a\\nb\\r\\tc\\x1b\\x7f"},
      {std::string(200, 'x'), std::string(200, 'x')},
      {std::string(50'000'000, 'x'), std::string(200, 'x') + "…"},
      {long_text, std::string(199, 'a') + "ä…"},  // a letter of two bytes is never split
      {std::string(300, '\n'),
       [] {
         // The limit counts the text before escaping: 200 of the 300 line breaks are kept, and
         // they come out as 400 characters.
         std::string escaped;
         for (int i = 0; i < 200; ++i) escaped += "\\n";
         return escaped + "…";
       }()},
  };
  // Prints only the start of the text on a failure, as one case is 50 million characters long.
  for (const auto& [text, quoted] : cases) EXPECT_EQ(Quote(text), quoted) << text.substr(0, 20);
}

TEST(Result, AChainStopsAtItsFirstFailure) {
  std::vector<int> seen;
  const auto see = [&](int value) { seen.push_back(value); };
  // From 5, Map gives 10, see records it, TeeBind runs the effect but passes 10 on, Bind gives 11
  // and see records that. A failed effect replaces the value and skips the rest.
  const auto chain = [&](const Result<int>& start, const Result<Unit>& effect) {
    return start.Map([](int value) { return value * 2; })
        .TeeMap(see)
        .TeeBind([&](int) { return effect; })
        .Bind([](int value) { return Result<int>(value + 1); })
        .TeeMap(see);
  };
  EXPECT_EQ(chain(Five, Unit{}), Result<int>(11));
  EXPECT_EQ(chain(Five, Failed.ToUnit()), Failed);
  EXPECT_EQ(chain(Failed, Unit{}), Failed);
  // The first chain leaves 10 and 11, the second 10 alone because its effect fails, and the third
  // nothing.
  EXPECT_THAT(seen, testing::ElementsAre(10, 11, 10));
}

TEST(Result, CombinesFlattensAndRecovers) {
  const Result<int> later = CreateErrMsg("B", "g", "y");
  EXPECT_EQ(ResultMd::ResultValues(Five, Result<bool>(true)).ResultValue(), std::tuple(5, true));
  // Of several failures the first in argument order is reported, so later does not appear.
  EXPECT_EQ(Outcome(ResultMd::ResultValues(Five, Failed, later)), "Error: A.f: x");

  // Map yields a Result within a Result, and Join removes one layer. An outer failure wins, since
  // the inner result is never made.
  EXPECT_EQ(Join(Map(Five, [&](int) { return later; })), later);
  EXPECT_EQ(Join(Map(Failed, [&](int) { return later; })), Failed);
  EXPECT_EQ(Join(Map(Five, [](int value) { return ResultMd::Ok<int>{value}; })), Five);

  using Plain = Result<int, std::string>;
  const auto toText = [](const EMsg& eMsg) -> Plain { return ResultMd::Error<std::string>{eMsg.Message}; };
  EXPECT_EQ(BindErr(Failed, toText).ErrorValue(), "x");
  // The error type changes from EMsg to std::string even on success, so the value 5 is carried
  // over into the new type.
  EXPECT_EQ(BindErr(Five, toText), Plain(5));
}

TEST(Option, ChainsAndConvertsLikeAResult) {
  const Option<int> five = ResultMd::ToOption(Five);
  const auto nothing = [](int) { return Option<Unit>(); };
  // The Unit from the effect is dropped and the 5 goes on. An empty effect, as below, empties the
  // whole option.
  EXPECT_EQ(OptionMd::ToResult(TeeBind(five, [](int) { return Option<Unit>(Some{Unit{}}); })), Five);
  EXPECT_TRUE(TeeBind(five, nothing).IsNone());
  EXPECT_TRUE(Join(Map(five, nothing)).IsNone());
  EXPECT_EQ(Join(Map(five, [](int value) { return Some{value}; })), five);
  // An Option has no room for the message, so the original "x" is lost and ToResult has to supply
  // a text of its own.
  EXPECT_EQ(Outcome(OptionMd::ToResult(ResultMd::ToOption(Failed))),
            "Error: OptionMd.ToResult: None { IsSome = False, IsNone = True } is None");

  std::string order;
  // Unlike TeeBind, Tee ignores what its function returns: nothing yields an empty option, yet n
  // still reaches ToString.
  EnumerableEx::ForEach(std::vector{1, 2}, [&](int n) { order += Pipe(Tee(n, nothing), ToString<int>); });
  EXPECT_EQ(order, "12");
}

}  // namespace
}  // namespace tessavel::test
