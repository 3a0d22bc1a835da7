#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>

#include "core/result.h"
#include "core/shared.h"

/// Records as compact JSON: members by name in declaration order, enumerations as numbers, a character as a
/// one-character string. Reading ignores unknown members, and leaves missing ones at zero, false or empty.
namespace tessavel::JsonConvertMd {

inline constexpr std::string_view ModuleName = "JsonConvertMd";

namespace detail {

// Writer and Reader are handles to one value of a document. They keep the JSON library out of this header, and throw
// when a value does not fit.

class Writer {
 public:
  static Result<std::string> Run(const std::function<void(Writer)>& write);

  void Put(bool value);
  void Put(std::int64_t value);
  void Put(std::uint64_t value);
  void Put(float value);
  void Put(char16_t value);
  void Put(const std::string& value);
  void PutObject();
  void PutArray();
  Writer AddMember(const char* name);
  Writer AddElement();

 private:
  explicit Writer(void* value) : _value(value) {}
  void* _value;
};

class Reader {
 public:
  static Result<Unit> Run(std::string_view json, const std::function<void(Reader)>& read);

  void Get(bool& value) const;
  void Get(float& value) const;
  void Get(char16_t& value) const;
  void Get(std::string& value) const;
  std::int64_t GetSigned(std::int64_t min, std::int64_t max) const;
  std::uint64_t GetUnsigned(std::uint64_t max) const;
  void RequireObject() const;
  /// Looks the name up once, where asking whether there is such a member and then for it would look twice.
  std::optional<Reader> FindMember(const char* name) const;
  std::vector<Reader> Elements() const;

 private:
  Reader(const void* value, const char* name) : _value(value), _name(name) {}
  void Require(bool holds, std::string_view expected) const;

  const void* _value;
  const char* _name;
};

template <class T>
concept Integer = std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char16_t>;

template <class T>
concept List = std::is_same_v<T, Array<typename T::value_type>>;

template <class T>
void Write(Writer json, const T& value) {
  if constexpr (Record<T>) {
    json.PutObject();
    ForEachMember<T>([&](const char* name, auto member) { Write(json.AddMember(name), value.*member); });
  } else if constexpr (List<T>) {
    json.PutArray();
    for (const auto& element : value) Write(json.AddElement(), element);
  } else if constexpr (std::is_enum_v<T>) {
    Write(json, static_cast<std::underlying_type_t<T>>(value));
  } else if constexpr (Integer<T>) {
    json.Put(std::conditional_t<std::is_signed_v<T>, std::int64_t, std::uint64_t>{value});
  } else {
    json.Put(value);
  }
}

template <class T>
T Read(Reader json) {
  T value{};
  if constexpr (Record<T>) {
    json.RequireObject();
    ForEachMember<T>([&]<class M>(const char* name, M T::*member) {
      if (const std::optional<Reader> found = json.FindMember(name)) value.*member = Read<M>(*found);
    });
  } else if constexpr (List<T>) {
    std::vector<typename T::value_type> elements;
    for (const Reader element : json.Elements()) elements.push_back(Read<typename T::value_type>(element));
    value = std::move(elements);
  } else if constexpr (std::is_enum_v<T>) {
    value = T{Read<std::underlying_type_t<T>>(json)};
  } else if constexpr (Integer<T> && std::is_signed_v<T>) {
    value = static_cast<T>(json.GetSigned(std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
  } else if constexpr (Integer<T>) {
    value = static_cast<T>(json.GetUnsigned(std::numeric_limits<T>::max()));
  } else {
    json.Get(value);
  }
  return value;
}

}  // namespace detail

/// Fails on a number that is not finite, which JSON cannot hold.
template <Record T>
Result<std::string> ToJson(const T& target) {
  return detail::Writer::Run([&](detail::Writer json) { detail::Write(json, target); });
}

/// Gives a record or an error for any text at all.
template <Record T>
Result<T> FromJson(std::string_view json) {
  T record{};
  TRY(detail::Reader::Run(json, [&](detail::Reader root) { record = detail::Read<T>(root); }));
  return record;
}

}  // namespace tessavel::JsonConvertMd
