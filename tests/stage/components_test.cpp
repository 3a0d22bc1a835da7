/*
 * Loads small YAML scenes and checks how audio, swipe, camera and particle components act on the
 * engine and on the world outside it. Whatever a scene depends on, such as clips, stored
 * preferences, the kind of pointer or the screen size, is put in place before the scene opens. The
 * tests then move sliders, drag a pointer or call a manager by node name. They read the result
 * from the sound history, the preferences, the poses of nodes and the captured errors.
 */
#include "engine/particles.h"
#include "stage/audio.h"
#include "stage/camera_ui.h"
#include "support/stage_fixture.h"

namespace tessavel::test {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;

class Audio : public StageFixture {
 protected:
  // The text of mute is pasted into the YAML, so it must be a YAML boolean. The player has two
  // sources, 0 and 1. Astray points at the node Music, which holds a slider but nothing
  // changeable, and so provokes an error.
  void LoadPlayer(const std::string& mute) {
    AddClips({"Music", "Tap", "Door"});
    Load(R"(
      - name: AudioPlayer
        AudioSource: [{}, {}]
        AudioPlayer: {audioClips: [Music, Tap, Door], bgmName: Music, sfxName: Tap, mute: )" +
         mute + R"(}
      - {name: Music, Slider: {}, SliderCtrl: {changeableSceneNodeName: AudioPlayer, changeableValueName: BGM}}
      - {name: Effects, Slider: {}, SliderCtrl: {changeableSceneNodeName: AudioPlayer, changeableValueName: SFX}}
      - {name: Astray, Slider: {}, SliderCtrl: {changeableSceneNodeName: Music, changeableValueName: SFX}}
    )");
  }

  // Matches a started sound whatever its first field holds. The volume is compared exactly, which
  // suits values such as 0.25 and 0.75 that a float holds without rounding.
  static auto Played(const std::string& clip, float volume, bool loop) {
    return FieldsAre(testing::_, clip, volume, loop);
  }
};

TEST_F(Audio, PlaysAtTheVolumesThatTheSlidersStore) {
  outside.preferences.Set("BGM", 0.25F);
  LoadPlayer("false");
  EXPECT_EQ(Get<engine::Slider>("Music").Value(), 0.25F);
  // Nothing is stored under SFX, so the slider falls back to one half.
  EXPECT_EQ(Get<engine::Slider>("Effects").Value(), 0.5F);

  Get<engine::Slider>("Effects").SetValue(0.75F);
  EXPECT_TRUE(AudioManager::PlaySound("AudioPlayer", "Door", 1));
  // A clip that the player lacks still counts as handled: the call gives true, yet no sound starts
  // and Door stays the playing clip.
  EXPECT_TRUE(AudioManager::PlaySound("AudioPlayer", "Unknown", 1));
  EXPECT_EQ(AudioManager::GetPlayingClipName("AudioPlayer"), "Door");
  Get<engine::Slider>("Music").SetValue(1);

  // Moving the effects slider plays Tap as a sample at the new volume, while moving the music
  // slider starts Music again at its own.
  EXPECT_THAT(outside.sound.history, ElementsAre(Played("Music", 0.25F, true), Played("Tap", 0.75F, false),
                                                 Played("Door", 0.75F, false), Played("Music", 1, true)));
  // Four starts leave two sounds playing, as many as the player has sources.
  EXPECT_EQ(outside.sound.playing.size(), 2U);
  EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(Audio, AMutedOrMissingPlayerPlaysAndStoresNothing) {
  LoadPlayer("true");
  Get<engine::Slider>("Effects").SetValue(1);
  Get<engine::Slider>("Astray").SetValue(1);
  // True means that the player was found, not that anything was heard.
  EXPECT_TRUE(AudioManager::PlaySound("AudioPlayer", "Door", 1));
  EXPECT_FALSE(AudioManager::PlaySound("Nobody", "Door", 1));
  EXPECT_EQ(Get<AudioPlayer>("AudioPlayer").Play(2, "Door", 1, true).ErrorValue(), "sources[2] is not found!");

  EXPECT_TRUE(outside.sound.history.empty());
  EXPECT_TRUE(outside.preferences.values.empty());
  // The bad source index is missing here because Play hands its error back to the caller instead
  // of logging it.
  EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("Music has no component: IChangeable"),
                                        "Error: SceneNodeMd.FindObjectOfType: SceneNode not found: Nobody"));
}

