#pragma once

#include "escape/inventory/kinds.h"
#include "game/common/debounced.h"

// The components of items and parts. components.cpp names one for each kind.

namespace tessavel {

/// After the furniture that carries them has taken its stored pose.
inline constexpr int ItemExecutionOrder = 5;

/// A key or a part that lies in a room. One tap picks it up, with no zoom first.
class PickableView : public TapTarget, public engine::CollisionHandler {
 public:
  static constexpr int ExecutionOrder = ItemExecutionOrder;

  /// How its body comes to rest when it lands. One that is frozen becomes kinematic when it is tapped.
  enum class Landing { Frozen, Kinematic };

  /// A part finds the names of its partner and of the finished item by replacing a word in its own.
  struct Words {
    std::string_view Own;
    std::string_view Missing;
    std::string_view Completed;
  };

  PickableView(PartItemTyp::Kind kind, Landing landing, Option<Words> partWordsOp)
      : _kind(kind), _landing(landing), _partWordsOp(partWordsOp) {}

 private:
  void OnStart() override;
  void OnTapped(const engine::Tap& tap) override;
  void OnCollision(const engine::Collision& collision) override;

  bool _picked();

  PartItemTyp::Kind _kind;
  Landing _landing;
  Option<Words> _partWordsOp;
};

/// An item that two parts make. It only starts its record: combining puts it into the item bar.
class CompletedItemView : public engine::Component {
 public:
  static constexpr int ExecutionOrder = ItemExecutionOrder;

  explicit CompletedItemView(PartItemTyp::Kind kind) : _kind(kind) {}

 private:
  void OnStart() override;

  PartItemTyp::Kind _kind;
};

}  // namespace tessavel
