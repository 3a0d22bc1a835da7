/*
 * Turns written notes into sound. Melody and Chord split a text into words, find the frequency of
 * each and let an Instrument play it, adding the results to one growing sound. The struck
 * instruments differ in their partials and share Damp, which gives a note its length. Notes ring
 * on past their nominal time and so overlap the next.
 */
#include "sounds/instruments.h"

#include <cmath>
#include <sstream>
#include <string>

namespace tessavel::sounds {
namespace {

std::vector<std::string> Words(std::string_view text) {
  std::istringstream stream{std::string(text)};
  std::vector<std::string> words;
  for (std::string word; stream >> word;) words.push_back(word);
  return words;
}

double Pitch(const std::string& note) {
  // The place in this text is the number of semitones above C, the blanks standing for the black
  // keys. "Bb3" gives 11 - 1 - 9 = 1 semitone above A, an octave down: 440 * 2^(1/12 - 1), about
  // 233 Hz. Only the single octave digit is read, so a trailing ":2" does no harm.
  const auto letter = static_cast<int>(std::string_view("C D EF G A B").find(note[0]));
  const int accidental = note[1] == '#' ? 1 : note[1] == 'b' ? -1 : 0;
  const int octave = note[accidental == 0 ? 1 : 2] - '0';
  return 440 * std::exp2((letter + accidental - 9) / 12.0 + octave - 4);
}

/// Lets a note ring for `seconds`, then stills it over `release`.
Sound Damp(Sound note, double seconds, double release) {
  // Cuts a long ring or pads a short one with silence, so the fade always ends at seconds +
  // release.
  note.resize(SampleCount(seconds + release));
  return Swell(std::move(note), 0.001, release);
}

}  // namespace

Sound FeltPiano(double pitch, double seconds) {
  // Lower notes ring longer: 1.1 s at 330 Hz, 2.2 s at 82.5 Hz.
  const double ring = 1.1 * std::sqrt(330 / pitch);
  // The second string is a hair out of tune, which keeps a long note alive.
  return Damp(Strike(pitch,
                     {{1, 0.7, ring},
                      {1.0016, 0.3, ring * 1.2},
                      {2.001, 0.3, ring * 0.55},
                      {3.004, 0.09, ring * 0.3},
                      {4.009, 0.04, ring * 0.18},
                      {5.02, 0.012, ring * 0.1}},
                     0.009),
              seconds, 0.45);
}

Sound Bass(double pitch, double seconds) {
  return Damp(Strike(pitch, {{1, 1, 1.3}, {2, 0.45, 0.8}, {3, 0.14, 0.4}, {4, 0.04, 0.2}}, 0.02), seconds, 0.25);
}

Sound Pad(double pitch, double seconds) {
  // The extra length lets one pad fade out under the next. Below 1.2 s the two fades overlap and
  // full level is not reached.
  const double length = seconds + 0.7;
  return Swell(Mix({{0, 0.6, Tone(length, pitch * 0.9985)},
                    {0, 0.3, Tone(length, pitch * 1.002)},
                    {0, 0.12, Tone(length, pitch * 2.001)}}),
               0.8, 1.1);
}

Sound MusicBox(double pitch, double seconds) {
  return Damp(Strike(pitch, {{1, 1, 0.55}, {2, 0.16, 0.3}, {4, 0.07, 0.09}, {6.27, 0.03, 0.025}}, 0.003), seconds, 0.9);
}

Sound Marimba(double pitch, double seconds) {
  return Damp(Strike(pitch, {{1, 1, 0.13}, {3.98, 0.16, 0.03}, {9.2, 0.03, 0.01}}, 0.003), seconds, 0.3);
}

std::vector<double> Pitches(std::string_view notes) {
  std::vector<double> pitches;
  for (const std::string& note : Words(notes)) pitches.push_back(Pitch(note));
  return pitches;
}

Sound Melody(const Instrument& instrument, double beat, std::string_view notes) {
  // Seeded by the text's length, so two instruments playing the same tune get the same accents.
  Dice touch(static_cast<std::uint32_t>(notes.size()));
  Sound sound;
  double at = 0;
  for (const std::string& note : Words(notes)) {
    if (note == "|") continue;
    const std::size_t colon = note.find(':');
    const double seconds = beat * (colon == std::string::npos ? 1 : std::stod(note.substr(colon + 1)));
    if (note[0] != '-') Add(sound, at, touch.Between(0.85, 1), instrument(Pitch(note), seconds));
    // With a beat of 0.75, "A4:2 C5" starts A4 at 0 and C5 at 1.5 s. A rest only moves the time
    // on.
    at += seconds;
  }
  return sound;
}

Sound Chord(const Instrument& instrument, double seconds, double roll, std::string_view notes) {
  Sound sound;
  double at = 0;
  for (const double pitch : Pitches(notes)) {
    Add(sound, at, 1, instrument(pitch, seconds));
    at += roll;
  }
  return sound;
}

}  // namespace tessavel::sounds
