#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/record.h"

// The two kinds of record member that are shared between copies and compared by identity.

namespace tessavel {

/// An array of fixed length. A copy is the same array: it sees every change to the elements, and only a copy compares
/// equal. Compare `Items()` for the contents.
template <class T>
class Array {
 public:
  using value_type = T;

  Array(std::vector<T> items = {}) : _items(std::make_shared<std::vector<T>>(std::move(items))) {}
  Array(std::initializer_list<T> items) : Array(std::vector<T>(items)) {}
  // Declared so that a move copies too, and leaves no array without its elements.
  Array(const Array&) = default;
  Array& operator=(const Array&) = default;

  const std::vector<T>& Items() const { return *_items; }
  T& operator[](std::size_t index) const { return _items->at(index); }
  std::size_t size() const { return _items->size(); }
  bool empty() const { return _items->empty(); }
  auto begin() const { return _items->begin(); }
  auto end() const { return _items->end(); }

  bool operator==(const Array&) const = default;

 private:
  std::shared_ptr<std::vector<T>> _items;
};

template <class T>
struct MemberTraits<Array<T>> {
  static const void* Key(const Array<T>& array) { return &array.Items(); }
};

template <class Signature>
class Func;

/// A function value. Two are equal when one is a copy of the other.
template <class R, class... Args>
class Func<R(Args...)> {
 public:
  template <class Fn>
  requires(!std::is_same_v<Fn, Func> && std::is_invocable_r_v<R, Fn&, Args...>) Func(Fn fn)
      : _fn(std::make_shared<const std::function<R(Args...)>>(std::move(fn))) {}

  R operator()(Args... args) const { return (*_fn)(std::forward<Args>(args)...); }

  bool operator==(const Func&) const = default;

 private:
  friend MemberTraits<Func>;

  std::shared_ptr<const std::function<R(Args...)>> _fn;
};

template <class Signature>
struct MemberTraits<Func<Signature>> {
  static const void* Key(const Func<Signature>& func) { return func._fn.get(); }
};

}  // namespace tessavel
