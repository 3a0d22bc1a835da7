/*
 * Keeps a button's shown state in a saved record and applies it to a scene node. ButtonMd checks
 * raw fields and builds the record, ButtonPr loads, saves, updates and views it, and ButtonVw
 * chains those steps for one node, with the node's name as the key of the record. Start is the
 * step that can make a record from the node, while Activate and Inactivate begin by loading one.
 * ButtonCtrlVw picks between those two for each button in a list, by its position.
 */
#include "stage/ui/button.h"

#include "stage/scene_node.h"
#include "stage/view.h"

namespace tessavel::inline StageLib::inline Components::inline UI {

namespace ButtonMd {
namespace {

// The name is checked before the layer and the first failure returns, so a record with both wrong
// reports the name. The active flag has no invalid value and needs no check.
Result<Button> Validate(const ButtonDto& btnDto) {
  TRY_LET(name, CreateName(btnDto));
  TRY_LET(layer, LayerMd::Create(btnDto.Layer));
  return Button{name, layer, ActiveMd::Create(btnDto.Active)};
}

}  // namespace

Result<NameMd::Name> CreateName(const ButtonDto& btnDto) { return NameMd::Create(DefaultButton, btnDto.Name); }

Result<Button> Create(const ButtonDto& btnDto) { return Validate(btnDto).WrapErr(ModuleName, "Create"); }

ButtonDto Value(const Button& button) { return {button.Name.Value, button.Layer.Value, button.Active.Value}; }

Button SetActive(ActiveMd::Active active, const Button& self) { return With(self, &Button::Active, active); }

}  // namespace ButtonMd

namespace ButtonPr {

Result<Button> Create(const std::string& nameDto, std::int32_t layerDto, bool activeDto) {
  return ButtonMd::Create({nameDto, layerDto, activeDto});
}

Result<Button> Load(const SaveContext& context, const std::string& nameDto) {
  return LoadElement<ButtonMd::ButtonDto>(ModuleName, context, nameDto, ButtonMd::Create);
}

Result<Unit> Save(const SaveContext& context, const std::string& nameDto, const Button& button) {
  return DataMd::SaveAsJson(context, nameDto, ButtonMd::Value(button));
}

void View(const Button& model, Node& transform) { ViewMd::ViewActive(model, transform); }

// ToActive makes the comparison true and ToInactive makes it false, so the message alone decides
// the new flag and the old one is not consulted.
Button Update(Msg msg, const Button& model) { return ButtonMd::SetActive({msg == Msg::ToActive}, model); }

Result<Transition<Button, Node&>> Activate(Msg msg, const Button& button) {
  return TransitionTo(Update(msg, button), View);
}

}  // namespace ButtonPr

namespace ButtonVw {
namespace {

// A failed load skips both Bind steps, so no new state is computed or handed on for saving. The
// node's name selects the record.
Result<Unit> _activate(const SaveContextDto& contextDto, ButtonPr::Msg msg, Node& transform) {
  TRY_LET(context, CheckSaveContext(contextDto, ModuleName, "_Activate"));
  return ButtonPr::Load(context, transform.Name())
      .Bind([&](const ButtonMd::Button& button) { return ButtonPr::Activate(msg, button); })
      .Bind([&](const auto& step) { return SaveThenView(context, step, transform); })
      .ToUnit();
}

}  // namespace

Result<Unit> Start(const SaveContextDto& contextDto, Node& transform, const StartOver<ButtonMd::Button>& startOver) {
  TRY_LET(context, CheckSaveContext(contextDto, ModuleName, "Start"));
  // The node's layer and active state are read when this is called, not here. The flag comes from
  // ActiveInHierarchy().
  const auto create = [&] {
    return ButtonPr::Create(transform.Name(), transform.Layer(), transform.ActiveInHierarchy());
  };
  // The view sits in Map, so on an error the node keeps its present state.
  return LoadOrCreate(context, transform.Name(), ButtonPr::Load, create, startOver)
      .WrapErr(ModuleName, "Start")
      .Map([&](const ButtonMd::Button& button) { ButtonPr::View(button, transform); });
}

Result<Unit> Activate(const SaveContextDto& contextDto, Node& transform) {
  return _activate(contextDto, ButtonPr::Msg::ToActive, transform);
}

Result<Unit> Inactivate(const SaveContextDto& contextDto, Node& transform) {
  return _activate(contextDto, ButtonPr::Msg::ToInactive, transform);
}

ButtonMd::Button WithActive(bool active, const ButtonMd::Button& button) {
  return ButtonMd::SetActive(ActiveMd::Create(active), button);
}

Result<bool> GetActive(const SaveContextDto& contextDto, const std::string& nameDto) {
  TRY_LET(context, CheckSaveContext(contextDto, ModuleName, "GetActive"));
  return ButtonPr::Load(context, nameDto).Map([](const ButtonMd::Button& button) { return button.Active.Value; });
}

}  // namespace ButtonVw

namespace ButtonCtrlVw {

Result<Nodes> GetButtonTransforms(const std::string& btnCtrlNameDto) {
  // Rejects a bad name before the scene is searched. The checked value is dropped, and the search
  // below takes the raw text.
  TRY(NameMd::CreateNameWithDto(btnCtrlNameDto).WrapErr(ModuleName, "GetButtonTransforms"));
  return SceneNodeMd::FindObjectOfType(true, btnCtrlNameDto).Map(&Node::Children);
}

// Pairs node i with ShownIn[i]. For Home, nodes 0 and 1 are activated and 2 and 3 inactivated;
// Zoomed does the reverse. An empty or shorter list succeeds, and the pointers must not be null
// because each is dereferenced.
Result<Unit> SetButtonsZoomMode(const SaveContextDto& contextDto, ZoomMode zoomMode, const Nodes& btnTfs) {
  return Catching(ModuleName, "SetButtonsZoomMode", [&]() -> Result<Unit> {
    for (std::size_t i = 0; i < btnTfs.size(); ++i) {
      // Must precede the read of ShownIn[i]. With five nodes the first four are switched before
      // the fifth gives this error.
      if (i == std::size(ShownIn)) return CreateExnMsg(ModuleName, "SetButtonsZoomMode", "The index is out of range");
      const auto action = ShownIn[i] == zoomMode ? ButtonVw::Activate : ButtonVw::Inactivate;
      TRY(action(contextDto, *btnTfs[i]).WrapErr(ModuleName, "SetButtonsZoomMode"));
    }
    return Unit{};
  });
}

}  // namespace ButtonCtrlVw

}  // namespace tessavel::inline StageLib::inline Components::inline UI
