#pragma once

#include "engine/particles.h"
#include "stage/engine_types.h"

namespace tessavel::inline StageLib::inline Components {

/// Plays an effect, made from a template, under its node when it starts.
class ParticleCtrl : public engine::Component {
 private:
  void OnCreate() override;
  void OnStart() override;

  engine::Template particleTemplate;
  Vec3 localPosition{0};
  float startLifeTimeMultiplierCoeff = 1;
  float startSizeMultiplierCoeff = 1;
  engine::ParticleSystem* particle = nullptr;

  SCENE_MEMBERS(ParticleCtrl, Component, particleTemplate, localPosition, startLifeTimeMultiplierCoeff,
                startSizeMultiplierCoeff)
};

}  // namespace tessavel::inline StageLib::inline Components
