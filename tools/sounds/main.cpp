// Makes every clip of the game: make_sounds FOLDER

#include <exception>
#include <iostream>

#include "sounds/clip.h"

// Both lists are complete before the first file is written, so a failure while making sounds
// writes nothing. Exit code 2 means wrong usage, 1 a failure.
int main(int argc, char** argv) {
  using namespace tessavel::sounds;
  if (argc != 2) {
    std::cerr << "usage: make_sounds FOLDER\n";
    return 2;
  }
  try {
    std::filesystem::create_directories(argv[1]);
    for (const auto& clips : {Effects(), Tunes()}) {
      for (const Clip& clip : clips) WriteWav(clip, argv[1]);
    }
  } catch (const std::exception& error) {
    std::cerr << "make_sounds: " << error.what() << '\n';
    return 1;
  }
}
