/*
 * Composes the background music and two short tunes from note texts. Music lays an accompaniment,
 * a verse and an answer into a Stereo, adds reverberation to each side, folds the tail back over
 * the start and levels both sides together. Fanfare and Radio are single sounds that go through
 * Effect. Bars, chords and melodies are aligned by beat counts alone: nothing checks them, so each
 * bar of a text must add up.
 */
#include <array>

#include "sounds/clip.h"
#include "sounds/instruments.h"

namespace tessavel::sounds {
namespace {

/// A bass note and the four notes played over it.
using Harmony = std::string_view;
// Each harmony needs five notes, since Accompany reads the first as the bass and the other four by
// index.
constexpr Harmony FMajor7 = "F2 F3 A3 C4 E4";
constexpr Harmony FAdd9 = "F2 F3 A3 C4 G4";
constexpr Harmony F7 = "F2 F3 A3 C4 Eb4";
constexpr Harmony GMinor7 = "G2 G3 Bb3 D4 F4";
constexpr Harmony AMinor7 = "A2 E3 A3 C4 G4";
constexpr Harmony BFlatMajor7 = "Bb2 F3 A3 D4 F4";
constexpr Harmony BFlatMinor6 = "Bb2 F3 G3 Db4 F4";
constexpr Harmony CMajor = "C3 G3 C4 E4 G4";
constexpr Harmony CSuspended = "C3 G3 Bb3 D4 F4";
constexpr Harmony C7 = "C3 G3 Bb3 C4 E4";
constexpr Harmony DMinor7 = "D3 F3 A3 C4 F4";

// The music is a slow waltz of 32 bars, whose last bar leads back into its first.
constexpr double Beat = 0.75;
// 2.25 s, which makes the 32 bars last 72 s.
constexpr double Bar = 3 * Beat;

// clang-format off
constexpr std::array Harmonies = {
    FMajor7,     AMinor7,     BFlatMajor7, CMajor,      DMinor7, AMinor7,     GMinor7,    CSuspended,
    FMajor7,     AMinor7,     BFlatMajor7, BFlatMinor6, AMinor7, GMinor7,     CSuspended, FAdd9,
    BFlatMajor7, CMajor,      AMinor7,     DMinor7,     GMinor7, CSuspended,  FMajor7,    F7,
    BFlatMajor7, BFlatMinor6, AMinor7,     DMinor7,     GMinor7, BFlatMajor7, CSuspended, C7};
// clang-format on

constexpr std::string_view Verse =
    "A4:2 C5 | E5:2 C5 | D5:1.5 C5:0.5 A4 | G4:3 | F4 A4 D5 | C5:2 A4 | Bb4:1.5 A4:0.5 F4 | G4:3 | "
    "A4:2 C5 | E5:2 G5 | F5:1.5 E5:0.5 D5 | Db5:2 Bb4 | C5:2 A4 | Bb4 A4 F4 | G4:3 | F4:3";
// Starts at bar 16, after the verse, and its 16 bars fill the second half. The closing rest leaves
// the last bar to the accompaniment.
constexpr std::string_view Answer =
    "- F5 D5 | E5:2 G5 | E5:1.5 D5:0.5 C5 | A4:3 | - D5 Bb4 | C5:2 D5 | A4:3 | -:3 | "
    "- F5 A5 | G5:2 F5 | E5:2 C5 | D5:3 | - Bb4 D5 | F5:2 D5 | C5:3 | -:3";

// Both sides receive each sound, even at a gain of 0, so they stay equally long, as a clip
// requires.
struct Stereo {
  Sound left;
  Sound right;

