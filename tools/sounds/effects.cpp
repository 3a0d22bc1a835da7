/*
 * Builds the game's sound effects out of filtered noise, struck partials and short tunes. Small
 * makers such as Knock, Tick and Rush return plain sounds, which Mix layers at given times and
 * gains, and Effect turns the result into a levelled clip. Gains inside a mix matter only relative
 * to each other, because the levelling sets the final strength. Random parts take their seeds from
 * their own arguments, so each run yields the same clips.
 */
#include "sounds/clip.h"
#include "sounds/instruments.h"

namespace tessavel::sounds {
namespace {

/// Noise around one pitch, with the hiss taken off.
Sound Rush(double seconds, Sweep centre, double sharpness = 1) {
  // The seed follows from pitch and length, so layered rushes get unlike noise without naming
  // seeds: 5 s at 1500 Hz gives 6500, at 520 Hz 5520. Changing either argument also changes the
  // grain of the noise.
  const auto seed = static_cast<std::uint32_t>(centre.from + 1000 * seconds);
  return LowPass(LowPass(BandPass(Noise(seconds, seed), centre, sharpness), 4000), 4000);
}

/// A rush that comes and goes: air moving, cloth, wood sliding on wood.
Sound Whoosh(double seconds, Sweep centre, double sharpness = 1) {
  // The fades are shares of the length: in a rush of 1 s the level climbs until 0.35 s, holds
  // until 0.4 s and then falls to the end.
  return Swell(Rush(seconds, centre, sharpness), seconds * 0.35, seconds * 0.6);
}

/// Wood on wood; the lower, the larger the piece and the longer it rings.
Sound Knock(double pitch) {
  // A knock at 450 Hz rings for 0.012 + 0.01 = 0.022 s, one at 150 Hz for 0.042 s. The higher
  // partials die sooner, and 0.03 s of noise at three times the pitch supplies the contact itself.
  const double ring = 0.012 + 4.5 / pitch;
  return Mix(
      {{0, 1,
        Strike(pitch, {{1, 1, ring}, {1.59, 0.6, ring * 0.7}, {2.71, 0.4, ring * 0.45}, {4.43, 0.2, ring * 0.25}},
               0.002)},
       {0, 0.9, Swell(Rush(0.03, pitch * 3), 0.002, 0.028)}});
}

/// A small catch of metal or plastic.
Sound Tick(double pitch) {
  // The given pitch belongs to the strongest partial, not the lowest, which lies at 0.31 of it.
  return Strike(pitch, {{0.31, 0.5, 0.014}, {1, 1, 0.008}, {1.47, 0.5, 0.005}, {2.09, 0.25, 0.004}}, 0.0015);
}

// Two clicks 0.055 s apart, the second lower and stronger, as when a catch falls home.
Sound Latch(double pitch) { return Mix({{0, 0.6, Tick(pitch)}, {0.055, 1, Tick(pitch * 0.78)}}); }

Sound Clink(double pitch) { return Strike(pitch, {{1, 1, 0.06}, {1.51, 0.5, 0.045}, {2.32, 0.3, 0.03}}, 0.0015); }

Sound Beep(double seconds, double pitch) {
  return Swell(Mix({{0, 1, Tone(seconds, pitch)}, {0, 0.15, Tone(seconds, pitch * 2)}}), 0.006, seconds * 0.6);
}

// The pitch climbs by half within 0.05 s, from 400 to 600 Hz for instance, and that rise is what
// makes a tone sound like a bubble.
Sound Bubble(double pitch) { return Swell(Tone(0.05, {pitch, pitch * 1.5}), 0.004, 0.045); }

/// A drawer on its runners.
Sound Slide(double seconds, Sweep centre) {
  // The flutter slows from 34 to 22 beats a second and gives the smooth rush its rattle.
  return Swell(Flutter(Rush(seconds, centre, 1.6), {34, 22}, 0.45), 0.04, seconds * 0.4);
}

/// `count` small sounds at random moments, pitches and strengths.
Sound Scatter(Sound (*grain)(double), int count, double seconds, double lowest, double highest) {
  // The count is also the seed, so one grain more moves all the others too.
  Dice dice(count);
  Sound sound;
  for (int i = 0; i < count; ++i) {
    // Time and strength are drawn in statements of their own, because C++ leaves the order of
    // evaluation among a call's arguments open, and another order of draws would give another
    // sound.
    const double at = dice.Between(0, seconds);
    const double gain = dice.Between(0.2, 1);
    Add(sound, at, gain, grain(dice.Between(lowest, highest)));
  }
  return sound;
}

/// A hit that comes again, each time `keep` times as strong and as far from the last.
Sound Bounce(const Sound& hit, int count, double gap, double keep) {
  Sound sound;
  double at = 0;
  double gain = 1;
  for (int i = 0; i < count; ++i) {
    Add(sound, at, gain, hit);
    // The gap shrinks with the strength. With a gap of 0.2 and a keep of 0.62, hits fall at 0, 0.2
    // and 0.324 s with gains 1, 0.62 and 0.384.
    at += gap * gain;
    gain *= keep;
  }
  return sound;
}

Sound Water() {
  // The two rushes waver at unrelated rates, so their pulses do not settle into a common beat. The
  // last bubble starts by 4.9 s and lasts 0.05 s, which keeps it inside the 5 s that the closing
  // fade is measured from.
  return Swell(Mix({{0, 1, Flutter(Rush(5, 1500, 0.7), 7.3, 0.2)},
                    {0, 0.9, Flutter(Rush(5, 520), 3.1, 0.3)},
                    {0, 0.1, Scatter(Bubble, 260, 4.9, 450, 1700)}}),
               0.25, 0.7);
}

Sound Kettle() {
  const Sound boiling = Mix({{0, 1.6, Flutter(Rush(9, 300), 8.7, 0.4)},
                             {0, 0.5, Rush(9, {1300, 2300}, 2.5)},
                             {0, 0.16, Scatter(Bubble, 340, 8.9, 210, 720)}});
  // The latch stays outside the swell, which would otherwise fade away its click at the very
  // start.
  return Mix({{0, 0.5, Latch(1400)}, {0.05, 1, Swell(boiling, 0.7, 2.5)}});
}

Sound Flame() {
  const Sound burning = Mix({{0, 2, Flutter(Rush(4.7, 230), 5.7, 0.3)},
                             {0, 0.22, Rush(4.7, 1700, 0.6)},
                             {0, 0.06, Scatter(Tick, 24, 4.4, 1300, 2600)}});
  // The ticks fall at 0, 0.11 and 0.2145 s, just ahead of the whoosh at 0.26 s, and the steady
  // burning rises beneath it from 0.3 s.
  return Mix({{0, 0.35, Bounce(Tick(2100), 3, 0.11, 0.95)},
              {0.26, 2.6, Whoosh(0.45, {170, 620})},
              {0.3, 1, Swell(burning, 0.25, 0.8)}});
}

Sound Fan() {
  // The hum is a tone and its octave, kept faint under the rush. Both go through one flutter that
  // quickens from 13 to 19 a second, so the whole whirr seems to run up to speed.
  const Sound whirr = Mix({{0, 1, Rush(5, 480, 0.9)}, {0, 0.05, Tone(5, 116)}, {0, 0.025, Tone(5, 232)}});
  return Mix({{0, 0.25, Tick(1300)}, {0, 1, Swell(Flutter(whirr, {13, 19}, 0.5), 0.8, 1.4)}});
}

Sound Rocket() {
  // All three layers sweep upwards together, and the fade over the last 2 of 4.5 s carries the
  // sound away.
  return Swell(Mix({{0, 2.2, Flutter(Rush(4.5, {150, 320}), 23, 0.3)},
                    {0, 0.7, Rush(4.5, {500, 1900}, 1.5)},
                    {0, 0.02, Tone(4.5, {330, 990})}}),
               0.3, 2);
}

}  // namespace

std::vector<Clip> Effects() {
  // Each name becomes a file name, so it must be unique or a later clip overwrites an earlier one.
  // The last argument of Effect is in decibels beside the common loudness. Mute is built directly
  // as a clip, because levelling divides by loudness and peak, which are both zero in silence.
  return {
      // Furniture
      Effect("DoorOpen", Mix({{0, 0.6, Latch(1500)}, {0.05, 0.3, Knock(290)}, {0.06, 1.5, Whoosh(0.36, {380, 760})}})),
      Effect("DoorClose", Mix({{0, 0.9, Whoosh(0.13, {700, 400})}, {0.08, 1, Knock(205)}, {0.095, 0.3, Tick(1400)}})),
      Effect("ForceClose", Bounce(Knock(245), 3, 0.095, 0.5)),
      Effect("DoorRoomOpen", Mix({{0, 0.7, Latch(1100)}, {0.07, 0.4, Knock(170)}, {0.1, 2, Whoosh(0.65, {230, 520})}})),
      Effect("DoorRoomClose",
             Mix({{0, 1.2, Whoosh(0.17, {480, 260})}, {0.11, 1, Knock(135)}, {0.12, 0.4, Latch(1150)}})),
      Effect("DrawerOpen", Mix({{0, 0.2, Knock(340)}, {0, 2.4, Slide(0.36, {400, 680})}, {0.32, 0.3, Knock(390)}})),
      Effect("DrawerClose", Mix({{0, 2.4, Slide(0.24, {660, 390})}, {0.2, 0.8, Knock(225)}})),
      Effect("Cushion", Mix({{0, 1, Whoosh(0.3, {900, 420}, 0.7)}, {0.12, 1.6, Whoosh(0.16, 190)}}), -2),

      // Locks and what feeds them
      Effect("Locked", Bounce(Mix({{0, 0.7, Knock(310)}, {0.012, 0.6, Tick(1250)}}), 3, 0.105, 0.85)),
      Effect("Unlock", Mix({{0, 0.3, Clink(2100)},
                            {0.1, 0.9, Latch(1350)},
                            {0.17, 0.5, Knock(260)},
                            {0.25, 0.35, Melody(MusicBox, 0.1, "C5 F5:2")}})),
      Effect("Unscrew",
             Mix({{0, 1, Bounce(Latch(1900), 4, 0.15, 0.95)}, {0.66, 0.5, Bounce(Clink(2350), 3, 0.1, 0.55)}})),
      Effect("Dial", Mix({{0, 1, Latch(1750)}, {0.055, 0.35, Knock(520)}}), -3),
      Effect("Count", Mix({{0, 0.5, Tick(1200)}, {0.004, 1, Bubble(470)}}), -2),
      Effect("Key", Beep(0.09, 880), -3),
      Effect("Correct", Melody(MusicBox, 0.09, "F5 A5 C6 F6:3")),
      Effect("Wrong", Melody(Marimba, 0.16, "Eb4 C4:2")),
      Effect("ChessPiecePut", Mix({{0, 1, Knock(560)}, {0, 0.5, Knock(240)}, {0.045, 0.2, Knock(640)}})),

      // Items
      Effect("GetItem", Mix({{0, 0.8, Whoosh(0.12, {700, 1800})}, {0.02, 1, Melody(MusicBox, 0.085, "C5 G5")}})),
      Effect("ItemCombine", Mix({{0, 1.4, Latch(1600)},
                                 {0.14, 1, Melody(Marimba, 0.075, "F4 A4 C5")},
                                 {0.36, 0.7, Chord(MusicBox, 0.3, 0.02, "F5 A5")}})),
      Effect("Drop", Bounce(Knock(380), 6, 0.2, 0.62)),

      // Things in the flat
      Effect("Switch", Mix({{0, 0.6, Tick(2000)}, {0.028, 1, Tick(1450)}, {0.028, 0.3, Knock(430)}}), -2),
      Effect("SwitchOff", Mix({{0, 0.6, Tick(1500)}, {0.028, 1, Tick(1050)}, {0.028, 0.3, Knock(330)}}), -2),
      Effect("PowerOn", Mix({{0, 0.8, Tick(1500)}, {0.05, 0.5, Beep(0.16, 523)}, {0.17, 0.5, Beep(0.4, 784)}}), -2),
      Effect("Water", Water(), -3),
      Effect("Kettle", Kettle(), -3),
      Effect("Flame", Flame(), -1),
      Effect("Fan", Fan(), -3),
      Effect("Rocket", Rocket(), -1),
      Effect("Grow", Mix({{0, 1, Melody(Marimba, 0.2, "F3 A3 C4 D4 F4 G4 A4 C5 D5")},
                          {0, 0.5, Whoosh(2.2, {400, 1800}, 2)},
                          {1.8, 0.6, Chord(MusicBox, 0.8, 0.07, "F5 A5 C6")}})),

      // The interface
      Effect("Tap", Mix({{0, 1, Marimba(698.5, 0)}, {0, 0.25, Tick(1400)}}), -3),
      Effect("Hint", Chord(MusicBox, 0.5, 0.11, "Bb4 F5 A5 D6"), -1),
      // Played to cut short whatever the effects source is sounding.
      Clip{"Mute", {Sound(SampleCount(0.05))}},
  };
}

}  // namespace tessavel::sounds
