/*
 * Plays clips through SDL's file-writing driver and judges the mixer by the samples in that file,
 * by IsPlaying and by the log. Sounds are addressed by a number, and a new Play on a number
 * replaces what played there. Time passes only by waiting, so Eventually polls and calls Update
 * until a condition holds.
 */
#include "platform/mixer.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <cstring>
#include <thread>

#include "engine/log.h"
#include "playtest/session.h"
#include "store/disk.h"

namespace tessavel::platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

engine::AudioClip Clip(const std::string& name) { return {{name, "sounds/" + name + ".wav"}}; }

/// The loudest of the 16-bit samples in `bytes`.
int Peak(const std::string& bytes) {
  // Halving drops an odd last byte, since the file may be read while it is still being written.
  std::vector<std::int16_t> samples(bytes.size() / 2);
  std::memcpy(samples.data(), bytes.data(), 2 * samples.size());
  int peak = 0;
  for (const int sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

/// SDL's "disk" driver plays into a file, here many times faster than life.
class Mixing : public testing::Test {
 protected:
  Mixing() {
    // The member mixer_ is built before this body runs, so these settings count only because the
    // mixer opens its device later than in its constructor.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", output_.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "1", 1);
  }

  bool Eventually(const std::function<bool()>& condition) {
    // Gives up after 6000 rounds of 10 ms, about a minute, and then reports the condition as it
    // stands.
    for (int i = 0; i < 6000 && !condition(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      mixer_->Update();
    }
    return condition();
  }

  playtest::TemporaryFolder folder_;
  const std::string output_ = folder_.Path() / "output.raw";
  engine::LogCapture log_;
  // Declared last and so destroyed first, while the folder that holds its output still exists.
  std::optional<Mixer> mixer_{TESSAVEL_BUILD_FOLDER};
};

TEST_F(Mixing, AnEffectPlaysOnceAtItsVolume) {
  mixer_->Play(1, Clip("GetItem"), 0.25f, false);
  ASSERT_TRUE(Eventually([&] { return !mixer_->IsPlaying(1); }));
  // The mixer ends before the file is read, so that the peak is that of the finished output.
  mixer_.reset();
  constexpr std::size_t kHeader = 44;
  // The WAV header is skipped because its bytes would count as samples. A clip that peaks at 8000
  // must come out between 1998 and 2002.
  EXPECT_NEAR(Peak(disk::Read(output_)),
              Peak(disk::Read(TESSAVEL_BUILD_FOLDER "/sounds/GetItem.wav").substr(kHeader)) / 4, 2);
}

TEST_F(Mixing, RestartedMusicTakesItsNewVolumeAndOutlastsEffects) {
  mixer_->Play(1, Clip("Music"), 0, true);
  mixer_->Play(2, Clip("Water"), 0, true);
  // Takes over number 2 from a looping clip. Had the loop gone on, the wait below would never see
  // number 2 fall silent.
  mixer_->Play(2, Clip("Mute"), 1, false);
  ASSERT_TRUE(Eventually([&] { return !mixer_->IsPlaying(2); }));
  EXPECT_EQ(Peak(disk::Read(output_)), 0);

  mixer_->Play(1, Clip("Music"), 1, true);
  EXPECT_TRUE(Eventually([&] { return Peak(disk::Read(output_)) > 3000; }));
  EXPECT_TRUE(mixer_->IsPlaying(1));
  mixer_->Stop(1);
  EXPECT_FALSE(mixer_->IsPlaying(1));
}

TEST_F(Mixing, AnUnreadableClipIsLoggedOnce) {
  for (int i = 0; i < 2; ++i) mixer_->Play(1, Clip("Nothing"), 1, false);
  EXPECT_FALSE(mixer_->IsPlaying(1));
  EXPECT_THAT(log_.Errors(), ElementsAre(HasSubstr("Nothing.wav")));
}

TEST_F(Mixing, WithNoDeviceItIsSilentAndSaysSoOnce) {
  // No driver has this name, so opening the device fails, and the calls that follow must still be
  // harmless.
  setenv("SDL_AUDIODRIVER", "none", 1);
  mixer_->Play(1, Clip("Music"), 1, true);
  mixer_->Play(2, Clip("Tap"), 1, false);
  mixer_->Stop(2);
  mixer_->Update();
  EXPECT_FALSE(mixer_->IsPlaying(1));
  EXPECT_THAT(log_.Infos(), ElementsAre(HasSubstr("silence")));
  EXPECT_THAT(log_.Errors(), ElementsAre());
}

}  // namespace
}  // namespace tessavel::platform
