/*
 * Works out what comes of combining the held part with the item on a pressed slot.
 * PartItemTyp::CombineParts compares that item with the part hand's list and loads the held part,
 * and PartCombinerPr::CombineParts strikes it from the loaded list. PartCombinerCtrlPr::Combine
 * calls the combine function it is given, and returns a finished item's name with the saves for
 * the caller to run.
 */
#include "escape/inventory/combining.h"

#include <algorithm>

#include "stage/name_list.h"

namespace tessavel {

using inventory::Combination;
using PartMd::Part;

namespace PartCombinerPr {
namespace {

/// The part misses the other one.
Result<Combination> _combine(const Part& part, const std::string& otherPartNameDto) {
  TRY_LET(otherPartName, NameMd::CreateNameWithDto(otherPartNameDto));
  std::vector<NameMd::Name> missing = part.MissingPartNames.Items();
  // The name must be in the list, since erasing at end() is undefined; CombineParts makes sure of
  // that with Contains. A list of two names leaves one, so the held part still misses something; a
  // list of one leaves none and completes the item.
  missing.erase(std::ranges::find(missing, otherPartName.Value, &NameMd::Name::Value));
  const DataMd::SaveAction save = SaveActionOf(With(part, &Part::MissingPartNames, missing));
  if (missing.empty()) return Combination{None{}, Some{part.CompletedItemName.Value}, save};
  return Combination{Some{part.Name.Value}, None{}, save};
}

}  // namespace

Result<Combination> CombineParts(const Option<Part>& partOp, const std::string& btnOtherPartNameDto) {
  if (partOp.IsNone()) return CreateErrMsg(ModuleName, "CombineParts", "partOp is None");
  const Part& part = partOp.SomeValue();
  if (!NameMd::Contains(part.MissingPartNames, btnOtherPartNameDto)) return Combination{None{}, None{}, NoSave};
  return _combine(part, btnOtherPartNameDto);
}

}  // namespace PartCombinerPr

namespace PartItemTyp {
namespace {

/// For a name that IsPart accepts.
Result<Part> LoadPart(const SaveContext& context, const std::string& partName) {
  return PartPr::Load(KindOf(partName).SomeValue(), context, partName);
}

}  // namespace

Result<Array<std::string>> GetMissingParts(const SaveContext& context, const std::string& partName) {
  // Asked first, so that a name without a kind gives a warning and not the empty list of a
  // non-part.
  if (NameMd::GetTypeName(partName).IsNone()) {
    return CreateWarnMsg(ModuleName, "GetMissingParts", "Unknown type: " + Quote(partName));
  }
  if (!IsPart(partName)) return Array<std::string>();
  return LoadPart(context, partName).Map(PartPr::GetMissingPartNames);
}

Result<Combination> CombineParts(const SaveContext& context, const PartCombinerMd::PartCombiner& partCombiner,
                                 const ButtonItemMd::ButtonItem& pressedBtn) {
  if (partCombiner.PartNameOp.IsNone()) return CreateErrMsg(ModuleName, "CombineParts", "combiner.PartNameOp is None");
  const std::string& partName = partCombiner.PartNameOp.SomeValue().Value;
  const std::string otherPartName = NameMd::ValueOrEmpty(pressedBtn.ItemNameOp);
  // This list is the part hand's own. The loaded part's list is checked again later, so the
  // pressed part must be in both.
  if (!IsPart(partName) || !NameMd::Contains(partCombiner.MissingPartNames, otherPartName)) {
    return Combination{None{}, None{}, NoSave};
  }
  // A failed load becomes None here, which PartCombinerPr::CombineParts reports as an error.
  return PartCombinerPr::CombineParts(ResultMd::ToOption(LoadPart(context, partName)), otherPartName);
}

}  // namespace PartItemTyp

namespace PartCombinerCtrlPr {

Result<Combined> Combine(const CombineFun& combineFun, const SaveContext& context, const ButtonItem& pressedBtn,
                         const PartCombiner& partCombiner) {
  TRY_LET(combination, combineFun(context, partCombiner, pressedBtn).WrapErr(ModuleName, "Combine"));
  if (combination.StillMissingOp.IsSome() || combination.CompletedOp.IsNone()) {
    return Combined{partCombiner, None{}, NoSave};
  }
  TRY_LET(itemName, NameMd::CreateNameWithDto(combination.CompletedOp.SomeValue()).WrapErr(ModuleName, "Combine"));
  const PartCombiner emptied = PartCombinerPr::Update(PartCombinerPr::MsgDeletePart{}, partCombiner);
  // Runs after Combine has returned, so it holds copies, and it saves to the captured context
  // whatever context it is called with.
  const auto saveEmptied = [context, emptied](const SaveContext&) { return PartCombinerPr::Save(context, emptied); };
  return Combined{partCombiner, Some{itemName}, SaveInOrder({combination.Save, {saveEmptied}})};
}

}  // namespace PartCombinerCtrlPr

}  // namespace tessavel
