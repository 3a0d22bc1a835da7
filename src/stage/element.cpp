#include "stage/element.h"

namespace tessavel::inline StageLib::inline Components {
namespace {

// Like the store, it outlives every scene.
bool missingRecordsStartOver = false;

}  // namespace

bool MissingRecordsStartOver() { return missingRecordsStartOver; }

void SetMissingRecordsStartOver(bool startOver) { missingRecordsStartOver = startOver; }

DataMd::SaveAction SaveInOrder(std::vector<DataMd::SaveAction> saves) {
  return {[saves = std::move(saves)](const SaveContext& context) -> Result<Unit> {
    for (const DataMd::SaveAction& save : saves) TRY(save.Value(context));
    return Unit{};
  }};
}

}  // namespace tessavel::inline StageLib::inline Components
