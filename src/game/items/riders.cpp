/*
 * Finds the kind of a node from the start of its name, and stores its pose through the part or the
 * item view. Finished items such as Screwdriver_Pool match nothing here, since the list names the
 * two parts and not what they make.
 */
#include "game/items/riders.h"

#include "escape/inventory/item.h"
#include "escape/inventory/part.h"
#include "game/level/params.h"

namespace tessavel {
namespace {

using enum PartItemTyp::Kind;

// KeyDoorRoom stands before KeyDoor, which its name begins with.
constexpr PartItemTyp::Kind Riders[] = {ScrewdriverGrip, ScrewdriverEdge, RemoteEmpty, RemoteBattery, PcMouse,
                                        PcKeyboard,      KeyDoorRoom,     KeyDoor,     QueenBlack};

Option<PartItemTyp::Kind> RiderKind(const Node& node) {
  for (const PartItemTyp::Kind kind : Riders) {
    if (node.Name().starts_with(PartItemTyp::KindName(kind))) return Some{kind};
  }
  return None{};
}

}  // namespace

bool IsItemOrPart(const Node& node) { return RiderKind(node).IsSome(); }

void SaveItemOrPartPose(const Node& node) {
  const auto setTransform = PartItemTyp::IsPart(node.Name()) ? PartVw::SetTransform : ItemVw::SetTransform;
  // Runs only where a kind was found, and drops the result, so a failed store leaves no log line.
  RiderKind(node).TeeMap([&](PartItemTyp::Kind kind) { std::ignore = setTransform(kind, Params::Context(), node); });
}

}  // namespace tessavel
