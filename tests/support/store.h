#pragma once

#include <cstdlib>
#include <filesystem>

#include "store/cache.h"
#include "store/data.h"
#include "support/results.h"

namespace tessavel::test {

inline const EncryptMd::EncParamDto TestEncParam{128, 128, 1, "TestPassword0123", "TestSalt45678901"};

/// The encrypted in-memory store, as the game uses it: for view operations, and for presenters.
inline const SaveContextDto Encrypted{Some{TestEncParam}, None{}};
inline const SaveContext EncryptedContext{Some{EncryptMd::EncParam{TestEncParam}}, None{}};

/// Fails the check of every view operation with "... Path not found: /no/such/folder/save.dat".
inline const SaveContextDto BadPath{Some{TestEncParam}, Some{"/no/such/folder/save.dat"}};
/// Loads what the in-memory store holds, and fails every save with "... File not found: ./missing.dat".
inline const SaveContextDto Unwritable{Some{TestEncParam}, Some{"./missing.dat"}};

/// The JSON that the encrypted store holds under a key, or the error of reading it.
inline std::string StoredJson(std::string_view key) {
  const auto json = CacheMd::ReadValue(key).Bind(std::bind_front(EncryptMd::Decrypt, TestEncParam));
  return json.IsOk() ? json.ResultValue() : Outcome(json);
}

inline void StoreJson(std::string_view key, const std::string& json) {
  ASSERT_OK(CacheMd::WriteKeyVal(key, EncryptMd::Encrypt(TestEncParam, json).ResultValue()));
}

/// Make one a member of a fixture, and each test starts with an empty store.
struct EmptyStore {
  EmptyStore() { CacheMd::DeleteAllContents(); }
};

/// A new folder, removed with all that it holds at the end of the test.
class TempFolder {
 public:
  TempFolder() : _path(std::filesystem::temp_directory_path() / "tessavel-XXXXXX") {
    if (!mkdtemp(_path.data())) throw std::runtime_error("Cannot make " + _path);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder() { std::filesystem::remove_all(_path); }

  const std::string& Path() const { return _path; }
  std::string operator/(std::string_view name) const { return PathMd::Join(_path, name); }

 private:
  std::string _path;
};

}  // namespace tessavel::test
