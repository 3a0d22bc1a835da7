#pragma once

#include <map>
#include <string>
#include <vector>

#include "playtest/script.h"

/// Looks at a game on the real level, and takes a session into one.
namespace tessavel::test {

using engine::Node;
using playtest::Failure;
using playtest::Session;

/// The height of the item bar at the foot of the screen, in its pixels.
inline constexpr float kItemBar = 130;

/// The steps of tests/play/walkthrough.play.
const std::vector<playtest::ScriptStep>& Walkthrough();

/// Throws a Failure with that text, unless the condition holds.
void Require(bool holds, const std::string& otherwise);
/// Takes the log, and throws a Failure if it holds an error line.
void RequireNoErrors(Session& session);

bool IsInGame(const Session& session);
// From the menu into the flat. New Game confirms if it is asked.
void NewGame(Session& session);
void Continue(Session& session);

// The rest is for the game scene.

Node& NodeNamed(const std::string& name);
Node& CameraNode();
bool CameraMoves();
/// Null at home.
Node* ZoomTarget();
/// The nearest zoom target at or above the node; null for none.
Node* ZoomTargetOf(Node* node);
/// The room from which a piece of the flat is used, or in which the camera stands: 0 for the bedroom, or 1.
int RoomOf(Node& node);

/// The names of all lock holders, for items and for codes.
std::vector<std::string> Locks();
std::vector<std::string> OpenLocks();
bool IsLocked(const std::string& holder);

/// Whether it is a door panel or a drawer that opens: one whose view is switched off is a fixed part of its furniture.
bool IsOpenable(const Node& node);
/// Every door panel and drawer of the flat that opens, door panels first, each in scene order.
std::vector<Node*> Openables();
bool IsOpen(const std::string& openable);

/// The name of the slot that holds the item; empty if none does.
std::string SlotOf(const std::string& item);

/// Where an item waits for the player.
struct HidingPlace {
  std::string item;
  std::string cover;  ///< the door panel or drawer that must be open
};
const std::vector<HidingPlace>& HidingPlaces();
/// The items that are made of two parts, with their parts.
const std::map<std::string, std::vector<std::string>>& MadeItems();

}  // namespace tessavel::test
