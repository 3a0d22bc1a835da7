/*
 * Checks window sizing, the placing of the 9:16 frame and the mapping of SDL pointer events into
 * it.
 */
#include "platform/window_layout.h"

#include <SDL_events.h>
#include <gtest/gtest.h>

namespace tessavel::platform {
namespace {

using engine::Vec2;

TEST(WindowLayout, TheFrameKeepsItsShapeOnAnyScreenAndInAnyWindow) {
  EXPECT_EQ(FirstWindowSize({1920, 1080}), (PixelSize{540, 960}));
  EXPECT_EQ(FirstWindowSize({1366, 768}), (PixelSize{405, 720}));
  EXPECT_EQ(FirstWindowSize({360, 1280}), (PixelSize{360, 640}));

  EXPECT_EQ(FitFrame({1080, 1920}), (Viewport{0, 0, 1080, 1920}));
  // The height limits: 640 * 9 / 16 = 360 wide, so (1000 - 360) / 2 = 320 stays empty on each
  // side.
  EXPECT_EQ(FitFrame({1000, 640}), (Viewport{320, 0, 360, 640}));
  EXPECT_EQ(FitFrame({360, 1000}), (Viewport{0, 180, 360, 640}));
}

TEST(WindowLayout, MouseAndFingerLandOnTheSamePointOfTheFrameAndOnlyOnce) {
  const PixelSize window{1000, 640};
  SDL_Event mouse{.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 375, .y = 160}};
  const SDL_Event finger{.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 7, .x = 0.375f, .y = 0.25f}};
  for (const SDL_Event& event : {mouse, finger}) {
    const auto pointer = ToPointerEvent(event, window);
    ASSERT_TRUE(pointer);
    EXPECT_EQ(pointer->action, engine::PointerAction::Press);
    // The finger's shares of 1000 x 640 give the mouse's (375, 160); less the 320 at the left,
    // (55, 160) doubles to (110, 320).
    EXPECT_EQ(pointer->position, Vec2(110, 320));
  }
  // SDL can report a touch as a mouse event with this id too; taking both would press twice.
  mouse.button.which = SDL_TOUCH_MOUSEID;
  EXPECT_FALSE(ToPointerEvent(mouse, window));
}

}  // namespace
}  // namespace tessavel::platform
