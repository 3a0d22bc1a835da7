#pragma once

#include <functional>

#include "escape/locks/openable_model.h"
#include "store/save_context.h"

/// From the name of a piece of furniture to its kind, and from a kind to the means to load and create its openables.
namespace tessavel::OpenableParentTyp {

template <class T>
using Loader = std::function<Result<OpenableMd::Openable<T>>(const SaveContext& context, const std::string& name)>;

/// What it makes is closed, whatever its pose. `lockHolderName` is empty without a lock.
template <class T>
using Creator = std::function<Result<OpenableMd::Openable<T>>(
    const std::string& name, std::int32_t layer, bool active, const TransformMd::TransformDto& transform,
    const std::string& parentName, const std::string& lockHolderName)>;

/// Each lookup fails for a kind that cannot hold that sort of openable.
template <class T>
struct Registry {
  static Result<Kind> GetParentDefault(const std::string& parentNameDto);
  static Result<Loader<T>> GetLoader(const Kind& parentDefault);
  static Result<Creator<T>> GetCreator(const Kind& parentDefault);
};

inline constexpr auto& GetDoorPanelParentDefault = Registry<DoorPanelTraits>::GetParentDefault;
inline constexpr auto& GetDoorPanelLoader = Registry<DoorPanelTraits>::GetLoader;
inline constexpr auto& GetDoorPanelCreator = Registry<DoorPanelTraits>::GetCreator;
inline constexpr auto& GetDrawerParentDefault = Registry<DrawerTraits>::GetParentDefault;
inline constexpr auto& GetDrawerLoader = Registry<DrawerTraits>::GetLoader;
inline constexpr auto& GetDrawerCreator = Registry<DrawerTraits>::GetCreator;

}  // namespace tessavel::OpenableParentTyp
