#pragma once

#include "stage/engine_types.h"

// Items and parts that ride in a drawer or on a door panel.

namespace tessavel {

/// Whether the node's name begins with a kind that can lie in a room.
bool IsItemOrPart(const Node& node);

/// Stores the node's pose in its item or part record. Does nothing, in silence, for a node that has no such record.
void SaveItemOrPartPose(const Node& node);

}  // namespace tessavel
