#pragma once

#include "escape/camera/camera_model.h"
#include "stage/element.h"
#include "stage/view.h"

namespace tessavel::CameraPr {

using CameraMd::Camera;

inline constexpr std::string_view ModuleName = "CameraPr";

struct MsgZoomTo {
  NameMd::Name TargetName;
  Vec3 ZoomPosition;
  Vec3 ZoomAngles;
};
RECORD(MsgZoomTo, TargetName, ZoomPosition, ZoomAngles);

struct MsgGoHome {
  Vec3 HomePosition;
  Vec3 HomeAngles;
};
RECORD(MsgGoHome, HomePosition, HomeAngles);

struct MsgMoveHome {
  Vec3 NextHomePosition;
  Vec3 NextHomeAngles;
};
RECORD(MsgMoveHome, NextHomePosition, NextHomeAngles);

using Msg = std::variant<MsgZoomTo, MsgGoHome, MsgMoveHome>;

/// A move that was accepted. Its view action takes the camera's node and the duration in seconds.
using Move = Transition<Camera, Node&, float>;

struct HomePose {
  Vec3 Position;
  Vec3 Angles;
};
RECORD(HomePose, Position, Angles);

Result<Camera> Create(const std::string& name, std::int32_t layer, bool active, const TransformMd::TransformDto& pose,
                      const ZoomStatusMd::ZoomStatusDto& zoomStatus);
Result<Camera> Load(const SaveContext& context, const std::string& name);
Result<Unit> Save(const SaveContext& context, const Camera& camera);
void View(const Camera& camera, Node& node);
void AnimView(Completion completed, float duration, const Camera& camera, Node& node);
Result<Camera> Update(const Msg& msg, const Camera& camera);

/// Returns the model to its home pose, and leaves the node where it is. A move home after this sets a new home pose.
Result<Change<Camera>> _setHome(const Camera& camera);

// `camFlags` is the camera's busy flag, and must outlive the move. A move is refused while it is raised; an accepted
// one raises it. It is lowered when the save action fails, or else when the animation ends, before `completedOp` runs.

Result<Move> GoHome(const Option<Completion>& completedOp, bool& camFlags, const Camera& camera);
Result<Move> MoveHome(const Option<Completion>& completedOp, Vec3 position, Vec3 angles, bool& camFlags,
                      const Camera& camera);
/// Accepts the target that the camera is zoomed on already.
Result<Move> Zoom(const Camera& camera, bool& camFlags, const std::string& targetName, Vec3 zoomPosition,
                  Vec3 zoomAngles, const Option<Completion>& completedOp);

HomePose GetHomePositionAndAngles(const Camera& camera);
/// Some exactly while the camera is zoomed.
Option<std::string> GetZoomTargetNameDtoOp(const Camera& camera);

// These two find inactive nodes too.
Option<Node*> GetTransform(const std::string& name);
Option<Node*> GetZoomTargetTransform(const Camera& camera);

}  // namespace tessavel::CameraPr
