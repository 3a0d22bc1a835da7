/*
 * Makes an instance of the template below the component's node, places it, scales its lifetime and
 * size, and plays it.
 */
#include "stage/particle_ctrl.h"

#include "stage/log.h"
#include "stage/scene_node.h"

namespace tessavel::inline StageLib::inline Components {

namespace {

Node& Instantiate(const engine::Template& source, Node& parent) {
  try {
    return engine::Current().Instantiate(source, parent);
  } catch (const engine::SceneError& error) {
    // Logged here because the exception thrown next does not carry the engine's message.
    Dg::LogError(error.what());
    throw std::invalid_argument("Instantiate: particleObject");
  }
}

}  // namespace

void ParticleCtrl::OnCreate() {
  if (!particleTemplate) throw std::invalid_argument("particleTemplate");
}

void ParticleCtrl::OnStart() {
  Node& instance = Instantiate(particleTemplate, GetNode());
  instance.SetLocalPosition(localPosition);
  instance.SetLocalRotation(engine::kNoRotation);

  const auto system = SceneNodeMd::GetComponent<engine::ParticleSystem>(instance);
  // Without a particle system the placed instance stays in the scene, but nothing plays.
  if (Dg::LogIfError(system)) return;
  particle = system.ResultValue();
  // The coefficient scales the template's own value: 2 with a coefficient of 1.5 gives 3.
  particle->SetStartLifetimeMultiplier(particle->StartLifetimeMultiplier() * startLifeTimeMultiplierCoeff);
  particle->SetStartSizeMultiplier(particle->StartSizeMultiplier() * startSizeMultiplierCoeff);
  particle->Play();
}

}  // namespace tessavel::inline StageLib::inline Components
