/*
 * Brings finished sounds to an even loudness and stores them as WAV files. Effect gives a single
 * sound its room, trims it and hands it to Level as a one-channel clip. WriteWav comes last and
 * neither scales nor clamps, so it relies on samples within -1 to 1.
 */
#include "sounds/clip.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

namespace tessavel::sounds {
namespace {

constexpr double CommonLoudness = 0.13;
constexpr double HighestPeak = 0.8;

double Peak(const Sound& sound) {
  float peak = 0;
  for (const float sample : sound) peak = std::max(peak, std::abs(sample));
  return peak;
}

/// The level of the loudest tenth of a second, the lows counting for less, as they do to the ear.
double Loudness(const Sound& sound) {
  const Sound heard = HighPass(sound, 120);
  const std::size_t window = SampleCount(0.1);
  double energy = 0;
  double most = 0;
  for (std::size_t i = 0; i < heard.size(); ++i) {
    energy += heard[i] * heard[i] - (i < window ? 0 : heard[i - window] * heard[i - window]);
    most = std::max(most, energy);
  }
  // Divides by the whole window even if the sound is shorter, so a brief click counts as quiet:
  // 800 samples at 0.4 give sqrt(800 * 0.16 / 3200) = 0.2.
  return std::sqrt(most / static_cast<double>(window));
}

// Lowest byte first: 300 in two bytes becomes 44, 1. A negative sample cast to size_t keeps its
// two's complement there.
void Append(std::string& bytes, std::size_t value, int width) {
  for (int i = 0; i < width; ++i) bytes.push_back(static_cast<char>(value >> (8 * i)));
}

}  // namespace

Clip Level(Clip clip, double decibels) {
  double loudness = 0;
  double peak = 0;
  for (const Sound& channel : clip.channels) {
    loudness = std::max(loudness, Loudness(channel));
    peak = std::max(peak, Peak(channel));
  }
  // One gain for all channels keeps their balance. Loudness 0.26 at 0 decibels gives 0.5, unless a
  // peak above 1.6 makes the second figure smaller. The clip must not be silent, since both
  // figures divide by its level.
  const double gain = std::min(CommonLoudness * std::pow(10, decibels / 20) / loudness, HighestPeak / peak);
  for (Sound& channel : clip.channels) {
    for (float& sample : channel) sample *= static_cast<float>(gain);
  }
  return clip;
}

Clip Effect(std::string name, Sound sound, double decibels) {
  sound = HighPass(Reverberate(std::move(sound), 0.4, 0.3), 45);
  // Trimming comes before Swell, so that the closing fade falls on audible sound.
  const double inaudible = Peak(sound) / 1000;
  while (std::abs(sound.back()) < inaudible) sound.pop_back();
  return Level({std::move(name), {Swell(std::move(sound), 0.001, 0.03)}}, decibels);
}

void WriteWav(const Clip& clip, const std::filesystem::path& folder) {
  const std::size_t frames = clip.channels.front().size();
  const std::size_t frameSize = 2 * clip.channels.size();

  std::string bytes = "RIFF";
  // 36 is the rest of the header after this field: 1600 mono frames make 3200 bytes of data and
  // 3236 here.
  Append(bytes, 36 + frames * frameSize, 4);
  bytes += "WAVEfmt ";
  Append(bytes, 16, 4);  // the size of this block
  Append(bytes, 1, 2);   // PCM
  Append(bytes, clip.channels.size(), 2);
  Append(bytes, SampleRate, 4);
  Append(bytes, SampleRate * frameSize, 4);
  Append(bytes, frameSize, 2);
  Append(bytes, 16, 2);  // bits in a sample
  bytes += "data";
  Append(bytes, frames * frameSize, 4);
  for (std::size_t i = 0; i < frames; ++i) {
    for (const Sound& channel : clip.channels)
      Append(bytes, static_cast<std::size_t>(std::lround(channel[i] * 32767)), 2);
  }

  const std::filesystem::path path = folder / (clip.name + ".wav");
  std::ofstream file(path, std::ios::binary);
  // Flushing before the test brings out errors that would otherwise stay hidden in the buffer.
  if (!(file << bytes << std::flush)) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace tessavel::sounds
