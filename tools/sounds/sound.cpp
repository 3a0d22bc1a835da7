/*
 * Generates and shapes raw samples. Strike, Tone and Noise create sounds. The filters, Swell,
 * Flutter and Reverberate take a sound by value and return it changed, so calls can be nested, and
 * Add and Mix combine the results. A Sweep is spread over the whole length of the sound it is
 * applied to, so padding or cutting beforehand changes its pace.
 */
#include "sounds/sound.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

namespace tessavel::sounds {
namespace {

constexpr double Turn = 2 * std::numbers::pi;

/// Partials above this would only sound sharp.
constexpr double HighestPartial = 6500;

/// Rises from 0 to 1 with no corner at either end.
double Ease(double x) { return x >= 1 ? 1 : (1 - std::cos(x * std::numbers::pi)) / 2; }

/// The sweep's angle per sample, at sample `index` of `count`.
double StepAt(Sweep sweep, std::size_t index, std::size_t count) {
  // Equal steps in time give equal ratios: 400 to 1600 Hz passes 800 Hz halfway.
  const double progress = static_cast<double>(index) / static_cast<double>(count);
  return Turn / SampleRate *
         (sweep.from == sweep.to ? sweep.from : sweep.from * std::pow(sweep.to / sweep.from, progress));
}

/// A state-variable filter, whose three outputs are mixed by the given weights.
Sound Filter(Sound sound, Sweep frequency, double sharpness, double low, double band, double high) {
  // These two carry the filter's state from sample to sample.
  double first = 0;
  double second = 0;
  for (std::size_t i = 0; i < sound.size(); ++i) {
    // The tangent makes the filter's corner land on the requested frequency; at 8000 Hz g is
    // tan(pi / 4) = 1. It is worked out for each sample because the frequency may sweep, and it
    // must stay below half the sample rate, where the tangent has its pole.
    const double g = std::tan(StepAt(frequency, i, sound.size()) / 2);
    const double highs = (sound[i] - (1 / sharpness + g) * first - second) / (1 + g / sharpness + g * g);
    const double mids = g * highs + first;
    const double lows = g * mids + second;
    first = g * highs + mids;
    second = g * mids + lows;
    // Dividing the band by the sharpness keeps the gain at the centre at 1, however narrow the
    // band.
    sound[i] = static_cast<float>(low * lows + band * mids / sharpness + high * highs);
  }
  return sound;
}

/// Adds a train of echoes, each duller than the last, to `echo`.
void AddEchoes(Sound& echo, const Sound& sound, std::size_t delay, double decay) {
  // Chosen so that the rounds within `decay` seconds multiply to a thousandth. A delay of 800
  // samples and a decay of 0.4 s make 16 rounds of about 0.65 each.
  const auto feedback = static_cast<float>(std::pow(1e-3, static_cast<double>(delay) / SampleRate / decay));
  Sound line(delay);
  float dulled = 0;
  for (std::size_t i = 0; i < sound.size(); ++i) {
    float& slot = line[i % delay];
    // This smoothing sits inside the loop, so each round loses more treble. The slot is read
    // before it is overwritten below.
    dulled += 0.55f * (slot - dulled);
    echo[i] += dulled;
    slot = sound[i] + feedback * dulled;
  }
}

/// Smears a sound in time and leaves its colour alone.
void Diffuse(Sound& sound, std::size_t delay) {
  // An all-pass: a single 1 comes out as -0.6 at once, 0.64 after one delay and 0.384 after two,
  // with the same total energy.
  Sound line(delay);
  for (std::size_t i = 0; i < sound.size(); ++i) {
    float& slot = line[i % delay];
    const float fed = sound[i] + 0.6f * slot;
    sound[i] = slot - 0.6f * fed;
    slot = fed;
  }
}

}  // namespace

// Rounds, so that a tiny floating-point error does not cost a sample. Negative times would wrap to
// a huge count.
std::size_t SampleCount(double seconds) { return static_cast<std::size_t>(std::lround(seconds * SampleRate)); }

Sound Strike(double pitch, std::initializer_list<Mode> modes, double attack) {
  Sound sound;
  for (const Mode& mode : modes) {
    if (pitch * mode.ratio > HighestPartial) continue;
    // After six decays a partial is down to e^-6, about 0.0025, and the swell below takes the rest
    // to zero.
    Sound partial(SampleCount(6 * mode.decay));
    // Multiplying by this number turns the phase by one sample and shrinks it, which replaces a
    // sine and an exponential per sample.
    const auto step = std::polar(std::exp(-1 / (mode.decay * SampleRate)), Turn * pitch * mode.ratio / SampleRate);
    std::complex<double> phase = 1;
    for (float& sample : partial) {
      sample = static_cast<float>(phase.imag());
      phase *= step;
    }
    Add(sound, 0, mode.gain, Swell(std::move(partial), attack, mode.decay));
  }
  return sound;
}

Sound Tone(double seconds, Sweep pitch) {
  Sound sound(SampleCount(seconds));
  double phase = 0;
  for (std::size_t i = 0; i < sound.size(); ++i) {
    sound[i] = static_cast<float>(std::sin(phase));
    // Summing the steps keeps the wave unbroken while its pitch moves.
    phase += StepAt(pitch, i, sound.size());
  }
  return sound;
}

Sound Noise(double seconds, std::uint32_t seed) {
  Dice dice(seed);
  Sound sound(SampleCount(seconds));
  for (float& sample : sound) sample = static_cast<float>(dice.Between(-1, 1));
  return sound;
}

Sound LowPass(Sound sound, Sweep cutoff) { return Filter(std::move(sound), cutoff, 0.707, 1, 0, 0); }
Sound HighPass(Sound sound, Sweep cutoff) { return Filter(std::move(sound), cutoff, 0.707, 0, 0, 1); }
Sound BandPass(Sound sound, Sweep centre, double sharpness) {
  return Filter(std::move(sound), centre, sharpness, 0, 1, 0);
}

// The fades multiply, so in a sound shorter than both together they overlap. Both times must be
// above zero, as they divide.
Sound Swell(Sound sound, double rise, double fall) {
  for (std::size_t i = 0; i < sound.size(); ++i) {
    const double elapsed = static_cast<double>(i) / SampleRate;
    const double left = static_cast<double>(sound.size() - 1 - i) / SampleRate;
    sound[i] *= static_cast<float>(Ease(elapsed / rise) * Ease(left / fall));
  }
  return sound;
}

Sound Flutter(Sound sound, Sweep rate, double depth) {
  const Sound wave = Tone(static_cast<double>(sound.size()) / SampleRate, rate);
  // The level moves between 1 and 1 - depth, so fluttering never makes a sound louder.
  for (std::size_t i = 0; i < sound.size(); ++i) sound[i] *= static_cast<float>(1 - depth * (1 + wave[i]) / 2);
  return sound;
}

Sound Reverberate(Sound sound, double decay, double wet, int spread) {
  // Makes room for the tail before any echo is computed.
  sound.resize(sound.size() + SampleCount(decay));
  Sound echo(sound.size());
  // The delays are primes, so without a spread their echoes seldom coincide.
  for (const int delay : {773, 887, 971, 1063, 1153, 1249, 1361, 1459}) AddEchoes(echo, sound, delay + spread, decay);
  for (const int delay : {397, 307, 233, 149}) Diffuse(echo, delay + spread);
  Add(sound, 0, wet / 8, echo);
  return sound;
}

void Add(Sound& mix, double at, double gain, const Sound& part) {
  const std::size_t start = SampleCount(at);
  mix.resize(std::max(mix.size(), start + part.size()));
  for (std::size_t i = 0; i < part.size(); ++i) mix[start + i] += static_cast<float>(gain) * part[i];
}

Sound Mix(std::initializer_list<Layer> layers) {
  Sound mix;
  for (const Layer& layer : layers) Add(mix, layer.at, layer.gain, layer.sound);
  return mix;
}

}  // namespace tessavel::sounds
