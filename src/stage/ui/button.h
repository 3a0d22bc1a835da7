#pragma once

#include "stage/element.h"
#include "stage/values.h"

namespace tessavel::inline StageLib::inline Components::inline UI {

/// The button element keeps whether a navigation button is shown.
namespace ButtonMd {

inline constexpr std::string_view ModuleName = "ButtonMd";

struct ButtonDto {
  std::string Name;
  std::int32_t Layer;
  bool Active;
};
RECORD(ButtonDto, Name, Layer, Active);

struct Button {
  NameMd::Name Name;
  LayerMd::Layer Layer;
  ActiveMd::Active Active;
};
RECORD(Button, Name, Layer, Active);

inline const Button DefaultButton{NameMd::DefaultName, LayerMd::DefaultLayer, ActiveMd::DefaultActive};

Result<NameMd::Name> CreateName(const ButtonDto& btnDto);
Result<Button> Create(const ButtonDto& btnDto);
ButtonDto Value(const Button& button);
Button SetActive(ActiveMd::Active active, const Button& self);

}  // namespace ButtonMd

namespace ButtonPr {

using ButtonMd::Button;

inline constexpr std::string_view ModuleName = "ButtonPr";

enum class Msg { ToActive, ToInactive };
BOOST_DESCRIBE_ENUM(Msg, ToActive, ToInactive)

Result<Button> Create(const std::string& nameDto, std::int32_t layerDto, bool activeDto);
Result<Button> Load(const SaveContext& context, const std::string& nameDto);
Result<Unit> Save(const SaveContext& context, const std::string& nameDto, const Button& button);
void View(const Button& model, Node& transform);
Button Update(Msg msg, const Button& model);
/// Never fails.
Result<Transition<Button, Node&>> Activate(Msg msg, const Button& button);

}  // namespace ButtonPr

namespace ButtonVw {

inline constexpr std::string_view ModuleName = "ButtonVw";

/// Shows or hides the node as its record says. The first start makes that record from the node.
Result<Unit> Start(const SaveContextDto& contextDto, Node& transform, const StartOver<ButtonMd::Button>& startOver);
Result<Unit> Activate(const SaveContextDto& contextDto, Node& transform);
Result<Unit> Inactivate(const SaveContextDto& contextDto, Node& transform);
/// Whether the stored record of the button shows it.
Result<bool> GetActive(const SaveContextDto& contextDto, const std::string& nameDto);
/// The button shown or hidden: for one that starts over.
ButtonMd::Button WithActive(bool active, const ButtonMd::Button& button);

}  // namespace ButtonVw

/// The four navigation buttons under a controller node: two for the home view, then two for the zoomed view.
namespace ButtonCtrlVw {

inline constexpr std::string_view ModuleName = "ButtonCtrlVw";

enum class ZoomMode { Zoomed, Home };
BOOST_DESCRIBE_ENUM(ZoomMode, Zoomed, Home)

/// The mode in which each button of a controller is shown, in child order.
inline constexpr ZoomMode ShownIn[] = {ZoomMode::Home, ZoomMode::Home, ZoomMode::Zoomed, ZoomMode::Zoomed};

Result<Nodes> GetButtonTransforms(const std::string& btnCtrlNameDto);
/// Stops at the first button that fails; those before it stay switched.
Result<Unit> SetButtonsZoomMode(const SaveContextDto& contextDto, ZoomMode zoomMode, const Nodes& btnTfs);

}  // namespace ButtonCtrlVw

}  // namespace tessavel::inline StageLib::inline Components::inline UI
