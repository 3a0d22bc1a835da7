#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/fields.h"

namespace tessavel::engine {

/// What a scene file can do with one kind of component. `SCENE_MEMBERS` fills it.
struct ComponentType {
  using Setter = std::function<void(Component&, const SceneValue&)>;
  /// Makes the call of a handler from its written argument, which is null if there is none.
  using Binder = std::function<std::function<void()>(Component&, const SceneValue& argument)>;

  template <class Class, class Field>
  requires(!std::is_function_v<Field>) void Add(std::string_view member, Field Class::*field) {
    if (member.ends_with('_')) member.remove_suffix(1);
    fields[std::string(member)] = [field](Component& component, const SceneValue& value) {
      ReadField(value, dynamic_cast<Class&>(component).*field);
    };
  }

  template <class Class, class Result, class... Argument>
  void Add(std::string_view member, Result (Class::*handler)(Argument...)) {
    AddHandler<Class, std::decay_t<Argument>...>(member, handler);
  }

  template <class Class, class Result, class... Argument>
  void Add(std::string_view member, Result (Class::*handler)(Argument...) const) {
    AddHandler<Class, std::decay_t<Argument>...>(member, handler);
  }

  /// A static handler.
  template <class Result>
  void Add(std::string_view member, Result (*handler)()) {
    AddHandler<Component>(member, [handler](Component&) { static_cast<void>(handler()); });
  }

  std::string name;
  int order = 0;
  std::function<std::unique_ptr<Component>()> create;
  std::map<std::string, Setter, std::less<>> fields;
  std::map<std::string, Binder, std::less<>> handlers;

 private:
  template <class Class, class... Argument, class Handler>
  void AddHandler(std::string_view member, Handler handler) {
    static_assert(sizeof...(Argument) <= 1, "a handler takes one value or none");
    handlers[std::string(member)] = [handler](Component& component, const SceneValue& written) {
      if (written.IsNull() != (sizeof...(Argument) == 0)) {
        written.Fail(written.IsNull() ? "the handler needs an argument" : "the handler takes no argument");
      }
      return std::function<void()>(
          std::bind_front(handler, std::ref(dynamic_cast<Class&>(component)), Read<Argument>(written)...));
    };
  }

  template <class T>
  static T Read(const SceneValue& value) {
    T result{};
    ReadField(value, result);
    return result;
  }
};

/// The components that scene files can name. A new one knows the engine's own. Each layer above offers one
/// function that adds its own to a registry.
class ComponentRegistry {
 public:
  ComponentRegistry();

  /// Under the name `TypeNameOf<T>()`.
  template <class T>
  ComponentRegistry& Add() {
    return Add<T>(TypeNameOf<T>());
  }

  /// Under a given name, made from copies of `args`; so one class can serve every row of a table. A name that is taken
  /// throws std::logic_error.
  template <class T, class... Args>
  ComponentRegistry& Add(std::string name, Args... args) {
    ComponentType type;
    type.name = std::move(name);
    type.order = T::ExecutionOrder;
    type.create = [args...]() -> std::unique_ptr<Component> { return std::make_unique<T>(args...); };
    T::DescribeMembers(type);
    return Insert(std::move(type));
  }

  const ComponentType* Find(std::string_view name) const;

  /// Has scene files skip the components that are not known, and all calls, for a tool that only shows a scene.
  ComponentRegistry& IgnoreUnknown() {
    ignores_unknown_ = true;
    return *this;
  }
  bool IgnoresUnknown() const { return ignores_unknown_; }

 private:
  ComponentRegistry& Insert(ComponentType type);

  std::map<std::string, ComponentType, std::less<>> types_;
  bool ignores_unknown_ = false;
};

}  // namespace tessavel::engine
