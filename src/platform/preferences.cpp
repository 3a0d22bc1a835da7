/*
 * Loads preferences from a JSON object when built and writes them back when they have changed. The
 * file's members go over the values already there, and a file that yields no object changes
 * nothing. After a load saved equals values, so a Save without changes leaves the disk alone.
 */
#include "platform/preferences.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/log.h"
#include "store/disk.h"

namespace tessavel::platform {
namespace {

using Json = nlohmann::json;
using Value = engine::Preferences::Value;

template <class T>
bool Fits(const Json& number) {
  // Compared as double, since get<int> would not hold 3000000000. For float, min() is the smallest
  // positive number, hence lowest().
  return number.get<double>() >= std::numeric_limits<T>::lowest() &&
         number.get<double>() <= std::numeric_limits<T>::max();
}

std::optional<Value> ToValue(const Json& json) {
  if (json.is_string()) return json.get<std::string>();
  if (json.is_number_integer() && Fits<int>(json)) return json.get<int>();
  if (json.is_number_float() && Fits<float>(json)) return json.get<float>();
  return std::nullopt;
}

Json ReadJson(const std::string& path) {
  try {
    // Broken JSON gives a discarded value and an unreadable file gives null; neither passes
    // is_object.
    return Json::parse(disk::Read(path), nullptr, /*allow_exceptions=*/false);
  } catch (const std::system_error&) {
    return {};
  }
}

}  // namespace

FilePreferences::FilePreferences(std::string path) : path_(std::move(path)) {
  const Json json = ReadJson(path_);
  if (!json.is_object()) return;
  for (const auto& [key, member] : json.items()) {
    if (const auto value = ToValue(member)) values[key] = *value;
  }
  saved = values;
}

void FilePreferences::Save() {
  if (values == saved) return;
  Json json = Json::object();
  for (const auto& [key, value] : values) std::visit([&member = json[key]](const auto& held) { member = held; }, value);
  try {
    // Without the replace handler, text that is not UTF-8 would make dump throw an exception that
    // the catch below does not take.
    disk::Replace(path_, json.dump(2, ' ', false, Json::error_handler_t::replace) + '\n');
    MemoryPreferences::Save();
  } catch (const std::system_error& error) {
    engine::LogError(std::string("Cannot save the preferences: ") + error.what());
  }
}

}  // namespace tessavel::platform
