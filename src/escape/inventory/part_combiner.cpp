/*
 * Turns the part hand between its stored text form and validated names, and computes its next
 * state from messages. A view function checks the save context, loads the record by its name, has
 * the presenter compute a change, and commits that. No model is kept between calls, so what one
 * call does reaches the next only through the stored record. Slot, part and missing names are set
 * and cleared together.
 */
#include "escape/inventory/part_combiner.h"

#include "escape/inventory/names.h"
#include "stage/log.h"

namespace tessavel {

namespace PartCombinerMd {

// Fields are checked one at a time and the first failure is returned, so a bad part name hides a
// bad slot name. Whether slot and part are both present is not checked here; that pairing comes
// from SetPart and DeletePart.
Result<PartCombiner> Create(const PartCombinerDto& partCombinerDto) {
  TRY_LET(partNameOp, inventory::CreateItemNameOp(partCombinerDto.PartName).WrapErr(ModuleName, "Create"));
  TRY_LET(missingPartNames, NameMd::CreateNames(partCombinerDto.MissingPartNames, {ModuleName, "Create"}));
  TRY_LET(name, NameMd::Create(DefaultPartCombiner, partCombinerDto.Name).WrapErr(ModuleName, "Create"));
  TRY_LET(buttonItemNameOp, inventory::CreateSlotNameOp(partCombinerDto.ButtonItemName).WrapErr(ModuleName, "Create"));
  return PartCombiner{name, buttonItemNameOp, partNameOp, missingPartNames};
}

// An absent slot or part becomes the empty text, which Create turns back into none. The values are
// positional and must follow the field order of PartCombinerDto: three of them are texts, so a
// swap would still compile.
PartCombinerDto Value(const PartCombiner& partCombiner) {
  return {partCombiner.Name.Value, NameMd::ValueOrEmpty(partCombiner.ButtonItemNameOp),
          NameMd::ValueOrEmpty(partCombiner.PartNameOp), NameMd::Values(partCombiner.MissingPartNames)};
}

// Only the hand's own name survives. The missing names are replaced rather than added to, so they
// belong to the new part.
PartCombiner SetPart(const NameMd::Name& partName, const NameMd::Name& btnItemName,
                     const Array<NameMd::Name>& missingPartNames, const PartCombiner& self) {
  return {self.Name, Some{btnItemName}, Some{partName}, missingPartNames};
}

// The missing names go too, so that none of them outlives the part that they were listed for.
PartCombiner DeletePart(const PartCombiner& partCombiner) { return {partCombiner.Name, None{}, None{}, {}}; }

}  // namespace PartCombinerMd

namespace PartCombinerPr {

Result<PartCombiner> Create(const std::string& nameDto, const std::string& buttonItemNameDto,
                            const std::string& partNameDto, const Array<std::string>& missingPartNameDtos) {
  return PartCombinerMd::Create({nameDto, buttonItemNameDto, partNameDto, missingPartNameDtos});
}

Result<PartCombiner> Load(const SaveContext& context, const std::string& nameDto) {
  // The name is checked before storage is read, so a name of another kind fails here and not as a
  // record of the wrong shape.
  TRY(NameMd::CheckName("PartCombiner", nameDto));
  return LoadElement<PartCombinerMd::PartCombinerDto>(ModuleName, context, nameDto, PartCombinerMd::Create);
}

Result<Unit> Save(const SaveContext& context, const PartCombiner& model) { return SaveElement(context, model); }

// Leaves the given model as it is and saves nothing. A new alternative in Msg needs its own
// handler here.
PartCombiner Update(const Msg& msg, const PartCombiner& model) {
  const PartCombiner next = Match(
      msg,
      [&](const MsgSetPart& set) {
        return PartCombinerMd::SetPart(set.PartName, set.BtnItemName, set.MissingPartNames, model);
      },
      [&](MsgDeletePart) { return PartCombinerMd::DeletePart(model); });
  return LogMd::LogUpdate(ModuleName, msg, model, next);
}

// Texts become names before the message is built, which is why Update needs no way to fail.
Result<Change<PartCombiner>> SetPart(const std::string& partNameDto, const std::string& btnItemNameDto,
                                     const Array<std::string>& missingPartNameDtos, const PartCombiner& partCombiner) {
  TRY_LET(partName, NameMd::CreateNameWithDto(partNameDto).WrapErr(ModuleName, "SetPart"));
  TRY_LET(btnItemName, NameMd::CreateNameWithDto(btnItemNameDto).WrapErr(ModuleName, "SetPart"));
  TRY_LET(missingPartNames, NameMd::CreateNames(missingPartNameDtos,
                                                {.MdlName = ModuleName, .FunName = "SetPart", .Text = ToString<EMsg>}));
  return ChangeTo(Update(MsgSetPart{partName, btnItemName, missingPartNames}, partCombiner));
}

// There is no text to check, so this cannot fail. A hand that is already empty gives an equally
// empty one.
Change<PartCombiner> DeletePart(const PartCombiner& partCombiner) {
  return ChangeTo(Update(MsgDeletePart{}, partCombiner));
}

std::string GetPartNameDto(const PartCombiner& partCombiner) { return NameMd::ValueOrEmpty(partCombiner.PartNameOp); }

std::string GetBtnItemNameDto(const PartCombiner& partCombiner) {
  return NameMd::ValueOrEmpty(partCombiner.ButtonItemNameOp);
}

Array<std::string> GetMissingPartNameDtos(const PartCombiner& partCombiner) {
  return NameMd::Values(partCombiner.MissingPartNames);
}

// The test goes one way. If the hand holds A, which misses B and C, pressing B gives true;
// pressing D gives false, even if D misses A. The first condition matters because Create accepts
// missing names without a part.
bool CanCombine(const PartCombiner& partCombiner, const NameMd::Name& pressedPartName) {
  return partCombiner.PartNameOp.IsSome() && NameMd::Contains(partCombiner.MissingPartNames, pressedPartName.Value);
}

}  // namespace PartCombinerPr

namespace PartCombinerVw {

Result<PartCombiner> Start(const SaveContextDto& contextDto, const Node& transform,
                           const StartOver<PartCombiner>& startOver) {
  TRY_LET(context, CheckSaveContext(contextDto, ModuleName, "Start"));
  // The node's name is the key of the record. The empty texts and the empty list make a hand that
  // holds nothing.
  return LoadOrCreate(
      context, transform.Name(), PartCombinerPr::Load,
      [&] { return PartCombinerPr::Create(transform.Name(), "", "", {}); }, startOver);
}

Result<std::string> GetButtonItemName(const SaveContextDto& contextDto, const std::string& partCombinerNameDto) {
  TRY_LET(context, CheckSaveContext(contextDto, ModuleName, "GetButtonItemName"));
  // Map touches only a loaded record: the empty text means that no part is selected, while a
  // failed load stays an error.
  return PartCombinerPr::Load(context, partCombinerNameDto).Map(PartCombinerPr::GetBtnItemNameDto);
}

Result<std::string> GetPartName(const SaveContextDto& contextDto, const std::string& partCombinerNameDto) {
  TRY_LET(context, CheckSaveContext(contextDto, ModuleName, "GetPartName"));
  return PartCombinerPr::Load(context, partCombinerNameDto)
      .Map(PartCombinerPr::GetPartNameDto)
      .WrapErr(ModuleName, "GetPartName");
}

Result<PartCombiner> Add(const SaveContextDto& contextDto, const std::string& partCombinerNameDto,
                         const std::string& partNameDto, const std::string& btnItemNameDto,
                         const Array<std::string>& missingPartNameDtos) {
  TRY_LET(context, CheckSaveContext(contextDto, ModuleName, "Add"));
  // This loads and does not create, so Start must have stored the record before. A part held
  // earlier is replaced. A bad name returns before Commit and leaves the stored hand unchanged.
  TRY_LET(partCombiner, PartCombinerPr::Load(context, partCombinerNameDto).WrapErr(ModuleName, "Add"));
  TRY_LET(step, PartCombinerPr::SetPart(partNameDto, btnItemNameDto, missingPartNameDtos, partCombiner));
  return Commit(context, step);
}

Result<PartCombiner> DeletePart(const SaveContextDto& contextDto, const std::string& partCombinerNameDto) {
  TRY_LET(context, CheckSaveContext(contextDto, ModuleName, "DeletePart"));
  TRY_LET(partCombiner, PartCombinerPr::Load(context, partCombinerNameDto));
  // The cleared hand is committed without asking whether a part was selected.
  return Commit(context, PartCombinerPr::DeletePart(partCombiner));
}

}  // namespace PartCombinerVw

}  // namespace tessavel
