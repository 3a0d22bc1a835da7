#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

/// The pieces that every clip is made of. Times are in seconds, frequencies in hertz.
namespace tessavel::sounds {

inline constexpr int SampleRate = 32000;

/// One channel of samples, 1 being full scale.
using Sound = std::vector<float>;

std::size_t SampleCount(double seconds);

/// A value that moves evenly, as the ear hears it, from one frequency to another over the length of a sound.
struct Sweep {
  Sweep(double constant) : from(constant), to(constant) {}
  Sweep(double from, double to) : from(from), to(to) {}
  double from;
  double to;
};

/// One way in which a struck body rings.
struct Mode {
  double ratio;  ///< to the body's pitch
  double gain;
  double decay;  ///< the time in which it falls to 1/e
};

/// A struck body, ringing until it is inaudible. The longer the `attack`, the softer the mallet.
Sound Strike(double pitch, std::initializer_list<Mode> modes, double attack);
Sound Tone(double seconds, Sweep pitch);
/// White noise; the same on every machine for one seed.
Sound Noise(double seconds, std::uint32_t seed);

Sound LowPass(Sound sound, Sweep cutoff);
Sound HighPass(Sound sound, Sweep cutoff);
Sound BandPass(Sound sound, Sweep centre, double sharpness);
/// Fades in over `rise` and out over the last `fall`.
Sound Swell(Sound sound, double rise, double fall);
/// Makes the level waver: by `depth` (0 to 1), `rate` times a second.
Sound Flutter(Sound sound, Sweep rate, double depth);
/// Adds the echo of a room in which a sound takes `decay` to die away. Two `spread`s give two unlike channels.
Sound Reverberate(Sound sound, double decay, double wet, int spread = 0);

/// Adds `part` to `mix`, which grows as needed.
void Add(Sound& mix, double at, double gain, const Sound& part);

struct Layer {
  double at;
  double gain;
  Sound sound;
};
Sound Mix(std::initializer_list<Layer> layers);

/// Random numbers that are the same on every machine.
class Dice {
 public:
  explicit Dice(std::uint32_t seed) : state_(seed * 2654435761u + 1) {}
  double Between(double low, double high) {
    state_ = state_ * 6364136223846793005u + 1442695040888963407u;
    return low + (high - low) * static_cast<double>(state_ >> 40) / (1 << 24);
  }

 private:
  std::uint64_t state_;
};

}  // namespace tessavel::sounds
