#pragma once

#include "escape/inventory/kinds.h"
#include "game/common/debounced.h"

// The components of items and parts.

namespace tessavel {

/// A kind of key or part that lies in a room.
struct Pickable {
  /// How its body comes to rest when it lands. One that is frozen becomes kinematic when it is tapped.
  enum Landing { Frozen, Kinematic };

  const char* ViewName;  ///< what scene files call its component
  PartItemTyp::Kind Kind;
  Landing Lands;
  // A part finds the names of its partner and of the finished item by replacing a word in its own. A key has none.
  std::string_view OwnWord;
  std::string_view MissingWord;
  std::string_view CompletedWord;

  bool IsPart() const { return !OwnWord.empty(); }
};

inline constexpr Pickable Pickables[] = {
    {"KeyDoorView", PartItemTyp::KeyDoor, Pickable::Frozen},
    {"KeyDoorRoomView", PartItemTyp::KeyDoorRoom, Pickable::Frozen},
    {"PcKeyboardView", PartItemTyp::PcKeyboard, Pickable::Kinematic, "Keyboard", "Mouse", "KeyboardAndMouse"},
    {"PcMouseView", PartItemTyp::PcMouse, Pickable::Kinematic, "Mouse", "Keyboard", "KeyboardAndMouse"},
    {"ScrewdriverEdgeView", PartItemTyp::ScrewdriverEdge, Pickable::Kinematic, "ScrewdriverEdge", "ScrewdriverGrip",
     "Screwdriver"},
    {"ScrewdriverGripView", PartItemTyp::ScrewdriverGrip, Pickable::Kinematic, "ScrewdriverGrip", "ScrewdriverEdge",
     "Screwdriver"},
    {"RemoteBatteryView", PartItemTyp::RemoteBattery, Pickable::Frozen, "RemoteBattery", "RemoteEmpty", "Remote"},
    {"RemoteEmptyView", PartItemTyp::RemoteEmpty, Pickable::Frozen, "RemoteEmpty", "RemoteBattery", "Remote"},
};

/// After the furniture that carries them has taken its stored pose.
inline constexpr int ItemExecutionOrder = 5;

/// One tap picks it up, with no zoom first.
class PickableView : public TapTarget, public engine::CollisionHandler {
 public:
  static constexpr int ExecutionOrder = ItemExecutionOrder;

  explicit PickableView(const Pickable& pickable) : _pickable(pickable) {}

  const Pickable& Kind() const { return _pickable; }

 private:
  void OnStart() override;
  void OnTapped(const engine::Tap& tap) override;
  void OnCollision(const engine::Collision& collision) override;

  bool _picked();

  Pickable _pickable;
};

/// An item that two parts make. It only starts its record: combining puts it into the item bar.
class CompletedItemView : public engine::Component {
 public:
  static constexpr int ExecutionOrder = ItemExecutionOrder;

  explicit CompletedItemView(PartItemTyp::Kind kind) : _kind(kind) {}

  PartItemTyp::Kind Kind() const { return _kind; }

 private:
  void OnStart() override;

  PartItemTyp::Kind _kind;
};

}  // namespace tessavel
