#pragma once

#include "escape/inventory/part.h"
#include "escape/inventory/selection.h"

// Combining the part in the part hand with a pressed one: the pressed part leaves the list of those that the held one
// misses, and when that list is empty the finished item comes out. These steps read the store, and write nothing.

namespace tessavel {
namespace inventory {

/// At most one of the two names is there. With neither, nothing was combined and `Save` does nothing.
struct Combination {
  Option<std::string> StillMissingOp;  ///< the held part, if it misses others yet
  Option<std::string> CompletedOp;
  DataMd::SaveAction Save;  ///< stores the held part's shorter list
};

}  // namespace inventory

namespace PartCombinerPr {

Result<inventory::Combination> CombineParts(const Option<PartMd::Part>& partOp, const std::string& btnOtherPartNameDto);

}  // namespace PartCombinerPr

namespace PartItemTyp {

inline const DataMd::SaveAction NoSave = DataMd::GetNoSave();

/// None are missing from what is no part. A name without a kind is a warning.
Result<Array<std::string>> GetMissingParts(const SaveContext& context, const std::string& partName);
Result<inventory::Combination> CombineParts(const SaveContext& context,
                                            const PartCombinerMd::PartCombiner& partCombiner,
                                            const ButtonItemMd::ButtonItem& pressedBtn);

}  // namespace PartItemTyp

namespace PartCombinerCtrlPr {

using CombineFun = Func<Result<inventory::Combination>(const SaveContext&, const PartCombiner&, const ButtonItem&)>;

struct Combined {
  PartCombiner Combiner;  ///< as it was passed in
  Option<NameMd::Name> CompletedItemNameOp;
  DataMd::SaveAction Save;
};

/// Only a combination that finishes an item saves anything: the held part, and then the emptied part hand, which goes
/// where `context` says.
Result<Combined> Combine(const CombineFun& combineFun, const SaveContext& context, const ButtonItem& pressedBtn,
                         const PartCombiner& partCombiner);

}  // namespace PartCombinerCtrlPr

}  // namespace tessavel
