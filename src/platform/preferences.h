#pragma once

#include <string>

#include "engine/stand_ins.h"

namespace tessavel::platform {

/// Preferences kept in a JSON file. A file that is missing or damaged means the defaults.
class FilePreferences : public engine::MemoryPreferences {
 public:
  explicit FilePreferences(std::string path);

  /// Replaces the file whole, if anything has changed. A failure leaves the old file and is an error line.
  void Save() override;

 private:
  std::string path_;
};

}  // namespace tessavel::platform
