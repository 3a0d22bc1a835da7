#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tessavel::engine {

/// The packaged files, by paths such as "sprites/KeyDoor.svg".
class AssetSource {
 public:
  virtual ~AssetSource() = default;
  virtual bool Exists(const std::string& path) const = 0;
  virtual std::optional<std::string> Read(const std::string& path) const = 0;
};

/// The files below some folders; the first folder that has a path wins. No path leads out of them.
class FolderAssets : public AssetSource {
 public:
  explicit FolderAssets(std::vector<std::string> folders) : folders_(std::move(folders)) {}

  bool Exists(const std::string& path) const override { return Locate(path).has_value(); }
  std::optional<std::string> Read(const std::string& path) const override;

 private:
  std::optional<std::string> Locate(const std::string& path) const;

  std::vector<std::string> folders_;
};

/// Files held in memory, in front of an optional other source.
class MemoryAssets : public AssetSource {
 public:
  bool Exists(const std::string& path) const override;
  std::optional<std::string> Read(const std::string& path) const override;

  std::map<std::string, std::string> files;
  const AssetSource* fallback = nullptr;
};

/// Names a packaged file. An empty one stands for "none".
struct Asset {
  /// The file's name without folder and extension.
  std::string name;
  /// What to ask the AssetSource for.
  std::string path;

  explicit operator bool() const { return !path.empty(); }
  bool operator==(const Asset&) const = default;
};

struct Sprite : Asset {
  static constexpr const char* kFolder = "sprites/";
  static constexpr const char* kExtension = ".svg";
};

struct AudioClip : Asset {
  static constexpr const char* kFolder = "sounds/";
  static constexpr const char* kExtension = ".wav";
};

/// A file that describes one node with its children, for `Engine::Instantiate`.
struct Template : Asset {
  static constexpr const char* kFolder = "";
  static constexpr const char* kExtension = ".yaml";
};

/// The Sprite, AudioClip or Template at a path given without extension, such as "sprites/KeyDoor".
template <class T>
std::optional<T> FindAsset(const AssetSource& assets, const std::string& path) {
  T asset;
  asset.name = path.substr(path.rfind('/') + 1);
  asset.path = path + T::kExtension;
  if (!assets.Exists(asset.path)) return std::nullopt;
  return asset;
}

}  // namespace tessavel::engine