  /// `pan` runs from -1, all left, to 1, all right.
  void Place(double at, double gain, double pan, const Sound& sound) {
    // The two gains sum to twice the given one: a pan of 0.21 gives 0.79 left and 1.21 right.
    Add(left, at, gain * (1 - pan), sound);
    Add(right, at, gain * (1 + pan), sound);
  }
};

void Accompany(Stereo& mix) {
  // A fixed seed, drawn from in a fixed order, so changing the number of voices or draws alters
  // the touch of all later notes.
  Dice touch(3);
  for (std::size_t bar = 0; bar < Harmonies.size(); ++bar) {
    const std::vector<double> pitches = Pitches(Harmonies[bar]);
    const double start = static_cast<double>(bar) * Bar;
    mix.Place(start, 0.42, 0, Bass(pitches[0], Bar - 0.1));
    // Voices normally enter 0.375, 0.75, 1.125 and 1.5 s into the bar, in a rolled bar at 0.8,
    // 0.85, 0.9 and 0.95 s. Up to 0.014 s of delay loosens the timing, and the shortened note
    // length makes them all end with the bar.
    for (int voice = 1; voice <= 4; ++voice) {
      // The chord is spread over the bar in quavers; every fourth bar it is rolled at once, to let the tune breathe.
      const double delay = (bar % 4 == 3 ? Beat + voice * 0.05 : voice * Beat / 2) + touch.Between(0, 0.014);
      const double pan = 0.14 * (voice - 2.5);
      mix.Place(start + delay, touch.Between(0.17, 0.23), pan, FeltPiano(pitches[voice], Bar - delay));
      // The pad takes the first three voices and mirrors the piano at twice the width: voice 1 has
      // the piano at -0.21 and the pad at 0.42.
      if (voice < 4) mix.Place(start, 0.065, -2 * pan, Pad(pitches[voice], Bar));
    }
  }
}

/// Lays what rings on past `seconds` over the beginning, so that the end runs into the start without a seam.
Sound Loop(Sound sound, double seconds) {
  const std::size_t length = SampleCount(seconds);
  // In a loop of 72 s, what sounds at 73 s is added at 1 s. Writes land before `length` and reads
  // after it, so no sample is folded twice.
  for (std::size_t i = length; i < sound.size(); ++i) sound[i % length] += sound[i];
  sound.resize(length);
  return sound;
}

Clip Music() {
  Stereo mix;
  Accompany(mix);
  mix.Place(0, 0.5, 0.08, Melody(FeltPiano, Beat, Verse));
  mix.Place(16 * Bar, 0.3, -0.15, Melody(MusicBox, Beat, Answer));
  mix.Place(16 * Bar, 0.2, 0.15, Melody(FeltPiano, Beat, Answer));
  const auto finish = [](const Sound& channel, int spread) {
    // The reverberation comes before the fold, so that its tail also wraps round to the start. The
    // unlike spreads, 0 and 19, set the two sides apart.
    return Loop(Reverberate(channel, 2.2, 0.7, spread), Harmonies.size() * Bar);
  };
  // Levelled only now, because folding can raise the peaks. Effect would not do here: its trimming
  // and fades would break the loop.
  return Level({"Music", {finish(mix.left, 0), finish(mix.right, 19)}}, -2);
}

Sound Fanfare() {
  constexpr double beat = 0.19;
  constexpr std::string_view tune = "C5 F5 A5 C6:2 A5 | Bb5 A5 Bb5 D6:2 Bb5 | C6 Bb5 A5 G5:2 E5 | F5:8";
  // The tune has three bars of 6 beats and a long last note, so the chords enter at beats 0, 6, 12
  // and 18, under the matching bass notes.
  const Sound mix = Mix({{0, 0.7, Melody(MusicBox, beat, tune)},
                         {0, 0.5, Melody(FeltPiano, beat, tune)},
                         {0, 0.6, Melody(Bass, beat, "F2:6 Bb2:6 C3:6 F2:10")},
                         {0, 0.3, Chord(FeltPiano, 5 * beat, 0.02, "F3 A3 C4")},
                         {6 * beat, 0.3, Chord(FeltPiano, 5 * beat, 0.02, "F3 Bb3 D4")},
                         {12 * beat, 0.3, Chord(FeltPiano, 5 * beat, 0.02, "G3 C4 E4")},
                         {18 * beat, 0.3, Chord(FeltPiano, 10 * beat, 0.04, "F3 A3 C4 F4 A4")},
                         {20 * beat, 0.3, Chord(MusicBox, 0.6, 0.08, "A5 C6 F6 A6")}});
  return Reverberate(mix, 1.4, 0.5);
}

/// A few swinging bars through a small loudspeaker.
Sound Radio() {
  // Beats go in threes, and the pairs of 2 and 1, 0.28 and 0.14 s, make the swing.
  constexpr double beat = 0.14;
  const Sound band =
      Mix({{0, 1, Melody(FeltPiano, beat, "A4:2 C5 D5:2 C5 F5:3 D5:3 | C5:2 A4 G4:2 A4 C5:6 | D5:2 C5 A4:2 G4 F4:6")},
           {0, 0.8, Melody(Bass, beat, "F3:3 A3:3 Bb3:3 D3:3 | F3:3 D3:3 C3:3 E3:3 | G3:3 C3:3 F3:6")},
           {0, 0.3, Melody(Marimba, beat, "-:3 C4:6 D4:6 C4:6 G4:6 E4:3 A4:3")}});
  const Sound tuning = Swell(LowPass(BandPass(Noise(0.4, 1), {900, 2200}, 2), 3000), 0.05, 0.3);
  // The band enters at 0.3 s, while the tuning noise is still fading. Filtering the whole mix to
  // 330 to 2800 Hz puts both into the same loudspeaker.
  return LowPass(HighPass(Mix({{0, 1.5, tuning}, {0.3, 1, band}}), 330), 2800);
}

}  // namespace

std::vector<Clip> Tunes() { return {Music(), Effect("Fanfare", Fanfare(), 1), Effect("Radio", Radio())}; }

}  // namespace tessavel::sounds
