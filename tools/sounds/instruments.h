#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "sounds/sound.h"

namespace tessavel::sounds {

/// Plays one note of a pitch, meant to last about `seconds`.
using Instrument = std::function<Sound(double pitch, double seconds)>;

Sound FeltPiano(double pitch, double seconds);
Sound Bass(double pitch, double seconds);
Sound Pad(double pitch, double seconds);
Sound MusicBox(double pitch, double seconds);
Sound Marimba(double pitch, double seconds);

/// The pitches of notes written like "F3 Bb3 C#4".
std::vector<double> Pitches(std::string_view notes);

/// Plays notes one after another. "C5" lasts a beat, "C5:1.5" one and a half, "-" is a rest and "|" a bar line.
Sound Melody(const Instrument& instrument, double beat, std::string_view notes);

/// Plays notes together for `seconds`, each starting `roll` after the one before.
Sound Chord(const Instrument& instrument, double seconds, double roll, std::string_view notes);

}  // namespace tessavel::sounds
