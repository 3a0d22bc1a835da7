#pragma once

#include <optional>
#include <random>
#include <vector>

#include "engine/assets.h"
#include "engine/component.h"
#include "engine/math.h"

namespace tessavel::engine {

/// A square in world space that faces the camera, as it looks in this frame.
struct Particle {
  Vec3 position{0};
  float size = 0;
  /// Degrees, anticlockwise on the screen.
  float angle = 0;
  Color color;
};

/// Sends particles along its node's up axis, at the node's scale. Hiding the node clears them; showing it again starts
/// a system that was playing afresh.
class ParticleSystem : public Component {
 public:
  void Play();
  bool IsPlaying() const { return playing_; }

  /// Seconds that a new particle lives, and its size in metres.
  float StartLifetimeMultiplier() const { return lifetime_; }
  void SetStartLifetimeMultiplier(float seconds) { lifetime_ = seconds; }
  float StartSizeMultiplier() const { return size_; }
  void SetStartSizeMultiplier(float size) { size_ = size; }

  std::vector<Particle> Particles() const;
  /// Without one, a particle is a soft round dot.
  const Sprite& GetSprite() const { return sprite_; }
  /// Glowing particles add their light to what is behind them.
  bool Glows() const { return glow_; }

 private:
  struct State {
    Particle start;
    Vec3 velocity{0};
    float spin = 0;
    float age = 0;
    float lifetime = 0;
  };

  void OnCreate() override;
  void OnFrame() override;
  void OnDisable() override;
  void Rewind();
  void Emit(float age);
  /// From -1 to 1.
  float Random();

  bool autoplay_ = true;
  float rate_ = 20;
  int burst_ = 0;
  float duration_ = 0;
  float lifetime_ = 1;
  float size_ = 0.02f;
  float growth_ = 1;
  float speed_ = 0.5f;
  float spread_ = 10;
  float gravity_ = 0;
  float spin_ = 0;
  float variety_ = 0.25f;
  Vec3 area_{0};
  std::vector<Color> colors_;
  std::optional<Color> end_color_;
  Sprite sprite_;
  bool glow_ = false;

  bool playing_ = false;
  float elapsed_ = 0;
  float owed_ = 0;  // the part of a particle that the rate has not yet made whole
  std::vector<State> alive_;
  std::minstd_rand random_;

  SCENE_MEMBERS(ParticleSystem, Component, autoplay_, rate_, burst_, duration_, lifetime_, size_, growth_, speed_,
                spread_, gravity_, spin_, variety_, area_, colors_, end_color_, sprite_, glow_, Play)
};

}  // namespace tessavel::engine
