/*
 * Finds the furniture kind that a name belongs to, and hands out functions that load or create a
 * door panel or drawer of a kind. A caller goes from a name to a kind with GetParentDefault, then
 * from the kind to a loader or a creator. Those two check the kind again for themselves, so one
 * that did not come from GetParentDefault is tested as well.
 */
#include "escape/locks/furniture_registry.h"

#include <fmt/format.h>

#include <algorithm>

#include "escape/locks/openable_presenter.h"

namespace tessavel::OpenableParentTyp {
namespace {

/// A lookup's name in messages, such as "GetDrawerLoader".
template <class T>
std::string FunName(std::string_view what) {
  return fmt::format("Get{}{}", T::TypeNames[NoLock], what);
}

template <class T>
Result<Unit> CheckKind(const Kind& kind, std::string_view what) {
  // The role bit says that the kind may hold a T. The search in Kinds also refuses a kind that
  // equals no entry of the table.
  if ((kind.Roles & T::ParentRole) != 0 && std::ranges::count(Kinds, kind) != 0) return Unit{};
  return CreateErrMsg(ModuleName, FunName<T>(what), "Invalid parent type");
}

OpenStatusMd::OpenStatusDto createClosedStatusDto(const std::string& parentName) {
  return {OpenStatusMd::OpenStatusE::Closed, parentName, {AxisMd::AxisE::Y, Vector3Md::VecUp}, 0};
}

}  // namespace

template <class T>
Result<Kind> Registry<T>::GetParentDefault(const std::string& parentNameDto) {
  const auto refuse = [&](const std::string& why) {
    return CreateErrMsg(ModuleName, FunName<T>("ParentDefault"), parentNameDto + why);
  };
  const Option<std::string> typeName = NameMd::GetTypeName(parentNameDto);
  if (typeName.IsNone()) return refuse(" is not valid type name");
  for (const Kind& kind : Kinds) {
    // An entry with the right name but without the role is passed over, so the lookup ends in the
    // last refusal, not the first.
    if (kind.Name == typeName.SomeValue() && (kind.Roles & T::ParentRole) != 0) return kind;
  }
  return refuse(fmt::format(" is not valid {}Parent type", T::TypeNames[NoLock]));
}

template <class T>
Result<Loader<T>> Registry<T>::GetLoader(const Kind& parentDefault) {
  TRY(CheckKind<T>(parentDefault, "Loader"));
  return Loader<T>(std::bind_front(OpenablePr<T>::Load, parentDefault));
}

template <class T>
Result<Creator<T>> Registry<T>::GetCreator(const Kind& parentDefault) {
  TRY(CheckKind<T>(parentDefault, "Creator"));
  // The kind is captured by value because the returned function outlives the reference passed in.
  return Creator<T>([parentDefault](const std::string& name, std::int32_t layer, bool active,
                                    const TransformMd::TransformDto& transform, const std::string& parentName,
                                    const std::string& lockHolderName) {
    return OpenablePr<T>::Create(parentDefault, name, layer, active, transform, parentName, lockHolderName,
                                 createClosedStatusDto(parentName));
  });
}

template struct Registry<DoorPanelTraits>;
template struct Registry<DrawerTraits>;

}  // namespace tessavel::OpenableParentTyp
