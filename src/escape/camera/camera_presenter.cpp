/*
 * Turns requests to zoom or go home into messages, and messages into new camera values. GoHome,
 * MoveHome and Zoom share BeginMove, which checks the busy flag, runs Update and wraps the result
 * in a move that carries AnimView. Nothing is saved or animated at that point: the caller gets a
 * Move to carry out. _setHome also goes through Update, but takes no busy flag and yields a change
 * without an animation.
 */
#include "escape/camera/camera_presenter.h"

#include "stage/log.h"
#include "stage/posed_element.h"
#include "stage/scene_node.h"

namespace tessavel::CameraPr {
namespace {

// A failed search becomes None, so its error message is lost here.
Option<Node*> FindNode(const std::string& name) {
  return ResultMd::ToOption(SceneNodeMd::FindObjectOfType(true, name));
}

// Sends the camera to the home pose it already stores. At home this rewrites the same home pose,
// and from a zoom it ends the zoom, so home stays put either way.
Msg GoHomeMsg(const Camera& camera) {
  const HomePose home = GetHomePositionAndAngles(camera);
  return MsgGoHome{home.Position, home.Angles};
}

Result<Move> BeginMove(std::string_view funName, const Result<Msg>& msgRes, const Option<Completion>& completedOp,
                       bool& camFlags, const Camera& camera) {
  // Checked first, so a busy camera gives this error even if the message is bad as well. The flag
  // is handed on only after Update has succeeded, so a refused request leaves it as it was.
  if (camFlags) return CreateErrMsg(ModuleName, funName, "Camera is updating.");
  TRY_LET(msg, msgRes.WrapErr(ModuleName, funName));
  TRY_LET(next, Update(msg, camera));

  return BeginBusyMove(next, camFlags, completedOp, AnimView);
}

}  // namespace

Result<Camera> Create(const std::string& name, std::int32_t layer, bool active, const TransformMd::TransformDto& pose,
                      const ZoomStatusMd::ZoomStatusDto& zoomStatus) {
  return CameraMd::Create({name, layer, active, pose, zoomStatus});
}

Result<Camera> Load(const SaveContext& context, const std::string& name) {
  // A bad name is refused before anything is loaded.
  TRY(NameMd::Check(CameraMd::DefaultCamera, name));
  return LoadElement<CameraMd::CameraDto>(ModuleName, context, name, CameraMd::Create);
}

Result<Unit> Save(const SaveContext& context, const Camera& camera) { return SaveElement(context, camera); }

void View(const Camera& camera, Node& node) { ViewMd::View(camera, node); }

void AnimView(Completion completed, float duration, const Camera& camera, Node& node) {
  ViewMd::AnimView(std::move(completed), duration, camera, node);
}

Result<Camera> Update(const Msg& msg, const Camera& camera) {
  // Both home messages take this path and differ only in the pose they carry: GoHomeMsg fills in
  // the stored home, while MoveHome passes on the caller's pose.
  const auto moveHome = [&](Vec3 position, Vec3 angles) {
    return CameraMd::MoveHome(Vector3Md::Value(position), Vector3Md::Value(angles), camera);
  };
  const Result<Camera> next = Match(
      msg,
      [&](const MsgZoomTo& zoom) {
        return CameraMd::ZoomTo(zoom.TargetName, Vector3Md::Value(zoom.ZoomPosition), Vector3Md::Value(zoom.ZoomAngles),
                                camera);
      },
      [&](const MsgGoHome& go) { return moveHome(go.HomePosition, go.HomeAngles); },
      [&](const MsgMoveHome& move) { return moveHome(move.NextHomePosition, move.NextHomeAngles); });
  return LogMd::LogUpdate(ModuleName, msg, camera, next);
}

Result<Change<Camera>> _setHome(const Camera& camera) {
  return Update(GoHomeMsg(camera), camera).Map(ChangeTo<Camera>);
}

Result<Move> GoHome(const Option<Completion>& completedOp, bool& camFlags, const Camera& camera) {
  return BeginMove("GoHome", GoHomeMsg(camera), completedOp, camFlags, camera);
}

Result<Move> MoveHome(const Option<Completion>& completedOp, Vec3 position, Vec3 angles, bool& camFlags,
                      const Camera& camera) {
  return BeginMove("MoveHome", Msg(MsgMoveHome{position, angles}), completedOp, camFlags, camera);
}

Result<Move> Zoom(const Camera& camera, bool& camFlags, const std::string& targetName, Vec3 zoomPosition,
                  Vec3 zoomAngles, const Option<Completion>& completedOp) {
  // A bad target name is not returned at once but carried in msgRes, so that BeginMove can put the
  // busy check first and wrap the error under "Zoom".
  const Result<Msg> msgRes = NameMd::CreateNameWithDto(targetName).Map([&](const NameMd::Name& name) {
    return Msg(MsgZoomTo{name, zoomPosition, zoomAngles});
  });
  return BeginMove("Zoom", msgRes, completedOp, camFlags, camera);
}

HomePose GetHomePositionAndAngles(const Camera& camera) {
  return Match(camera.ZoomStatus, [](const auto& status) { return HomePose{status.HomePosition, status.HomeAngles}; });
}

Option<std::string> GetZoomTargetNameDtoOp(const Camera& camera) {
  return CameraMd::GetZoomTargetName(camera).Map(NameMd::Value);
}

// The name is checked before the search, and a refused name gives None just as a missing node
// does.
Option<Node*> GetTransform(const std::string& name) {
  return ResultMd::ToOption(NameMd::Check(CameraMd::DefaultCamera, name)).Bind(FindNode);
}

// None means either that the camera is at home or that no node with the target's name was found.
Option<Node*> GetZoomTargetTransform(const Camera& camera) { return GetZoomTargetNameDtoOp(camera).Bind(FindNode); }

}  // namespace tessavel::CameraPr
