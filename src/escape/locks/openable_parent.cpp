/*
 * Keeps the record of a piece of furniture: its kind, its pose, and the names of the door panels
 * and drawers it holds. On start the record is loaded, or created from the stage node, and then
 * shown on that node; after a move, SetTransform loads it again, records the new pose and commits
 * it. The kind is passed in by the caller at every step and decides which names are accepted. The
 * panels and drawers themselves are not loaded here; only their names are checked.
 */
#include "escape/locks/openable_parent.h"

#include <fmt/format.h>

#include "escape/locks/openable_model.h"
#include "stage/name_list.h"
#include "stage/posed_element.h"

namespace tessavel {

using OpenableParentTyp::Kind;

namespace OpenableParentMd {
namespace {

using CheckOpenable = Result<std::string> (*)(const std::string& nameDto);

Result<NameMd::Name> _createName(const Kind& defType, const OpenableParentDto& dto) {
  return NameMd::CreateName(defType.Name, dto.Name);
}

// Accepts a name that fits one of three types: without a lock, with an item lock or with a code
// lock. The default models serve only to give these types to the check and to the message. On
// success the name is returned as it came, so that the next step can be bound to it.
Result<std::string> _checkOpenable(const auto& opPrtTyp, const auto& opLockTyp, const auto& opPassLockTyp,
                                   const std::string& nameDto) {
  const auto fits = [&](const auto& typ) { return NameMd::Check(typ, nameDto).IsOk(); };
  if (fits(opPrtTyp) || fits(opLockTyp) || fits(opPassLockTyp)) return nameDto;
  return CreateErrMsg(ModuleName, "_checkOpenable",
                      fmt::format("{0} is not a {1}, {2} or {3}", nameDto, ToString(opPrtTyp), ToString(opLockTyp),
                                  ToString(opPassLockTyp)));
}

Result<std::string> CheckDoorPanel(const std::string& nameDto) {
  using namespace DoorPanelMd;
  return _checkOpenable(DefaultDoorPanel, DefaultDoorPanelLock, DefaultDoorPanelPassLock, nameDto);
}

Result<std::string> CheckDrawer(const std::string& nameDto) {
  using namespace DrawerMd;
  return _checkOpenable(DefaultDrawer, DefaultDrawerLock, DefaultDrawerPassLock, nameDto);
}

Result<Array<NameMd::Name>> _createOpenableNames(CheckOpenable checkOpenable, const Array<std::string>& namesDtos) {
  const auto create = [&](const std::string& nameDto) {
    // The type is checked first because CreateNameWithDto takes a name of any type. On its own it
    // would let a drawer into the list of door panels.
    return checkOpenable(nameDto).Bind(NameMd::CreateNameWithDto);
  };
  return TryEach<NameMd::Name>(namesDtos, create,
                               {.MdlName = ModuleName, .FunName = "_CreateOpenableNames", .Separator = " "});
}

// Checks the name against the kind passed in, and takes the kind into the model from there too,
// not from the kind name that the record carries.
Result<OpenableParent> Validate(const Kind& defType, const OpenableParentDto& dto) {
  TRY_LET(name, _createName(defType, dto));
  TRY_LET(layer, LayerMd::Create(dto.Layer));
  TRY_LET(panels, _createOpenableNames(CheckDoorPanel, dto.DoorPanelNames));
  TRY_LET(drawers, _createOpenableNames(CheckDrawer, dto.DrawerNames));
  return OpenableParent{defType, name,   layer, ActiveMd::Create(dto.Active), TransformMd::Create(dto.Transform),
                        panels,  drawers};
}

}  // namespace

OpenableParent DefaultOpenableParent() {
  return {{}, NameMd::DefaultName, LayerMd::DefaultLayer, ActiveMd::DefaultActive, TransformMd::DefaultTransform};
}

Result<OpenableParent> Create(const Kind& defType, const OpenableParentDto& opPrtDto) {
  // Tested before Validate, which needs the kind's name to check the furniture's name against.
  if (defType.Name.empty()) return CreateErrMsg(ModuleName, "Create", "defType is null");
  return Validate(defType, opPrtDto).WrapErr(ModuleName, "Create");
}

OpenableParentDto Value(const OpenableParent& openableParent) {
  // The names bind by position, so they must follow the order of the fields in OpenableParent.
  // Panels and drawers have the same type: swapping them would compile and exchange the two lists
  // in the stored record.
  const auto& [defType, name, layer, active, transform, panels, drawers] = openableParent;
  return {std::string(defType.Name),
          name.Value,
          layer.Value,
          active.Value,
          TransformMd::Value(transform),
          NameMd::Values(panels),
          NameMd::Values(drawers)};
}

OpenableParent SetActive(ActiveMd::Active active, const OpenableParent& self) {
  return With(self, &OpenableParent::Active, active);
}

}  // namespace OpenableParentMd

namespace OpenableParentPr {

// Packs the separate values into the stored form first, so new furniture passes the same checks as
// a loaded record. The braces fill the fields by position, with door panels before drawers.
Result<OpenableParent> Create(const Kind& defType, const std::string& nameDto, std::int32_t layerDto, bool activeDto,
                              const TransformMd::TransformDto& tfDto, const Array<std::string>& doorPanelNameDtos,
                              const Array<std::string>& drawerNameDtos) {
  return OpenableParentMd::Create(
      defType, {std::string(defType.Name), nameDto, layerDto, activeDto, tfDto, doorPanelNameDtos, drawerNameDtos});
}

Result<OpenableParent> Load(const Kind& defType, const SaveContext& context, const std::string& nameDto) {
  // A name that does not belong to the kind fails here, before the store is read.
  TRY(NameMd::CheckName(defType.Name, nameDto));
  // Binding the kind leaves a function of the record alone, which is what LoadElement can call.
  return LoadElement<OpenableParentMd::OpenableParentDto>(ModuleName, context, nameDto,
                                                          std::bind_front(OpenableParentMd::Create, defType));
}

Result<Unit> Save(const SaveContext& context, const OpenableParent& model) { return SaveElement(context, model); }

void View(const OpenableParent& model, Node& transform) { ViewMd::View(model, transform); }

// Saves nothing by itself. The returned Change takes effect in the store when
// OpenableParentVw::SetTransform commits it.
Change<OpenableParent> SetTransform(const OpenableParent& openableParent, const Node& transform) {
  return RecordPose(openableParent, transform);
}

}  // namespace OpenableParentPr

namespace OpenableParentVw {

Result<Unit> Start(const Kind& defType, const SaveContextDto& contextDto, Node& transform,
                   const Array<std::string>& doorPanelNameDtos, const Array<std::string>& drawerNameDtos,
                   const StartOver<OpenableParentMd::OpenableParent>& startOver) {
  TRY_LET(context, CheckSaveContext(contextDto, ModuleName, "Start"));
  // The stage is read inside this function, so its values count only when a record has to be
  // created. It captures by reference and must not be kept beyond this call.
  const auto create = [&] {
    return OpenableParentPr::Create(defType, transform.Name(), transform.Layer(), transform.ActiveInHierarchy(),
                                    TransformMd::ValueFromStage(transform), doorPanelNameDtos, drawerNameDtos);
  };
  TRY_LET(model,
          LoadOrCreate(context, transform.Name(), std::bind_front(OpenableParentPr::Load, defType), create, startOver));
  // Runs for a loaded model as well as a new one, so that furniture moved in an earlier session
  // takes its stored state instead of the one set in the scene.
  OpenableParentPr::View(model, transform);
  return Unit{};
}

Result<Unit> SetTransform(const Kind& defType, const SaveContextDto& contextDto, const Node& transform) {
  TRY_LET(context, CheckSaveContext(contextDto, ModuleName, "SetTransform"));
  // Starts from the stored record, so the kind, the layer and the lists of names come from there
  // and the node supplies the pose. Start must have stored the record before.
  TRY_LET(model, OpenableParentPr::Load(defType, context, transform.Name()));
  // The caller learns only whether the commit succeeded; the updated model is dropped.
  return Commit(context, OpenableParentPr::SetTransform(model, transform)).ToUnit();
}

}  // namespace OpenableParentVw

}  // namespace tessavel
