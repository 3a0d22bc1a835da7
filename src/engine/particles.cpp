/*
 * Emits particles and computes how they look. Each keeps its state at birth and an age; OnFrame
 * only advances the ages, emits new particles and drops expired ones, while Particles() works out
 * position, size and colour directly from the age. The result therefore does not depend on how the
 * time was cut into frames.
 */
#include "engine/particles.h"

#include <algorithm>

#include "engine/engine.h"

namespace tessavel::engine {
namespace {

constexpr std::size_t kMostParticles = 2000;
/// The shares of its life over which a particle fades in and out.
constexpr float kFadeIn = 0.05f;
constexpr float kFadeOut = 0.3f;

Color Mix(Color from, Color to, float rate) {
  return {std::lerp(from.r, to.r, rate), std::lerp(from.g, to.g, rate), std::lerp(from.b, to.b, rate),
          std::lerp(from.a, to.a, rate)};
}

}  // namespace

void ParticleSystem::Play() {
  playing_ = true;
  Rewind();
}

std::vector<Particle> ParticleSystem::Particles() const {
  std::vector<Particle> particles;
  for (const State& state : alive_) {
    const float life = state.age / state.lifetime;
    Particle& particle = particles.emplace_back(state.start);
    // Constant acceleration from the starting velocity: with gravity 10, a particle aged 2 has
    // fallen 10 * 2 / 2 * 2 = 20.
    particle.position += (state.velocity - kUp * (gravity_ * state.age / 2)) * state.age;
    particle.size *= std::lerp(1.0f, growth_, life);
    particle.angle += state.spin * state.age;
    if (end_color_) particle.color = Mix(particle.color, *end_color_, life);
    // Opacity is at half when 2.5% of the life has passed, and again at 85%.
    particle.color.a *= std::min({1.0f, life / kFadeIn, (1 - life) / kFadeOut});
  }
  return particles;
}

void ParticleSystem::OnCreate() {
  // The same name gives the same random sequence in each run.
  std::seed_seq seed(Name().begin(), Name().end());
  random_.seed(seed);
  if (autoplay_) Play();
}

void ParticleSystem::OnFrame() {
  const float step = GetScene().GetEngine().DeltaTime();
  // Asked for before the removal below, so that the frame in which the last particle vanishes is
  // drawn too.
  if (!alive_.empty()) Redraw();
  for (State& state : alive_) state.age += step;

  if (playing_) {
    // The burst belongs to the start, while elapsed_ is still 0.
    for (int i = 0; elapsed_ == 0 && i < burst_; ++i) Emit(step);
    // At rate 20, a step of 0.125 owes 2.5 particles: two are born, aged 0.075 and 0.025, and 0.5
    // carries over. The cap limits the backlog after a long frame.
    if (duration_ <= 0 || elapsed_ < duration_) owed_ = std::min(owed_ + rate_ * step, float{kMostParticles});
    // Each has the age it would have if born between the frames, so that a stream shows no clumps.
    while (owed_ >= 1) Emit(--owed_ / rate_);
    elapsed_ += step;
  }
  std::erase_if(alive_, [](const State& state) { return state.age >= state.lifetime; });
  if (!alive_.empty()) Redraw();
}

void ParticleSystem::OnDisable() {
  // playing_ stays as it is, so a system that was playing starts over when shown again.
  alive_.clear();
  Rewind();
}

void ParticleSystem::Rewind() { elapsed_ = owed_ = 0; }

void ParticleSystem::Emit(float age) {
  if (alive_.size() >= kMostParticles) return;
  const Node& node = GetNode();
  const float scale = std::abs(node.WorldScale().x);
  const auto varied = [this](float value) { return value * (1 + variety_ * Random()); };

  const Vec3 offset = area_ * 0.5f * Vec3{Random(), Random(), Random()};
  // The square root spreads directions evenly over the cone instead of crowding them round its
  // axis.
  const float tilt = spread_ * std::sqrt(std::abs(Random()));
  const Vec3 direction = node.Rotation() * FromEuler({tilt, 180 * Random(), 0}) * kUp;

  State& state = alive_.emplace_back();
  // Stored in world space, so particles already in flight do not follow the node.
  state.start.position = Vec3(node.WorldMatrix() * glm::vec4(offset, 1));
  state.start.size = varied(size_ * scale);
  state.start.angle = spin_ == 0 ? 0 : 180 * Random();
  state.start.color = colors_.empty() ? Color{} : colors_[random_() % colors_.size()];
  state.velocity = direction * varied(speed_ * scale);
  state.spin = spin_ * Random();
  state.lifetime = varied(lifetime_);
  state.age = age;
}

// Starting with 2.0 makes the division a floating-point one.
float ParticleSystem::Random() { return static_cast<float>(2.0 * random_() / random_.max() - 1); }

}  // namespace tessavel::engine
