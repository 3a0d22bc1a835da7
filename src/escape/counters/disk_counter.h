#pragma once

#include "escape/locks/open_status.h"
#include "stage/element.h"
#include "stage/transform.h"

namespace tessavel {

/// A number dial. Its number comes from the sum of the angles it was turned by; its pose is only for show.
namespace DiskCounterMd {

inline constexpr std::string_view ModuleName = "DiskCounterMd";

struct DiskCounterDto {
  std::string Name;
  std::int32_t Layer;
  bool Active;
  TransformMd::TransformDto Transform;
  OpenStatusMd::OpenStatusDto OpenStatus;
};
RECORD(DiskCounterDto, Name, Layer, Active, Transform, OpenStatus);

struct DiskCounter {
  NameMd::Name Name;
  LayerMd::Layer Layer;
  ActiveMd::Active Active;
  TransformMd::Transform Transform;
  OpenStatusMd::OpenStatusU OpenStatus;  ///< Rotated: the axis, and the sum of the turns, which does not wrap at 360
};
RECORD(DiskCounter, Name, Layer, Active, Transform, OpenStatus);

inline const DiskCounter DefaultDiskCounter{NameMd::DefaultName, LayerMd::DefaultLayer, ActiveMd::DefaultActive,
                                            TransformMd::DefaultTransform, OpenStatusMd::DefaultOpenStatus};

Result<DiskCounter> Create(const DiskCounterDto& diskDto);
DiskCounterDto Value(const DiskCounter& diskCounter);

// These turn about the axis in the dial's own frame. A dial whose status is not Rotated stays as it is.
DiskCounter Rotate(float angle, const DiskCounter& diskCnt);
DiskCounter RotateReset(const DiskCounter& diskCnt);

}  // namespace DiskCounterMd

namespace DiskCounterPr {

using DiskCounterMd::DiskCounter;

inline constexpr std::string_view ModuleName = "DiskCounterPr";

struct MsgRotateClockwise {
  float RotateDeg;
};
RECORD(MsgRotateClockwise, RotateDeg);

struct MsgRotateReset {};
RECORD(MsgRotateReset);

using Msg = std::variant<MsgRotateClockwise, MsgRotateReset>;

Result<DiskCounter> Create(const std::string& nameDto, std::int32_t layerDto, bool activeDto,
                           const TransformMd::TransformDto& tfDto, const AxisMd::AxisDto& rotateAxisDto,
                           float initAngle);
Result<DiskCounter> Load(const SaveContext& context, const std::string& nameDto);
Result<Unit> Save(const SaveContext& context, const DiskCounter& model);
void View(const DiskCounter& model, Node& transform);
DiskCounter Update(const Msg& msg, const DiskCounter& model);
Transition<DiskCounter, Node&> Rotate(const DiskCounter& diskCnt, float rotateDeg);
Change<DiskCounter> SetTransform(const DiskCounter& diskCnt, const Node& transform);
/// The position, from 0, of a dial with `rotateLevel` positions (1 to 360). One position is a whole number of degrees,
/// so a level that does not divide 360 drifts over many full turns.
Result<std::int32_t> GetNumber(const DiskCounter& diskCnt, std::int32_t rotateLevel);

}  // namespace DiskCounterPr

namespace DiskCounterVw {

using DiskCounterMd::DiskCounter;

inline constexpr std::string_view ModuleName = "DiskCounterVw";

inline const DataMd::SaveAction NoSave = DataMd::GetNoSave();
inline const DataMd::ViewAction<Node&> NoView = DataMd::GetNoView<Node&>();

/// Puts the node where its record says. The first start makes that record from the node and the other arguments.
Result<DiskCounter> Start(const SaveContextDto& contextDto, Node& transform, Vector3Md::Vector3Dto rotateVecDto,
                          float initAngle, const StartOver<DiskCounter>& startOver);
/// Turns at once, with no animation.
Result<DiskCounter> Rotate(const SaveContextDto& contextDto, Node& transform, float rotateDeg);
Result<std::int32_t> GetNumber(const SaveContextDto& contextDto, const std::string& name, std::int32_t rotateLevel);
/// Stores the pose that the node has now.
Result<DiskCounter> SetTransform(const SaveContextDto& contextDto, const Node& transform);

}  // namespace DiskCounterVw

}  // namespace tessavel
