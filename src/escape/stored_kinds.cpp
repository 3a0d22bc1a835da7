#include "escape/stored_kinds.h"

#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>
#include <map>

#include "escape/camera/camera_model.h"
#include "escape/counters/activatable.h"
#include "escape/counters/activatable_parent.h"
#include "escape/counters/button_counter.h"
#include "escape/counters/button_key.h"
#include "escape/counters/disk_counter.h"
#include "escape/counters/inputable_parent.h"
#include "escape/counters/piece_counter.h"
#include "escape/inventory/button_item.h"
#include "escape/inventory/item.h"
#include "escape/inventory/item_holder.h"
#include "escape/inventory/kinds.h"
#include "escape/inventory/part.h"
#include "escape/inventory/part_combiner.h"
#include "escape/locks/furniture_kinds.h"
#include "escape/locks/lock_holder.h"
#include "escape/locks/openable_model.h"
#include "escape/locks/openable_parent.h"
#include "escape/locks/pass_holder.h"
#include "escape/locks/text_holder.h"
#include "stage/ui/button.h"
#include "stage/ui/image.h"

namespace tessavel::StoredKindTyp {
namespace {

using Reader = bool (*)(std::string_view key, std::string_view json);

template <class Dto>
bool ReadsAs(std::string_view key, std::string_view json) {
  const Result<Dto> record = JsonConvertMd::FromJson<Dto>(json);
  return record.IsOk() && record.ResultValue().Name == key;
}

std::map<std::string, Reader, std::less<>> MakeReaders() {
  std::map<std::string, Reader, std::less<>> readers = {
      {"Activatable", ReadsAs<ActivatableMd::ActivatableDto>},
      {"Inactivatable", ReadsAs<ActivatableMd::ActivatableDto>},
      {"ActivatableParent", ReadsAs<ActivatableParentMd::ActivatableParentDto>},
      {"ActivatableParentLock", ReadsAs<ActivatableParentMd::ActivatableParentDto>},
      {"Button", ReadsAs<ButtonMd::ButtonDto>},
      {"ButtonCounter", ReadsAs<ButtonCounterMd::ButtonCounterDto>},
      {"ButtonItem", ReadsAs<ButtonItemMd::ButtonItemDto>},
      {"ButtonKey", ReadsAs<ButtonKeyMd::ButtonKeyDto>},
      {"Camera", ReadsAs<CameraMd::CameraDto>},
      {"DiskCounter", ReadsAs<DiskCounterMd::DiskCounterDto>},
      {"Image", ReadsAs<ImageMd::ImageDto>},
      {"ItemHolder", ReadsAs<ItemHolderMd::ItemHolderDto>},
      {"LockHolder", ReadsAs<LockHolderMd::LockHolderDto>},
      {"PassLockHolder", ReadsAs<LockHolderMd::LockHolderDto>},
      {"PartCombiner", ReadsAs<PartCombinerMd::PartCombinerDto>},
      {"PassHolder", ReadsAs<PassHolderMd::PassHolderDto>},
      {"PieceCounter", ReadsAs<PieceCounterMd::PieceCounterDto>},
      {"TextHolder", ReadsAs<TextHolderMd::TextHolderDto>},
  };
  for (const std::string_view panel : {"ButtonCounterParent", "DiskCounterParent", "KeyParent", "PieceCounterParent"}) {
    readers.emplace(panel, ReadsAs<InputableParentMd::InputableParentDto>);
  }
  for (const std::string_view kind : DoorPanelTraits::TypeNames)
    readers.emplace(kind, ReadsAs<DoorPanelMd::DoorPanelDto>);
  for (const std::string_view kind : DrawerTraits::TypeNames) readers.emplace(kind, ReadsAs<DrawerMd::DrawerDto>);
  for (const OpenableParentTyp::Kind& kind : OpenableParentTyp::Kinds) {
    readers.emplace(kind.Name, ReadsAs<OpenableParentMd::OpenableParentDto>);
  }
  boost::mp11::mp_for_each<boost::describe::describe_enumerators<PartItemTyp::Kind>>([&](auto kind) {
    const std::string name = PartItemTyp::KindName(kind.value);
    const bool isPart = std::ranges::count(PartItemTyp::PartTypeNames, name) > 0;
    readers.emplace(name, isPart ? ReadsAs<PartMd::PartDto> : ReadsAs<ItemMd::ItemDto>);
  });
  return readers;
}

Reader ReaderOf(std::string_view key) {
  static const auto readers = MakeReaders();
  const auto reader = readers.find(key.substr(0, key.find('_')));
  return key.find('_') == key.npos || reader == readers.end() ? nullptr : reader->second;
}

}  // namespace

bool IsKnown(std::string_view key) { return ReaderOf(key) != nullptr; }

bool Reads(std::string_view key, std::string_view json) {
  const Reader reader = ReaderOf(key);
  return reader && reader(key, json);
}

}  // namespace tessavel::StoredKindTyp
