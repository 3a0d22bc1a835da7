/*
 * Holds the component types that can be looked up by name, starting with the engine's own. A name
 * can be taken only once.
 */
#include "engine/registry.h"

#include <stdexcept>

#include "engine/audio.h"
#include "engine/camera.h"
#include "engine/light.h"
#include "engine/particles.h"
#include "engine/physics.h"
#include "engine/widgets.h"

namespace tessavel::engine {

ComponentRegistry::ComponentRegistry() {
  Add<Camera>().Add<Light>().Add<ParticleSystem>();
  Add<BoxCollider>().Add<RigidBody>();
  Add<AudioSource>().Add<AudioListener>();
  Add<Canvas>().Add<Rect>().Add<Image>().Add<Label>().Add<Button>().Add<Slider>();
}

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
  const auto found = types_.find(name);
  return found == types_.end() ? nullptr : &found->second;
}

ComponentRegistry& ComponentRegistry::Insert(ComponentType type) {
  // The name is copied first, because `type` is moved from in the call that may fail, and the
  // message still needs it.
  const std::string name = type.name;
  if (!types_.emplace(name, std::move(type)).second) throw std::logic_error("Two components are named " + name);
  return *this;
}

}  // namespace tessavel::engine
