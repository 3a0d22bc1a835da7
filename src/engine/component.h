#pragma once

#include <boost/preprocessor/seq/for_each.hpp>
#include <boost/preprocessor/stringize.hpp>
#include <boost/preprocessor/variadic/to_seq.hpp>
#include <cstddef>
#include <string>

#include "engine/task.h"

/// Lists the fields that a scene file can set and the handlers that it can bind, private ones too. It goes last in the
/// class. A class that adds nothing to its base needs none. A trailing "_" is not part of the name in the file.
///
///     class Lamp : public Component {
///      public:
///       void Switch(bool on);
///
///      private:
///       float _waitSeconds = 1;
///       Node* _bulb = nullptr;
///
///       SCENE_MEMBERS(Lamp, Component, _waitSeconds, _bulb, Switch)
///     };
///
/// A field may be of any type that `ReadField` knows (fields.h). A handler takes one such value or none.
#define SCENE_MEMBERS(Type, Base, ...)                                                        \
 public:                                                                                      \
  template <class Members>                                                                    \
  static void DescribeMembers(Members& members) {                                             \
    Base::DescribeMembers(members);                                                           \
    BOOST_PP_SEQ_FOR_EACH(TESSAVEL_SCENE_MEMBER, Type, BOOST_PP_VARIADIC_TO_SEQ(__VA_ARGS__)) \
  }
#define TESSAVEL_SCENE_MEMBER(unused, Type, member) members.Add(BOOST_PP_STRINGIZE(member), &Type::member);

namespace tessavel::engine {

class Node;
class Scene;

/// A piece of a node's behaviour. It lives until its scene unloads. Its constructor cannot reach the node or the
/// scene's values yet: use `OnCreate`. Taps and contacts arrive through the interfaces of handlers.h.
class Component {
 public:
  /// Hooks run for lower orders first, and in scene order among equals. A derived class hides this with its own.
  static constexpr int ExecutionOrder = 0;

  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  Node& GetNode() const { return *node_; }
  Scene& GetScene() const;
  /// The node's name.
  const std::string& Name() const;
  /// The name under which the scene file gave the component, or the class's own where code added it.
  const std::string& TypeName() const { return type_name_; }

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// Enabled, on a node that is active in the hierarchy.
  bool IsLive() const;

  /// Runs the task's first pass at once. The task goes on while the node is hidden or the component disabled, and ends
  /// only by returning or with the scene.
  TaskHandle StartTask(Task task);

  template <class Members>
  static void DescribeMembers(Members&) {}

 protected:
  /// The scene file's values are all in place, but the scene is not running yet. Throw to refuse them.
  virtual void OnLoaded() {}
  /// Once, when the node is first active, even if the component is not enabled.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Once, while live, before the first `OnFrame`. For a node shown later: when the handler that showed it has
  /// returned.
  virtual void OnStart() {}
  virtual void OnFrame() {}
  virtual void OnFocus(bool /*focused*/) {}
  /// On being hidden or disabled, when the scene unloads and when the application quits.
  virtual void OnDisable() {}

  /// Stores a value that shows in the picture, and has the picture drawn again if that changed it.
  template <class T>
  void SetVisible(T& field, const T& value) {
    if (field == value) return;
    field = value;
    Redraw();
  }
  void Redraw();

 private:
  friend class Node;
  friend class Scene;
  friend class SceneBuilder;

  Node* node_ = nullptr;
  std::string type_name_;
  int order_ = 0;
  std::size_t index_ = 0;  // in scene order
  bool enabled_ = true;
  bool created_ = false;
  bool running_ = false;  // between OnEnable and OnDisable
  bool started_ = false;
};

}  // namespace tessavel::engine
