/*
 * Gathers the game's name, version, scenes and first scene and registers its components, ready for
 * the platform.
 */
#include "app/application.h"

#include "game/game.h"

namespace tessavel {

platform::Application MakeApplication() {
  platform::Application application{
      .name = GameName, .version = TESSAVEL_VERSION, .scenes = BuildList(), .first_scene = FirstScene};
  RegisterGameComponents(application.components);
  return application;
}

}  // namespace tessavel
