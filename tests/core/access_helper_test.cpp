/*
 * Registers private members of a class under string names, then reads, writes and calls them from
 * outside through a reference to its base. The constructor of Safe does the registering, so both
 * tests make a Safe before they look anything up. The first test follows the lookups that succeed.
 * The second expects its failures to arrive as std::invalid_argument.
 */
#include "core/access_helper.h"

#include <gmock/gmock.h>

namespace tessavel::AccessHelper {
namespace {

struct Box {
  // Makes Box polymorphic, so that typeid on a Box& yields the type of the object behind it.
  virtual ~Box() = default;
};

class Safe : public Box {
 public:
  Safe() {
    // These member pointers can be formed only inside the class, because what they name is
    // private.
    Expose<Safe>("Safe")
        .Field("_code", &Safe::_code)
        .Property("Code", &Safe::Code, &Safe::SetCode)
        .Property("Fixed", &Safe::Code)
        .Method("Opens", &Safe::Opens)
        .StaticField("_made", &_made)
        .StaticMethod("Jam", &Safe::Jam)
        .StaticMethod("Half", &Safe::Half<int>, {typeid(int)})
        .StaticMethod("Half", &Safe::Half<double>, {typeid(double)});
  }

 private:
  int Code() const { return _code; }
  void SetCode(int code) { _code = code; }
  bool Opens(int code) const { return code == _code; }
  static void Jam() { throw std::runtime_error("jammed"); }
  template <class T>
  static T Half(T value) {
    return value / 2;
  }

  static inline int _made = 3;
  int _code = 1;
};

TEST(AccessHelper, ReachesTheMembersOfTheActualType) {
  Safe safe;
  Box& box = safe;
  SetPrivateField(box, "_code", 7);
  EXPECT_EQ(GetPrivateProperty<int>(box, "Code"), 7);
  GetPrivateSetter(box, "Code")->Invoke(box, {9});
  EXPECT_EQ(GetPrivateField<int>(box, "_code"), 9);
  // "Fixed" was registered with a getter alone. The missing setter comes back as an empty value,
  // not as an exception.
  EXPECT_FALSE(GetPrivateSetter(box, "Fixed"));
  EXPECT_TRUE(std::any_cast<bool>(GetPrivateMethod(box, "Opens").Invoke(box, {9})));
  EXPECT_EQ(GetPrivateStaticField<int>(typeid(Safe), "_made"), 3);
  // The quotient tells which instantiation was picked: 5 / 2 is 2 for int, while 5.0 / 2 is 2.5
  // for double.
  EXPECT_EQ(InvokeStaticMethod<int>(GetPrivateStaticGenericMethod(typeid(Safe), "Half", typeid(int)), {5}), 2);
  EXPECT_EQ(
      InvokePrivateStaticMethod<double>(GetPrivateStaticGenericMethod(typeid(Safe), "Half", typeid(double)), {5.0}),
      2.5);
}

TEST(AccessHelper, ThrowsInvalidArgument) {
  Safe safe;
  const std::pair<std::function<void()>, std::string> cases[] = {
      {[&] { GetPrivateField<int>(safe, "Code"); }, "Code is not found in Safe"},
      {[&] { GetPrivateField<bool>(safe, "_code"); }, "any_cast"},
      {[&] { GetPrivateStaticField<bool>(typeid(Safe), "_made"); }, "3"},
      {[&] { SetPrivateField<int*>(safe, "_code", nullptr); }, "value is null in SetPrivateField<int*>"},
      {[&] { InvokeStaticMethod<void>(GetPrivateStaticMethod(typeid(Safe), "Jam"), {}); }, "jammed"},
      {[&] { InvokeStaticMethod<bool>(GetPrivateMethod(safe, "Opens"), {1}); }, "requires a target"},
  };
  // Jam throws std::runtime_error, yet the caller must see std::invalid_argument with the text
  // "jammed" kept.
  for (const auto& [call, text] : cases) {
    EXPECT_THAT(call, testing::ThrowsMessage<std::invalid_argument>(testing::HasSubstr(text)));
  }
}

}  // namespace
}  // namespace tessavel::AccessHelper
