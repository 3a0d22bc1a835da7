/*
 * Decides whether a JSON text is a proper record for a store key. The part of the key before its
 * first "_" selects a reader from a table, and that reader parses the text and compares names. The
 * table is built on first use from the Records list and the KindsOf overloads. A new kind of
 * record therefore has to enter Records, and needs an overload too if it is stored under anything
 * but its own type name.
 */
#include "escape/stored_kinds.h"

#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>
#include <map>
#include <ranges>
#include <stdexcept>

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

// Each instance has the same signature, so that readers for different records fit in one table as
// plain function pointers. Parsing alone is not enough: a record named "TextHolder_a" under the
// key "TextHolder_b" is refused.
template <class Dto>
bool ReadsAs(std::string_view key, std::string_view json) {
  const Result<Dto> record = JsonConvertMd::FromJson<Dto>(json);
  return record.IsOk() && record.ResultValue().Name == key;
}

// The forwarding reference takes named lists as well as temporary views, such as the transform
// used for OpenableParentTyp.
NameMd::TypeNames Listed(std::ranges::input_range auto&& kinds) { return {std::begin(kinds), std::end(kinds)}; }

/// The kinds that a record is stored under: those that its module lists, or else the one that its name gives ("Camera"
/// for CameraDto), as its Create takes it.
template <class Dto>
NameMd::TypeNames KindsOf(std::type_identity<Dto>) {
  return {NameMd::TypeToString(Dto{})};
}

// A tag that carries a record type without building the record. An overload for a particular tag
// is preferred to the template above. It must be declared before MakeReaders, or the template is
// chosen without any error and the record is listed under its type name only.
template <class Dto>
using Of = std::type_identity<Dto>;

NameMd::TypeNames KindsOf(Of<ActivatableMd::ActivatableDto>) { return ActivatableMd::Kinds; }
NameMd::TypeNames KindsOf(Of<ActivatableParentMd::ActivatableParentDto>) { return ActivatableParentMd::Kinds; }
NameMd::TypeNames KindsOf(Of<InputableParentMd::InputableParentDto>) { return InputableParentMd::Kinds; }
NameMd::TypeNames KindsOf(Of<LockHolderMd::LockHolderDto>) { return LockHolderMd::Kinds; }
NameMd::TypeNames KindsOf(Of<DoorPanelMd::DoorPanelDto>) { return Listed(DoorPanelTraits::TypeNames); }
NameMd::TypeNames KindsOf(Of<DrawerMd::DrawerDto>) { return Listed(DrawerTraits::TypeNames); }
NameMd::TypeNames KindsOf(Of<OpenableParentMd::OpenableParentDto>) {
  return Listed(OpenableParentTyp::Kinds | std::views::transform(&OpenableParentTyp::Kind::Name));
}
NameMd::TypeNames KindsOf(Of<PartMd::PartDto>) { return Listed(PartItemTyp::PartTypeNames); }
/// Every kind of thing that the player can carry that is no part.
NameMd::TypeNames KindsOf(Of<ItemMd::ItemDto>) {
  NameMd::TypeNames items;
  // Walks the enumerators themselves, so a new Kind counts as an item unless PartTypeNames lists
  // it. Parts are left out because PartDto already claims their names, and MakeReaders accepts a
  // name only once.
  boost::mp11::mp_for_each<boost::describe::describe_enumerators<PartItemTyp::Kind>>([&](auto kind) {
    const std::string name = PartItemTyp::KindName(kind.value);
    if (std::ranges::count(PartItemTyp::PartTypeNames, name) == 0) items.push_back(name);
  });
  return items;
}

/// Every record that an element keeps in the store.
using Records =
    boost::mp11::mp_list<ActivatableMd::ActivatableDto, ActivatableParentMd::ActivatableParentDto, ButtonMd::ButtonDto,
                         ButtonCounterMd::ButtonCounterDto, ButtonItemMd::ButtonItemDto, ButtonKeyMd::ButtonKeyDto,
                         CameraMd::CameraDto, DiskCounterMd::DiskCounterDto, DoorPanelMd::DoorPanelDto,
                         DrawerMd::DrawerDto, ImageMd::ImageDto, InputableParentMd::InputableParentDto, ItemMd::ItemDto,
                         ItemHolderMd::ItemHolderDto, LockHolderMd::LockHolderDto, OpenableParentMd::OpenableParentDto,
                         PartMd::PartDto, PartCombinerMd::PartCombinerDto, PassHolderMd::PassHolderDto,
                         PieceCounterMd::PieceCounterDto, TextHolderMd::TextHolderDto>;

std::map<std::string, Reader, std::less<>> MakeReaders() {
  std::map<std::string, Reader, std::less<>> readers;
  // mp_for_each creates a value of each type in the list. Wrapping the records in Of first means
  // that it creates empty tags, not records.
  boost::mp11::mp_for_each<boost::mp11::mp_transform<Of, Records>>([&](auto record) {
    using Dto = typename decltype(record)::type;
    for (const std::string& kind : KindsOf(Of<Dto>{})) {
      // emplace leaves an existing entry in place and reports false. Without the throw, the later
      // record's keys would be read as the earlier record's type.
      if (!readers.emplace(kind, ReadsAs<Dto>).second) throw std::logic_error("two records are stored as " + kind);
    }
  });
  return readers;
}

Reader ReaderOf(std::string_view key) {
  // Built once, by the first call. If MakeReaders throws, the variable stays uninitialised and the
  // next call tries again.
  static const auto readers = MakeReaders();
  // "Camera_Main_2" is looked up as "Camera". A key without "_" is looked up whole, so a bare
  // "Camera" would be found too; the test for npos below is what refuses it.
  const auto reader = readers.find(key.substr(0, key.find('_')));
  return key.find('_') == key.npos || reader == readers.end() ? nullptr : reader->second;
}

}  // namespace

bool Reads(std::string_view key, std::string_view json) {
  const Reader reader = ReaderOf(key);
  return reader && reader(key, json);
}

}  // namespace tessavel::StoredKindTyp
