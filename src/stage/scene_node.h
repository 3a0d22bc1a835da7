#pragma once

#include "core/option.h"
#include "engine/engine.h"
#include "engine/type_name.h"
#include "stage/engine_types.h"
#include "store/path.h"

namespace tessavel::inline StageLib::inline Components {

/// Lookups in the running scene. `T` is Node, a component type or an interface; a pointer that is found is never null.
namespace SceneNodeMd {

inline constexpr std::string_view ModuleName = "SceneNodeMd";

Result<Node*> FindActive(const std::string& nameDto);

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive) {
  return engine::Current().ActiveScene().FindAll<T>(includeInactive);
}

template <class T = Node>
Result<T*> FindObjectOfType(bool includeInactive, const std::string& nameDto) {
  if (T* found = engine::Current().ActiveScene().Find<T>(nameDto, includeInactive)) return found;
  return CreateErrMsg(ModuleName, "FindObjectOfType", "SceneNode not found: " + Quote(nameDto));
}

template <class T>
Result<T*> GetComponent(const Node& node) {
  if (T* component = node.GetComponent<T>()) return component;
  return CreateErrMsg(ModuleName, "GetComponent", node.Name() + " has no component: " + engine::TypeNameOf<T>());
}

Result<std::string> GetTypeName(const std::string& nameDto);

/// A packaged Sprite, AudioClip or Template.
template <class T>
Result<T> LoadFromResources(const PathMd::Path& path, const std::string& nameDto) {
  return Catching(ModuleName, "LoadFromResources", [&]() -> Result<T> {
    if (auto asset = engine::FindAsset<T>(engine::Current().Assets(), PathMd::Join(path.Value, nameDto))) return *asset;
    return CreateErrMsg(ModuleName, "LoadFromResources", "Object not found: " + Quote(nameDto));
  });
}

}  // namespace SceneNodeMd

}  // namespace tessavel::inline StageLib::inline Components
