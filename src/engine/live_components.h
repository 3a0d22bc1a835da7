#pragma once

#include <vector>

#include "engine/node.h"

namespace tessavel::engine {

/// The node's live components that are a `T`, which may be an interface.
template <class T>
std::vector<T*> LiveComponents(const Node& node) {
  std::vector<T*> all = node.GetComponents<T>();
  std::erase_if(all, [](T* each) { return !dynamic_cast<const Component&>(*each).IsLive(); });
  return all;
}

/// The first of those, or null.
template <class T>
T* LiveComponent(const Node& node) {
  const std::vector<T*> all = LiveComponents<T>(node);
  return all.empty() ? nullptr : all.front();
}

}  // namespace tessavel::engine
