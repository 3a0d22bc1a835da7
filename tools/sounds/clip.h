#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "sounds/sound.h"

namespace tessavel::sounds {

struct Clip {
  std::string name;
  std::vector<Sound> channels;  ///< of equal length
};

/// Brings a clip to the common loudness, or to `decibels` beside it, as far as its peaks allow.
Clip Level(Clip clip, double decibels);

/// Makes a one-shot clip: sets the sound in a small room, cuts its inaudible end and levels it.
Clip Effect(std::string name, Sound sound, double decibels = 0);

/// Writes `folder`/name.wav in 16-bit PCM. Throws if it cannot.
void WriteWav(const Clip& clip, const std::filesystem::path& folder);

/// The sounds of the furniture, the things in the flat and the interface.
std::vector<Clip> Effects();

/// The music and the short tunes.
std::vector<Clip> Tunes();

}  // namespace tessavel::sounds
