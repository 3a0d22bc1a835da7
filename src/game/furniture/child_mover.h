#pragma once

#include "stage/tree.h"

/// Items, parts and code panels store their pose in the world. When one rides in a drawer or on a door panel, that pose
/// has to be stored anew after every move, or it would hang in the air after a restart.
namespace tessavel::ChildMover {

TransformMd::Predicate GetMovableChildPredicate();

/// Stores the pose of one rider, a panel's with those of its dials. A node that has no record is passed over in
/// silence.
void SetTransform(const Node& transform);

/// Stores the poses of all the active riders below `carrier`.
void SaveRiders(Node& carrier);

/// The same, as they will stand once `carrier` has arrived at `destination`.
void SaveRidersAt(const TransformMd::Transform& destination, Node& carrier);

}  // namespace tessavel::ChildMover
