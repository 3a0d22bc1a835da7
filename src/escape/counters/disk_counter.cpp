/*
 * Turns a number dial and works out which number it shows. The model holds a pose and the sum of
 * the turns; Rotate and RotateReset change both together, SetTransform records a pose from the
 * node, and GetNumber reads only the sum. In Vw, Rotate and SetTransform load the dial by name,
 * let Pr build the next state and save it. Start and Rotate also show the dial on its node.
 */
#include "escape/counters/disk_counter.h"

#include "stage/log.h"
#include "stage/posed_element.h"
#include "store/numbers.h"

namespace tessavel {

namespace DiskCounterMd {
namespace {

Result<DiskCounter> Validate(const DiskCounterDto& diskDto) {
  TRY_LET(name, NameMd::Create(DefaultDiskCounter, diskDto.Name));
  TRY_LET(layer, LayerMd::Create(diskDto.Layer));
  TRY_LET(openStatus, OpenStatusMd::Create(diskDto.OpenStatus));
  return DiskCounter{name, layer, ActiveMd::Create(diskDto.Active), TransformMd::Create(diskDto.Transform), openStatus};
}

/// The pose turned in its own frame.
TransformMd::Transform Turned(Vec3 angles, const TransformMd::Transform& pose) {
  // TransformMd::Rotate works on plain values, so the pose is unwrapped, turned and wrapped again.
  return TransformMd::Create(TransformMd::Rotate(Vector3Md::Value(angles), TransformMd::Value(pose)));
}

}  // namespace

Result<DiskCounter> Create(const DiskCounterDto& diskDto) { return Validate(diskDto).WrapErr(ModuleName, "Create"); }

DiskCounterDto Value(const DiskCounter& diskCounter) {
  return {diskCounter.Name.Value, diskCounter.Layer.Value, diskCounter.Active.Value,
          TransformMd::Value(diskCounter.Transform), OpenStatusMd::Value(diskCounter.OpenStatus)};
}

DiskCounter Rotate(float angle, const DiskCounter& diskCnt) {
  DiskCounter turned = diskCnt;
  // get_if gives null for any other status, and the copy is then returned untouched. The pointer
  // leads into the copy, so diskCnt keeps its old values.
  if (auto* rotated = std::get_if<OpenStatusMd::Rotated>(&turned.OpenStatus)) {
    turned.Transform = Turned(AxisMd::AxisVec(rotated->Axis) * angle, diskCnt.Transform);
    // Kept in step with the pose: after turns of 350 and 20 it is 370, which GetNumber reduces
    // later.
    rotated->Distance += angle;
  }
  return turned;
}

// The pose turns back by the inverse of the whole turn, as a door panel closes, so a dial turned once is back where it
// began whatever its axis.
DiskCounter RotateReset(const DiskCounter& diskCnt) {
  DiskCounter reset = diskCnt;
  if (auto* rotated = std::get_if<OpenStatusMd::Rotated>(&reset.OpenStatus)) {
    reset.Transform =
        Turned(TransformMd::ReverseTurn(AxisMd::AxisVec(rotated->Axis) * rotated->Distance), diskCnt.Transform);
    // Cleared after the pose, because the reverse turn above is worked out from it.
    rotated->Distance = 0;
  }
  return reset;
}

}  // namespace DiskCounterMd

namespace DiskCounterPr {

Result<DiskCounter> Create(const std::string& nameDto, std::int32_t layerDto, bool activeDto,
                           const TransformMd::TransformDto& tfDto, const AxisMd::AxisDto& rotateAxisDto,
                           float initAngle) {
  // nameDto goes in twice, for the dial and for its status. initAngle becomes the first Distance
  // while the pose is passed on as given, so an initAngle of 72 already reads as 2 on a dial with
  // ten positions.
  return DiskCounterMd::Create(
      {nameDto, layerDto, activeDto, tfDto, {OpenStatusMd::OpenStatusE::Rotated, nameDto, rotateAxisDto, initAngle}});
}

Result<DiskCounter> Load(const SaveContext& context, const std::string& nameDto) {
  TRY(NameMd::CheckName("DiskCounter", nameDto));
  return LoadElement<DiskCounterMd::DiskCounterDto>(ModuleName, context, nameDto, DiskCounterMd::Create);
}

Result<Unit> Save(const SaveContext& context, const DiskCounter& model) { return SaveElement(context, model); }

void View(const DiskCounter& model, Node& transform) { ViewMd::View(model, transform); }

DiskCounter Update(const Msg& msg, const DiskCounter& model) {
  const DiskCounter next = Match(
      msg, [&](MsgRotateClockwise turn) { return DiskCounterMd::Rotate(turn.RotateDeg, model); },
      [&](MsgRotateReset) { return DiskCounterMd::RotateReset(model); });
  return LogMd::LogUpdate(ModuleName, msg, model, next);
}

// The new model and the function that shows it travel together; saving and showing are left to
// SaveThenView.
Transition<DiskCounter, Node&> Rotate(const DiskCounter& diskCnt, float rotateDeg) {
  return TransitionTo(Update(MsgRotateClockwise{rotateDeg}, diskCnt), View);
}

// The pose comes from the node and not from a turn, so no message goes through Update.
Change<DiskCounter> SetTransform(const DiskCounter& diskCnt, const Node& transform) {
  return RecordPose(diskCnt, transform);
}

Result<std::int32_t> GetNumber(const DiskCounter& diskCnt, std::int32_t rotateLevel) {
  constexpr std::int32_t fullTurn = 360;
  const auto fail = [](std::string_view message) { return CreateErrMsg(ModuleName, "GetNumber", message); };

  const auto level = IntCastMd::Int32ToUInt32(rotateLevel).Bind(PIntMd::CreateU32);
  // Zero would divide by zero below, and a level of 361 would make the step 360 / 361 = 0 degrees,
  // with the same effect.
  if (level.IsError() || rotateLevel > fullTurn) return fail("angleRes is Error");
  const auto* rotated = std::get_if<OpenStatusMd::Rotated>(&diskCnt.OpenStatus);
  if (!rotated) return fail("diskCnt.OpenStatus is not Rotated");
  // Casting a float that does not fit the integer type is undefined in C++, so the size is tested
  // first. A NaN compares false and is refused too.
  const bool fitsInt32 = std::abs(rotated->Distance) < 0x1p31F;
  if (!fitsInt32) return fail("rotLvRes is Error");
  // Ten positions make steps of 360 / 10 = 36 degrees. A sum of 100.5 is cut to 100, and 100 / 36
  // gives 2; a sum of 396 gives 11. Division rounds toward zero, so -35 still gives 0, while -36
  // gives -1, which has no unsigned value and fails.
  const auto turns = IntCastMd::Int32ToUInt32(static_cast<std::int32_t>(rotated->Distance) / (fullTurn / rotateLevel));
  if (turns.IsError()) return fail("rotLvRes is Error");
  // Brings the steps into one turn: 11 steps on ten positions read as 1. With 7 positions a step
  // is 51 degrees, so 17 full turns, 6120 degrees, make 120 steps and read as 1, not 0.
  return IntCastMd::UInt32ToInt32(ModMd::ModRangeUInt32(level.ResultValue(), turns.ResultValue()));
}

}  // namespace DiskCounterPr

namespace DiskCounterVw {

Result<DiskCounter> Start(const SaveContextDto& contextDto, Node& transform, Vector3Md::Vector3Dto rotateVecDto,
                          float initAngle, const StartOver<DiskCounter>& startOver) {
  TRY_LET(context, CheckSaveContext(contextDto, ModuleName, "Start"));
  const auto create = [&] {
    return DiskCounterPr::Create(transform.Name(), transform.Layer(), transform.ActiveSelf(),
                                 TransformMd::ValueFromStage(transform), {AxisMd::AxisE::X, rotateVecDto}, initAngle);
  };
  return LoadOrCreate(context, transform.Name(), DiskCounterPr::Load, create, startOver)
      .TeeMap([&](const DiskCounter& dial) { DiskCounterPr::View(dial, transform); });
}

Result<DiskCounter> Rotate(const SaveContextDto& contextDto, Node& transform, float rotateDeg) {
  TRY_LET(context, CheckSaveContext(contextDto, ModuleName, "_rotate"));
  TRY_LET(dial, DiskCounterPr::Load(context, transform.Name()));
  // Saved first and shown second, so the node does not get ahead of its record.
  return SaveThenView(context, DiskCounterPr::Rotate(dial, rotateDeg), transform);
}

// Needs the name and not the node, because the number comes from the stored sum.
Result<std::int32_t> GetNumber(const SaveContextDto& contextDto, const std::string& name, std::int32_t rotateLevel) {
  TRY_LET(context, CheckSaveContext(contextDto, ModuleName, "GetNumber"));
  TRY_LET(dial, DiskCounterPr::Load(context, name));
  return DiskCounterPr::GetNumber(dial, rotateLevel);
}

Result<DiskCounter> SetTransform(const SaveContextDto& contextDto, const Node& transform) {
  TRY_LET(context, CheckSaveContext(contextDto, ModuleName, "SetTransform"));
  TRY_LET(dial, DiskCounterPr::Load(context, transform.Name()));
  // The node is const here: its pose goes into the record and nothing is shown.
  return Commit(context, DiskCounterPr::SetTransform(dial, transform));
}

}  // namespace DiskCounterVw

}  // namespace tessavel
