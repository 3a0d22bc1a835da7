#pragma once

#include "stage/element.h"

namespace tessavel {

/// The part hand: which part the player has selected in the item bar, and what it misses. Nothing in the scene shows
/// it.
namespace PartCombinerMd {

inline constexpr std::string_view ModuleName = "PartCombinerMd";

struct PartCombinerDto {
  std::string Name;
  std::string ButtonItemName;  ///< empty for none
  std::string PartName;        ///< empty for none
  Array<std::string> MissingPartNames;
};
RECORD(PartCombinerDto, Name, ButtonItemName, PartName, MissingPartNames);

struct PartCombiner {
  NameMd::Name Name;
  Option<NameMd::Name> ButtonItemNameOp;  ///< the slot that holds the part
  Option<NameMd::Name> PartNameOp;
  Array<NameMd::Name> MissingPartNames;
};
RECORD(PartCombiner, Name, ButtonItemNameOp, PartNameOp, MissingPartNames);

inline const PartCombiner DefaultPartCombiner{NameMd::DefaultName, None{}, None{}, {}};

Result<PartCombiner> Create(const PartCombinerDto& partCombinerDto);
PartCombinerDto Value(const PartCombiner& partCombiner);
PartCombiner SetPart(const NameMd::Name& partName, const NameMd::Name& btnItemName,
                     const Array<NameMd::Name>& missingPartNames, const PartCombiner& self);
PartCombiner DeletePart(const PartCombiner& partCombiner);
inline Option<NameMd::Name> GetPartNameOp(const PartCombiner& self) { return self.PartNameOp; }
inline Array<NameMd::Name> GetMissingPartNames(const PartCombiner& self) { return self.MissingPartNames; }
inline Option<NameMd::Name> GetButtonItemNameOp(const PartCombiner& self) { return self.ButtonItemNameOp; }

}  // namespace PartCombinerMd

/// combining.h has this module's combining steps.
namespace PartCombinerPr {

using PartCombinerMd::PartCombiner;

inline constexpr std::string_view ModuleName = "PartCombinerPr";
inline const DataMd::SaveAction NoSave = DataMd::GetNoSave();

struct MsgSetPart {
  NameMd::Name PartName;
  NameMd::Name BtnItemName;
  Array<NameMd::Name> MissingPartNames;
};
RECORD(MsgSetPart, PartName, BtnItemName, MissingPartNames);

struct MsgDeletePart {};
RECORD(MsgDeletePart);

using Msg = std::variant<MsgSetPart, MsgDeletePart>;

Result<PartCombiner> Create(const std::string& nameDto, const std::string& buttonItemNameDto,
                            const std::string& partNameDto, const Array<std::string>& missingPartNameDtos);
Result<PartCombiner> Load(const SaveContext& context, const std::string& nameDto);
Result<Unit> Save(const SaveContext& context, const PartCombiner& model);
PartCombiner Update(const Msg& msg, const PartCombiner& model);
Result<Change<PartCombiner>> SetPart(const std::string& partNameDto, const std::string& btnItemNameDto,
                                     const Array<std::string>& missingPartNameDtos, const PartCombiner& partCombiner);
Change<PartCombiner> DeletePart(const PartCombiner& partCombiner);

// These two give the empty text when no part is selected.
std::string GetPartNameDto(const PartCombiner& partCombiner);
std::string GetBtnItemNameDto(const PartCombiner& partCombiner);
Array<std::string> GetMissingPartNameDtos(const PartCombiner& partCombiner);
/// Whether the selected part misses the pressed one.
bool CanCombine(const PartCombiner& partCombiner, const NameMd::Name& pressedPartName);

}  // namespace PartCombinerPr

namespace PartCombinerVw {

using PartCombinerMd::PartCombiner;

inline constexpr std::string_view ModuleName = "PartCombinerVw";

/// The first start stores an empty part hand.
Result<PartCombiner> Start(const SaveContextDto& contextDto, const Node& transform,
                           const StartOver<PartCombiner>& startOver);
/// The slot that holds the part; the empty text for none.
Result<std::string> GetButtonItemName(const SaveContextDto& contextDto, const std::string& partCombinerNameDto);
Result<std::string> GetPartName(const SaveContextDto& contextDto, const std::string& partCombinerNameDto);
Result<PartCombiner> Add(const SaveContextDto& contextDto, const std::string& partCombinerNameDto,
                         const std::string& partNameDto, const std::string& btnItemNameDto,
                         const Array<std::string>& missingPartNameDtos);
Result<PartCombiner> DeletePart(const SaveContextDto& contextDto, const std::string& partCombinerNameDto);

}  // namespace PartCombinerVw

}  // namespace tessavel