class Swipe : public StageFixture, public testing::WithParamInterface<engine::PointerKind> {};

TEST_P(Swipe, YawsAndPitchesTheObjectUnderThePointer) {
  pointer = GetParam();
  if (pointer == engine::PointerKind::Touch) outside.device.type = engine::DeviceType::Handheld;
  // At this coefficient a pixel of the mouse is a degree, as it is for a finger.
  Load(R"(
    - {name: CameraUI_01, Camera: {}, CameraUI: {}}
    - children:
        - children:
            - children:
                - name: Pitch
                  pos: [0, 0, 3]
                  SwipeCtrl: {virtualAxisCoeff: 0.33333333}
                  children: [{name: Yaw, children: [{BoxCollider: {size: 1}}]}]
  )");
  // Twenty pixels to the right turn Yaw by -20 degrees, which reads as 340.
  Drag({360, 640}, {380, 640});
  EXPECT_TRUE(Near(Get("Yaw").EulerAngles(), {0, 340, 0}, 0.01F));
  Drag({360, 680}, {360, 590}, 10);  // nine degrees a frame, up to the limit of 60
  // Six steps of nine make 54. The seventh would reach 63, past the limit, and is dropped whole
  // rather than cut to 60.
  EXPECT_TRUE(Near(Get("Pitch").EulerAngles(), {54, 0, 0}, 0.01F));

  // This drag begins in the corner, away from the box, so the pitch stays.
  Drag({10, 10}, {10, 60});
  EXPECT_TRUE(Near(Get("Pitch").EulerAngles(), {54, 0, 0}, 0.01F));
}

INSTANTIATE_TEST_SUITE_P(, Swipe, testing::Values(engine::PointerKind::Mouse, engine::PointerKind::Touch));

using Adapters = StageFixture;

TEST_F(Adapters, TheUiCameraFitsTheScreenAndSeesOnlyTheUpperLayers) {
  AddScene("Test", "[{name: Eye, Camera: {fov: 60}, AudioListener: {}, CameraUI: {}}, {CameraUI: {}}]");
  Boot().SetScreenSize(1536, 2048);
  GetEngine().OpenScene("Test");
  // The width in view is kept from a 720 by 1280 design: tan 30° × 0.5625 / 0.75 = 0.433, whose
  // arctangent is 23.41°, doubled 46.83°.
  EXPECT_NEAR(Get<engine::Camera>("Eye").FieldOfView(), 46.83, 0.01);
  // Layers 0 to 4 are masked out; UI, which is layer 5, is the lowest one seen.
  EXPECT_EQ(Get<engine::Camera>("Eye").CullingMask(), ~0b11111U);
  EXPECT_FALSE(Get<engine::AudioListener>("Eye").Enabled());
  EXPECT_THAT(log.Errors(), ElementsAre("UI Camera not found"));
}

TEST_F(Adapters, AParticleEffectPlaysScaledUnderItsNode) {
  AddFile("steam.yaml", "{name: Steam, ParticleSystem: {autoplay: false, lifetime: 2, size: 0.5}}");
  Load(R"(
    - name: Kettle
      pos: [1, 0, 0]
      ParticleCtrl: {particleTemplate: steam, localPosition: [0, 1, 0], startLifeTimeMultiplierCoeff: 2,
                     startSizeMultiplierCoeff: 3}
  )");
  const auto& steam = Get<engine::ParticleSystem>("Steam");
  EXPECT_TRUE(steam.IsPlaying());
  // The template's own values are multiplied: lifetime 2 × 2 and size 0.5 × 3. The template has
  // autoplay off, so it was ParticleCtrl that set it playing.
  EXPECT_EQ(steam.StartLifetimeMultiplier(), 4);
  EXPECT_EQ(steam.StartSizeMultiplier(), 1.5F);
  EXPECT_TRUE(Near(Get("Steam").Position(), {1, 1, 0}));
}

}  // namespace
}  // namespace tessavel::test
