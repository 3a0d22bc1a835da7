#pragma once

#include "stage/element.h"
#include "stage/transform.h"

namespace tessavel {

/// An input panel: the dials, squares, counter buttons or keys of one code lock. It keeps where the panel is and
/// whether it was hidden.
namespace InputableParentMd {

inline constexpr std::string_view ModuleName = "InputableParentMd";

/// The kinds whose records this module keeps: a name begins with one of them.
inline const NameMd::TypeNames Kinds = {"ButtonCounterParent", "DiskCounterParent", "PieceCounterParent", "KeyParent"};

struct InputableParentDto {
  std::string Name;
  std::int32_t Layer;
  bool Active;
  TransformMd::TransformDto Transform;
  Array<std::string> CounterNames;
  Array<std::string> KeyCodeNames;
  std::string LockHolderName;
};
RECORD(InputableParentDto, Name, Layer, Active, Transform, CounterNames, KeyCodeNames, LockHolderName);

struct InputableParent {
  NameMd::Name Name;
  LayerMd::Layer Layer;
  ActiveMd::Active Active;
  TransformMd::Transform Transform;
  Array<NameMd::Name> CounterNames;  ///< empty for a keypad
  Array<NameMd::Name> KeyCodeNames;  ///< empty for a counter panel
  NameMd::Name LockHolderName;
};
RECORD(InputableParent, Name, Layer, Active, Transform, CounterNames, KeyCodeNames, LockHolderName);

inline const InputableParent DefaultInputableParent{
    NameMd::DefaultName,   LayerMd::DefaultLayer, ActiveMd::DefaultActive, TransformMd::DefaultTransform,
    {NameMd::DefaultName}, {NameMd::DefaultName}, NameMd::DefaultName};

Result<InputableParent> Create(const InputableParentDto& parentDto);
InputableParentDto Value(const InputableParent& inputableParent);
InputableParent SetActive(ActiveMd::Active active, const InputableParent& self);

}  // namespace InputableParentMd

namespace InputableParentPr {

using InputableParentMd::InputableParent;

inline constexpr std::string_view ModuleName = "InputableParentPr";

enum class Msg { Hide };
BOOST_DESCRIBE_ENUM(Msg, Hide)

Result<InputableParent> Create(const std::string& nameDto, std::int32_t layerDto, bool activeDto,
                               const TransformMd::TransformDto& tfDto, const Array<std::string>& counterNameDtos,
                               const Array<std::string>& keyCodeNameDtos, const std::string& lockHolderNameDto);
Result<InputableParent> Load(const SaveContext& context, const std::string& nameDto);
Result<Unit> Save(const SaveContext& context, const InputableParent& model);
void View(const InputableParent& model, Node& transform);
InputableParent Update(Msg msg, const InputableParent& model);
Transition<InputableParent, Node&> Hide(const InputableParent& inputableParent);
Change<InputableParent> SetTransform(const InputableParent& inputableParent, const Node& transform);

}  // namespace InputableParentPr

namespace InputableParentVw {

using InputableParentMd::InputableParent;

inline constexpr std::string_view ModuleName = "InputableParentVw";

inline const DataMd::SaveAction NoSave = DataMd::GetNoSave();
inline const DataMd::ViewAction<Node&> NoView = DataMd::GetNoView<Node&>();

/// Places and shows or hides the node as its record says. The names count only at the first start.
Result<InputableParent> Start(const SaveContextDto& contextDto, Node& transform,
                              const Array<std::string>& counterNameDtos, const Array<std::string>& keyCodeNameDtos,
                              const std::string& lockHolderNameDto, const StartOver<InputableParent>& startOver);
/// The stored panel.
Result<InputableParent> GetPanel(const SaveContextDto& contextDto, const std::string& nameDto);
/// For good: nothing shows a panel again.
Result<InputableParent> Hide(const SaveContextDto& contextDto, Node& transform);
/// Stores the pose that the node has now, as after the furniture that carries it has moved.
Result<InputableParent> SetTransform(const SaveContextDto& contextDto, const Node& transform);

}  // namespace InputableParentVw

}  // namespace tessavel
