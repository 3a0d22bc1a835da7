// Listens, as far as arithmetic can, to the files that the generator wrote.

#include <SDL.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <numeric>

namespace {

using Samples = std::vector<double>;

// Samples lie from -1 up to just below 1, in one list per channel.
struct Recording {
  int rate = 0;
  std::vector<Samples> channels;
};

// Throws when SDL cannot load the file. Another sample format only fails the expectation, and the
// reading goes on.
Recording Read(const std::filesystem::path& path) {
  SDL_AudioSpec format;
  Uint8* bytes = nullptr;
  Uint32 size = 0;
  if (!SDL_LoadWAV(path.c_str(), &format, &bytes, &size)) throw std::runtime_error(SDL_GetError());
  EXPECT_EQ(format.format, AUDIO_S16LSB);
  Recording recording{format.freq, std::vector<Samples>(format.channels)};
  // The size counts bytes, two to a sample, and the channels take turns: in stereo, sample 5 goes
  // to channel 1. The cast restores the sign, so the bytes 00 80 become -32768, or -1.0.
  for (Uint32 i = 0; i < size / 2; ++i) {
    recording.channels[i % format.channels].push_back(static_cast<Sint16>(bytes[2 * i] | bytes[2 * i + 1] << 8) /
                                                      32768.0);
  }
  SDL_FreeWAV(bytes);
  return recording;
}

std::map<std::string, Recording> ReadAll() {
  std::map<std::string, Recording> clips;
  for (const auto& file : std::filesystem::directory_iterator(TESSAVEL_SOUNDS)) clips[file.path().stem()] = Read(file);
  return clips;
}

double Peak(const Samples& samples) {
  double peak = 0;
  for (const double sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

/// About the height of the largest jump. Taking differences over and over removes all that is smooth.
double Jump(Samples samples) {
  constexpr int passes = 10;
  // The first difference turns a step of height 1 into a lone 1; the nine after it spread that
  // into the binomials of 9, of which the largest is 126.
  constexpr double gainForAJump = 126;
  for (int i = 0; i < passes; ++i) {
    std::adjacent_difference(samples.begin(), samples.end(), samples.begin());
    // adjacent_difference leaves the first element as it was, which is no difference, so it must
    // go. Ten passes therefore need at least ten samples.
    samples.erase(samples.begin());
  }
  return Peak(samples) / gainForAJump;
}

/// The level of each tenth of a second, in decibels below full scale.
Samples Levels(const Recording& clip) {
  const Samples& samples = clip.channels[0];
  const std::size_t window = clip.rate / 10;
  // Rounded up, so a remainder gets a window too: 10000 samples at 44100 Hz make three windows of
  // 4410.
  Samples levels((samples.size() + window - 1) / window);
  for (std::size_t i = 0; i < samples.size(); ++i) levels[i / window] += samples[i] * samples[i];
  // A mean square of 0.01 gives -20 dB. The tiny addend keeps silence finite, at -120 dB. A short
  // last window is still divided by the full length, and so reads low.
  for (double& level : levels) level = 10 * std::log10(level / static_cast<double>(window) + 1e-12);
  return levels;
}

constexpr double AudibleJump = 0.004;

TEST(Clips, HoldEveryNameThatTheCodePlays) {
  for (const std::string name : {"DoorOpen", "DoorClose", "ForceClose", "DoorRoomOpen", "DoorRoomClose", "DrawerOpen",
                                 "DrawerClose", "GetItem", "ItemCombine", "ChessPiecePut", "Mute"}) {
    EXPECT_TRUE(std::filesystem::exists(TESSAVEL_SOUNDS "/" + name + ".wav")) << name;
  }
}

TEST(Clips, NeitherClipNorClick) {
  for (auto& [name, clip] : ReadAll()) {
    for (Samples& samples : clip.channels) {
      EXPECT_LT(Peak(samples), 0.85) << name;
      // What is heard before and after counts: silence for an effect, its own start for the music.
      const Samples around = name == "Music" ? Samples(samples.begin(), samples.begin() + 32) : Samples(32);
      if (name != "Music") samples.insert(samples.begin(), around.begin(), around.end());
      samples.insert(samples.end(), around.begin(), around.end());
      EXPECT_LT(Jump(samples), AudibleJump) << name;
    }
  }
}

TEST(Clips, AreAboutEquallyLoudAndMuteIsSilent) {
  for (const auto& [name, clip] : ReadAll()) {
    if (name == "Mute") {
      EXPECT_EQ(Peak(clip.channels[0]), 0);
    } else {
      // The loudest tenth of a second decides, and may lie from -23.5 to -15.5 dB.
      EXPECT_NEAR(std::ranges::max(Levels(clip)), -19.5, 4) << name;
    }
  }
}

TEST(Clips, MusicIsALongQuietLoopWithNoGap) {
  const Samples levels = Levels(Read(TESSAVEL_SOUNDS "/Music.wav"));
  // More than 600 tenths of a second is over a minute.
  EXPECT_GT(levels.size(), 600u);
  EXPECT_LT(std::ranges::max(levels), -19);
  EXPECT_GT(std::ranges::min(levels), -42);
}

}  // namespace
