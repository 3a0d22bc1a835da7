#pragma once

#include <map>

#include "support/play/game_state.h"

namespace tessavel::test {

/// How one element looks in the scene.
struct Placement {
  bool shown;
  std::string parent;
  engine::Vec3 position;
  engine::Quat rotation;
  std::string face;  ///< the sprite of an icon, or the text of a counter button
};

/// Everything in the game scene that keeps a record, by name: camera, furniture, inputs, items, switches and buttons.
using Layout = std::map<std::string, Placement>;

/// A switch that an effect shows while it plays: it is over in the next sitting.
bool IsShownByEffect(const Node& node);

Layout TakeLayout(const Session& session);
/// Throws a Failure that names what stands elsewhere now.
void RequireLayout(const Session& session, const Layout& expected);
/// Changes whenever something in the layout moves.
std::uint64_t LayoutRevision(const Session& session);

}  // namespace tessavel::test
