#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/node.h"

namespace tessavel::engine {

class Engine;
class Scheduler;

/// A tree of nodes and the life of their components. Lookups answer in scene order: the order in which the nodes were
/// made, which for a scene file is from top to bottom.
class Scene {
 public:
  Scene(Engine& engine, std::string name);
  ~Scene();

  Engine& GetEngine() const { return engine_; }
  const std::string& Name() const { return name_; }
  /// Differs for every scene loaded in this process, so whatever is cached by node address can be dropped in time.
  std::uint64_t Id() const { return id_; }

  const std::vector<Node*>& Roots() const { return roots_; }
  /// An active node at its parent's origin, on its parent's layer.
  Node& CreateNode(std::string name, Node* parent = nullptr);

  /// Every node of that name, active or not.
  const std::vector<Node*>& NodesNamed(const std::string& name) const;

  /// The first node of that name, or the first component `T` on a node of that name; null if there is none.
  template <class T = Node>
  T* Find(const std::string& name, bool include_inactive = true) const {
    for (Node* node : NodesNamed(name)) {
      if (!include_inactive && !node->ActiveInHierarchy()) continue;
      if constexpr (std::is_same_v<T, Node>) {
        return node;
      } else if (T* component = node->GetComponent<T>()) {
        return component;
      }
    }
    return nullptr;
  }

  /// Every node, or every component that is a `T`, whether enabled or not.
  template <class T = Node>
  std::vector<T*> FindAll(bool include_inactive = true) const {
    std::vector<T*> all;
    if constexpr (std::is_same_v<T, Node>) {
      for (const auto& node : nodes_) {
        if (include_inactive || node->ActiveInHierarchy()) all.push_back(node.get());
      }
    } else {
      for (const Match& match : Matches<T>()) {
        if (include_inactive || match.component->node_->shown_) all.push_back(static_cast<T*>(match.as_type));
      }
    }
    return all;
  }

  /// Every `T` that is enabled on an active node.
  template <class T>
  std::vector<T*> FindLive() const {
    std::vector<T*> all;
    for (const Match& match : Matches<T>()) {
      if (match.component->IsLive()) all.push_back(static_cast<T*>(match.as_type));
    }
    return all;
  }

 private:
  friend class Component;
  friend class Engine;
  friend class Node;

  enum class Phase { Building, Running, Ended };

  struct Match {
    Component* component;
    void* as_type;
  };
  struct TypeIndex {
    std::size_t examined = 0;
    std::vector<Match> matches;
  };

  template <class T>
  const std::vector<Match>& Matches() const {
    TypeIndex& index = by_type_[typeid(T)];
    for (; index.examined < components_.size(); ++index.examined) {
      Component* component = components_[index.examined];
      if (T* as_type = dynamic_cast<T*>(component)) index.matches.push_back({component, as_type});
    }
    return index.matches;
  }

  static bool RunsBefore(const Component* a, const Component* b);
  static bool RunsAfter(const Component* a, const Component* b) { return RunsBefore(b, a); }
  std::vector<Component*> InExecutionOrder();
  void Register(Component& component);
  /// Brings the components' hooks in line with their flags.
  void Refresh(std::vector<Component*> components);
  void Refresh(Component& component);
  void Redraw();

  void Begin();
  void StartPending();
  void RunFrameHooks();
  void RunFocusHooks(bool focused);
  void End();

  Engine& engine_;
  std::string name_;
  std::uint64_t id_;
  Phase phase_ = Phase::Building;
  std::vector<std::unique_ptr<Node>> nodes_;
  std::vector<Node*> roots_;
  std::vector<Component*> components_;
  std::vector<Component*> ordered_;
  std::vector<Component*> unstarted_;  // a heap, with the next to start on top
  std::unordered_map<std::string, std::vector<Node*>> by_name_;
  mutable std::unordered_map<std::type_index, TypeIndex> by_type_;
  std::unique_ptr<Scheduler> tasks_;  // last, so that tasks are destroyed before what they refer to
};

}  // namespace tessavel::engine
