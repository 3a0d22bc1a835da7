#pragma once

#include <functional>
#include <string>

#include "stage/engine_types.h"
#include "stage/log.h"

// Small services of the scene that most components use.

namespace tessavel {

/// Plays a clip once on the effects source of the scene's audio player. An empty name plays nothing.
void PlayEffect(const std::string& soundName);

/// Adds a click listener to the button on the component's node. Without a button it writes an error line.
void ListenToButton(engine::Component& view, std::function<void()> listener);

/// What a lookup found, or null after its error line.
template <class T>
T* OrNull(const Result<T*>& found) {
  return Dg::LogIfError(found) ? nullptr : found.ResultValue();
}

/// Gives `found` back, after the error line `missing` if it is null.
template <class T>
T* Required(T* found, std::string_view missing) {
  if (!found) Dg::LogError(missing);
  return found;
}

/// Logs a failure by its kind. A warning counts as success.
template <class T>
bool Tolerated(const Result<T>& result) {
  return !Dg::LogByKind(result) || result.ErrorValue().IsWarningMsg();
}

/// Whether the scene set a component's reference. If not, writes an error line that names the field.
bool IsSet(const void* reference, const engine::Component& view, std::string_view fieldName);

/// Whether the scene left a vector at zero, to be given its default.
inline bool IsZero(Vec3 vector) { return glm::dot(vector, vector) < 9.999999e-11F; }

}  // namespace tessavel
