/*
 * Writes and reads JSON through small handles, Writer and Reader, that each point at one value
 * inside a document. Run owns the document, passes a handle on its root to the callback, and turns
 * what is thrown on the way into a Result. Handles for members and elements are made from their
 * parent's handle, and none may be used after Run returns.
 */
#include "store/json.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "core/unicode.h"

namespace tessavel::JsonConvertMd::detail {
namespace {

// With float as its number type, the library writes 0.1f as 0.1.
template <template <class, class, class...> class Object>
using Json = nlohmann::basic_json<Object, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;

using Output = Json<nlohmann::ordered_map>;
// Not ordered: that map searches linearly and copies recursively, which a huge or deeply nested text would exploit.
using Input = Json<std::map>;

// The handles hold untyped pointers, so the casts are right only while a Writer points into an
// Output and a Reader into an Input.
Output& Out(void* value) { return *static_cast<Output*>(value); }
const Input& In(const void* value) { return *static_cast<const Input*>(value); }

}  // namespace

Result<std::string> Writer::Run(const std::function<void(Writer)>& write) {
  return Catching(ModuleName, "ToJson", [&]() -> Result<std::string> {
    Output document;
    write(Writer(&document));
    return document.dump();
  });
}

void Writer::Put(bool value) { Out(_value) = value; }
void Writer::Put(std::int64_t value) { Out(_value) = value; }
void Writer::Put(std::uint64_t value) { Out(_value) = value; }
void Writer::Put(char16_t value) { Put(unicode::ToUtf8(value)); }
void Writer::Put(const std::string& value) { Out(_value) = value; }

void Writer::Put(float value) {
  // JSON has no NaN or infinity, and the library would write null for them without an error.
  if (!std::isfinite(value)) throw std::invalid_argument(ToString(value) + " is not a JSON number");
  Out(_value) = value;
}

void Writer::PutObject() {
  constexpr std::size_t usualMembers = 10;  // growing copies every member so far
  Out(_value) = Output::object();
  // The members lie in one vector, so growing past the reserved count moves them and leaves
  // earlier member Writers dangling. Finish one member before adding the next; the same goes for
  // the elements of an array.
  Out(_value).get_ref<Output::object_t&>().reserve(usualMembers);
}

void Writer::PutArray() { Out(_value) = Output::array(); }
Writer Writer::AddMember(const char* name) { return Writer(&Out(_value)[name]); }
Writer Writer::AddElement() { return Writer(&Out(_value).emplace_back()); }

Result<Unit> Reader::Run(std::string_view json, const std::function<void(Reader)>& read) {
  return Catching(ModuleName, "FromJson", [&]() -> Result<Unit> {
    // Malformed text throws here, while the text "null" parses well and needs the check below.
    const Input document = Input::parse(json);
    if (document.is_null()) return CreateErrMsg(ModuleName, "FromJson", "Deserialization failed");
    read(Reader(&document, "The value"));
    return Unit{};
  });
}

void Reader::Require(bool holds, std::string_view expected) const {
  if (!holds) throw std::invalid_argument(fmt::format("{} is not {}", _name, expected));
}

void Reader::Get(bool& value) const {
  Require(In(_value).is_boolean(), "true or false");
  In(_value).get_to(value);
}

void Reader::Get(float& value) const {
  Require(In(_value).is_number(), "a number");
  In(_value).get_to(value);
}

void Reader::Get(char16_t& value) const {
  std::string text;
  Get(text);
  const std::u16string units = unicode::ToUtf16(text);
  // Counts UTF-16 units: a character outside the basic plane takes two and is refused, as is null,
  // which Get turns into an empty text.
  Require(units.size() == 1, "one character");
  value = units.front();
}

void Reader::Get(std::string& value) const {
  if (In(_value).is_null()) return value.clear();
  Require(In(_value).is_string(), "a text");
  In(_value).get_to(value);
}

std::int64_t Reader::GetSigned(std::int64_t min, std::int64_t max) const {
  // The parser stores integers without a minus sign as unsigned, so 5 is checked against `max`
  // alone and -5 below against `min` alone. This needs min <= 0 <= max: a negative `max` would
  // turn into a huge unsigned limit.
  if (In(_value).is_number_unsigned()) return static_cast<std::int64_t>(GetUnsigned(max));
  Require(In(_value).is_number_integer() && In(_value).get<std::int64_t>() >= min, "an integer in range");
  return In(_value).get<std::int64_t>();
}

std::uint64_t Reader::GetUnsigned(std::uint64_t max) const {
  Require(In(_value).is_number_unsigned() && In(_value).get<std::uint64_t>() <= max, "an integer in range");
  return In(_value).get<std::uint64_t>();
}

void Reader::RequireObject() const { Require(In(_value).is_object(), "an object"); }

std::optional<Reader> Reader::FindMember(const char* name) const {
  // On a value that is no object, find gives end() too, so only RequireObject tells a wrong type
  // from a missing member.
  const auto found = In(_value).find(name);
  if (found == In(_value).end()) return std::nullopt;
  return Reader(&*found, name);
}

std::vector<Reader> Reader::Elements() const {
  Require(In(_value).is_array() || In(_value).is_null(), "a list");
  std::vector<Reader> elements;
  // Null has no elements and gives an empty list. Each element takes the list's name, which its
  // error messages then show.
  for (const Input& element : In(_value)) elements.push_back({&element, _name});
  return elements;
}

}  // namespace tessavel::JsonConvertMd::detail
