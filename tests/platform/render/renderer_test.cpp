#include "platform/render/renderer.h"

#include <GLES3/gl3.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/camera.h"
#include "engine/engine.h"
#include "engine/registry.h"
#include "engine/stand_ins.h"
#include "engine/widgets.h"
#include "platform/render/gl/bitmap.h"

namespace tessavel::platform {
namespace {

constexpr int Width = 180, Height = 320;
const glm::ivec3 Red(255, 0, 0), Green(0, 255, 0), Blue(0, 0, 255), Black(0, 0, 0);

/// Red at the top left, green at the top right, blue at the bottom left and clear at the bottom right.
constexpr const char* Quarters = R"(<svg viewBox="0 0 2 2" width="2" height="2">
  <rect width="1" height="1" fill="#f00"/><rect x="1" width="1" height="1" fill="#0f0"/>
  <rect y="1" width="1" height="1" fill="#00f"/></svg>)";

// A picture together with the camera that took it. The camera still belongs to the scene, so
// points of the world are looked up as it stands at the time of the call, not as it stood when the
// picture was taken.
struct Shot {
  glm::ivec3 At(int x, int y) const {
    // Rows are found by the pitch, which may exceed 3 * Width. The factor of 3 holds only for a
    // picture that loads as 24-bit RGB, without alpha.
    const uint8_t* pixel = static_cast<const uint8_t*>(Pixels->pixels) + y * Pixels->pitch + x * 3;
    return {pixel[0], pixel[1], pixel[2]};
  }
  /// The pixel that shows a point of the world.
  glm::ivec3 At(glm::vec3 point) const {
    // Throws if the camera has no place on the screen for the point.
    const glm::ivec2 place(Camera->WorldToScreenPoint(point).value());
    return At(place.x, place.y);
  }
  int LargestDifference(const Shot& other) const {
    int largest = 0;
    for (int i = 0; i < Width * Height; ++i) {
      // Compares green alone. The index runs row by row: with a width of 180, i = 185 is x 5, y 1.
      largest = std::max(largest, std::abs(At(i % Width, i / Width).g - other.At(i % Width, i / Width).g));
    }
    return largest;
  }

  Bitmap Pixels;
  const engine::Camera* Camera;
};

testing::AssertionResult Near(glm::ivec3 actual, glm::ivec3 expected) {
  // Each channel may be off by 12 of 255, which leaves room for blending and rounding.
  if (glm::all(glm::lessThanEqual(glm::abs(actual - expected), glm::ivec3(12)))) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "the pixel is " << actual.r << ", " << actual.g << ", " << actual.b;
}

class RendererTest : public testing::Test {
 protected:
  void Open(const std::string& nodes) {
    // The scene opened below and the engine's list of scenes both use the name Test, which has to
    // match this file name.
    outside_.assets.files = {{"scenes/Test.yaml", nodes}, {"sprites/quarters.svg", Quarters}};
    engine_.SetScreenSize(Width, Height);
    engine_.OpenScene("Test");
  }

  Shot Shoot(const Overlay& overlay = {}) {
    // The process number keeps test processes that run side by side from overwriting each other's
    // pictures.
    const auto file = std::filesystem::temp_directory_path() / ("tessavel-shot-" + std::to_string(getpid()) + ".png");
    renderer_->SavePng(Scene(), file, overlay);
    Shot shot{Bitmap(IMG_Load(file.c_str())), engine::Camera::Main(Scene())};
    std::filesystem::remove(file);
    return shot;
  }

  engine::Scene& Scene() { return engine_.ActiveScene(); }
  // The new renderer has nothing kept from earlier frames, so whatever it draws is worked out
  // afresh.
  void ReplaceRenderer() { renderer_.emplace(*surface_, outside_.assets); }

  // The order of these members matters: the engine and the renderer are built from the ones above
  // them, and are destroyed before them.
  engine::StandIns outside_;
  engine::ComponentRegistry components_;
  engine::Engine engine_{outside_.AsServices(), components_, {"Test"}};
  std::unique_ptr<Surface> surface_ = Surface::OpenOffscreen({Width, Height});
  std::optional<Renderer> renderer_{std::in_place, *surface_, outside_.assets};
};

TEST_F(RendererTest, ShowsPicturesTheRightWayRoundOnEverySurface) {
  // Each surface shows the same picture, facing the camera from 2 units away. The points 0.2 off
  // the centre lie inside their quarters, and also inside the round end of the cylinder, as they
  // are 0.28 from its axis and its radius is 0.5.
  for (const std::string surface : {
           "shapes: [{quad: [1, 1], mat: {picture: quarters, glow: 1}}]",
           "shapes: [{box: [0.01, 1, 1], rot: [0, 90, 0], mat: {picture: quarters, glow: 1}}]",
           "shapes: [{cylinder: [0.5, 0.01], rot: [-90, 0, 0], mat: {picture: quarters, glow: 1}}]",
           "Canvas: {mode: World, size: [100, 100], width: 1, glow: 1}, Image: {sprite: quarters}",
           "Canvas: {}, Image: {sprite: quarters}",
       }) {
    SCOPED_TRACE(surface);
    Open("- {Camera: {}}\n- {pos: [0, 0, 2], " + surface + "}");
    const Shot shot = Shoot();
    EXPECT_TRUE(Near(shot.At({-0.2, 0.2, 2}), Red));
    EXPECT_TRUE(Near(shot.At({0.2, 0.2, 2}), Green));
    EXPECT_TRUE(Near(shot.At({-0.2, -0.2, 2}), Blue));
    EXPECT_TRUE(Near(shot.At({0.2, -0.2, 2}), Black));
  }
}

constexpr const char* LitRoom = R"(
- {pos: [0, 3, -1], rot: [70, 0, 0], Camera: {fov: 70}}
- {Light: {kind: Ambient, intensity: 0.4}}
- {name: Lamp, pos: [0, 2, -2], Light: {range: 9, radius: 0.1, shadows: true}}
- shapes: [{box: [6, 0.1, 6], pos: [0, -0.05, 0]}]
- {name: Crate, pos: [-0.5, 0.25, 0], shapes: [{box: 0.5}]}
)";

TEST_F(RendererTest, ShadowsAndContactShadeFollowWhatCastsThem) {
  Open(LitRoom);
  // The points mirror each other behind the crate. The line from the lamp to the left one crosses
  // the crate's back, z 0.25, at x -0.49 and height 0.36, which is inside the crate, so only that
  // point is in shadow.
  const glm::vec3 behindLeft(-0.6, 0, 0.75), behindRight(0.6, 0, 0.75);
  Shot shot = Shoot();
  EXPECT_LT(shot.At(behindLeft).g, shot.At(behindRight).g - 20);
  // The crate's front is at z -0.25, so this point lies 0.03 before it, where no shadow of the
  // lamp falls. Only the shade of contact can make it darker than its mirror image.
  EXPECT_LT(shot.At({-0.5, 0, -0.28}).g, shot.At({0.5, 0, -0.28}).g - 10) << "on the side that the lamp lights";

  // The same renderer draws again, so a shadow kept from the first picture would fail here.
  Scene().Find("Crate")->SetPosition({0.5, 0.25, 0});
  shot = Shoot();
  EXPECT_GT(shot.At(behindLeft).g, shot.At(behindRight).g + 20);
}

TEST_F(RendererTest, KeptLightIsTheSameAsLightWorkedOutAfresh) {
  Open(LitRoom);
  // The changes build on one another, so their order matters: what is switched off is switched on
  // again by the next one.
  const std::function<void()> changes[] = {
      [&] {
        Scene().Find("Crate")->SetPositionAndRotation({0.3, 0.4, -0.6}, engine::FromEuler({10, 30, 0}));
      },
      [&] { Scene().Find("Lamp")->SetActive(false); },
      [&] { Scene().Find("Lamp")->SetActive(true); },
      [&] { Scene().Find("Crate")->SetActive(false); },
      [&] { Scene().Find("Crate")->SetActive(true); },
  };
  Shot before = Shoot();
  for (const auto& change : changes) {
    change();
    const Shot kept = Shoot();
    // The change must show, or else the comparison with a new renderer would pass without testing
    // anything.
    EXPECT_GT(kept.LargestDifference(before), 20);
    ReplaceRenderer();
    // This picture from the new renderer is also what the next change is measured against.
    before = Shoot();
    EXPECT_LE(kept.LargestDifference(before), 2);
  }
}

TEST_F(RendererTest, AWallHidesAndShadesWhatIsBehindItButNotWhatShowsThroughItsDoorway) {
  // The wall's two halves are 4 wide with their centres at x -2.1 and 2.1, so their inner edges at
  // -0.1 and 0.1 leave a doorway 0.2 wide, which the door fills exactly. The light stands beyond
  // the wall, and there is no ambient light on the near side.
  Open(R"(
- {Camera: {fov: 90}}
- {Light: {kind: Ambient, intensity: 0}}
- {pos: [1, 0, 3], Light: {range: 20, shadows: true}}
- {name: Door, shapes: [{box: [0.2, 4, 0.1], pos: [0, 0, 2]}]}
- shapes:
    - {each: {x: [-1, 1]}, box: [4, 8, 0.1], pos: [$x*2.1, 0, 2]}
    - {box: [4, 0.1, 8], pos: [0, -1, 2]}
    - {sphere: 0.1, pos: [0, 0, 4], mat: {color: "#00ff00", glow: 1}}
)");
  Shot shot = Shoot();
  EXPECT_TRUE(Near(shot.At({0, 0, 4}), Black));
  // The floor's top is at -0.95 and the wall's near face at z 1.95, so this is a spot of floor
  // right at the foot of the wall.
  EXPECT_TRUE(Near(shot.At({0.5, -0.95, 1.9}), Black)) << "light leaks under the wall";
  Scene().Find("Door")->SetActive(false);
  EXPECT_TRUE(Near(Shoot().At({0, 0, 4}), Green));
}

TEST_F(RendererTest, DrawsWhatComesOutFromBehindSomethingInTheFirstFrameThatShowsIt) {
  // While the camera stands still, and when it moves.
  const std::function<void()> changes[] = {
      [&] { Scene().Find("Ball")->SetActive(false); },
      [&] {
        // Seen from the origin, the crate now shows at height 1 where the ball stands, which
        // clears the ball's 0.6.
        Scene().Find("Crate")->SetPosition({0, 2, 6});
      },
      [&] {
        // From here the line to the crate passes the ball at height 0.8, again above its 0.6.
        Scene().Find("Eye")->SetPosition({0, 1.6f, 0});
      },
  };
  for (const auto& change : changes) {
    SCOPED_TRACE(&change - changes);
    // A ball is nothing that the renderer itself looks behind, so only what the driver finds hides the crate.
    Open(R"(
- {name: Eye, Camera: {}}
- {name: Ball, pos: [0, 0, 3], shapes: [{sphere: 0.6, mat: {color: "#0000ff", glow: 1}}]}
- {name: Crate, pos: [0, 0, 6], shapes: [{box: 0.3, mat: {color: "#00ff00", glow: 1}}]}
)");
    // Whatever the last round taught the renderer about hidden things must not help this one.
    ReplaceRenderer();
    // The driver's answers about what is hidden can come later than the frame that asks, so
    // several frames are drawn. Without Invalidate the unchanged scene would not be drawn again.
    for (int frame = 0; frame < 4; ++frame) {
      renderer_->Invalidate();
      renderer_->Draw(Scene(), {0, 0, Width, Height});
    }
    EXPECT_TRUE(Near(Shoot().At({0, 0, 6}), Blue));
    change();
    // Looks where the crate is now, since one of the changes moves it, and does so in the very
    // first picture after the change.
    EXPECT_TRUE(Near(Shoot().At(Scene().Find("Crate")->Position()), Green));
  }
}

TEST_F(RendererTest, StacksRoomBackdropEnlargedItemWidgetsAndOverlay) {
  Open(R"(
- {Camera: {layers: [Default]}, children: [{pos: [0, 0, 1], shapes: [{quad: [9, 9], mat: {color: "#ff0000", glow: 1}}]}]}
- name: ItemCamera
  layer: UI
  pos: [0, 50, 0]
  Camera: {depth: 1, layers: [UI]}
  children: [{pos: [0, 0, 3], shapes: [{box: [0.5, 9, 0.1]}]}]
- {layer: UI, Canvas: {mode: Backdrop, camera: ItemCamera}, children: [{Rect: {size: [0, 640]}, Image: {color: "#0000ff"}}]}
- {Canvas: {}, children: [{Rect: {anchor: Bottom, size: [0, 200]}, Image: {color: "#00ff00"}}]}
)");
  // Layout is 720 by 1280 units, four to a pixel here. The backdrop's 640 units cover rows 80 to
  // 240, the bottom widget's 200 cover rows 270 to 320, and this overlay covers rows 300 to 320,
  // so each point below has a different topmost layer.
  const Shot shot = Shoot({{.Position = {0, 1200}, .Size = {720, 80}, .Fill = {0, 0, 0, 1}}});
  EXPECT_TRUE(Near(shot.At(10, 10), Red));
  EXPECT_TRUE(Near(shot.At(10, 160), Blue));
  EXPECT_GT(shot.At(90, 160).r, 200) << "the item is over its backdrop, and well lit";
  EXPECT_TRUE(Near(shot.At(90, 280), Green));
  EXPECT_TRUE(Near(shot.At(90, 310), Black));
}

TEST_F(RendererTest, WrapsTextWithinItsRectangle) {
  Open(R"(
- Canvas: {}
  children:
    - {Rect: {size: [400, 400]}, Label: {text: HHH HHH HHH, size: 100, color: "#ffffff", align: TopLeft}}
)");
  const Shot shot = Shoot();
  int lines = 0;
  bool inLine = false;
  for (int y = 0; y < Height; ++y) {
    bool inked = false;
    for (int x = 0; x < Width; ++x) {
      // Faint pixels at the edges of letters do not count as ink.
      if (shot.At(x, y).g < 128) continue;
      inked = true;
      // The rectangle of 400 units is 100 pixels wide and high, from x 40 and y 110. The stricter
      // limit of x < 100 also shows that the text keeps to the left.
      ASSERT_TRUE(x >= 40 && x < 100 && y >= 110 && y < 210) << x << ", " << y;
    }
    // A line of text begins at an inked row that follows a blank one.
    lines += inked && !inLine;
    inLine = inked;
  }
  EXPECT_EQ(lines, 3);
}

TEST_F(RendererTest, DrawsOnlyWhenSomethingChanged) {
  Open(LitRoom);
  const Viewport all{0, 0, Width, Height};
  EXPECT_TRUE(renderer_->Draw(Scene(), all));
  // Time passes but nothing in the room moves, so there is nothing to draw.
  engine_.Step(0.02f);
  EXPECT_FALSE(renderer_->Draw(Scene(), all));
  Scene().Find("Crate")->SetPosition({0, 1, 0});
  EXPECT_TRUE(renderer_->Draw(Scene(), all));
  // The overlay counts as part of the picture: a new text causes a drawing, and the same text
  // again does not.
  EXPECT_TRUE(renderer_->Draw(Scene(), all, {{.Text = "5"}}));
  EXPECT_FALSE(renderer_->Draw(Scene(), all, {{.Text = "5"}}));
  renderer_->Invalidate();
  EXPECT_TRUE(renderer_->Draw(Scene(), all, {{.Text = "5"}}));
}

TEST_F(RendererTest, RedrawsOnlyWhatIsInSightAndLeavesNoTrail) {
  // The hidden fan and the second particle system are below the floor, where the camera cannot see
  // them. The others are in sight and each change below touches one of them or the crate.
  Open(std::string(LitRoom) + R"(
- {name: Fan, pos: [0.4, 1, 0], shadow: false, shapes: [{box: [0.8, 0.02, 0.1], mat: "#000000"}]}
- {name: HiddenFan, pos: [0, -1, 0], shadow: false, shapes: [{box: [0.8, 0.02, 0.1]}]}
- {pos: [0, -2, 0], ParticleSystem: {}}
- {name: Steam, active: false, pos: [0, 0, -1], ParticleSystem: {size: 0.2, speed: 2, spread: 80, colors: "#000000"}}
- {name: Note, Canvas: {}, Label: {text: A, size: 300}}
)");
  const auto draw = [&] { return renderer_->Draw(Scene(), {0, 0, Width, Height}); };
  // Reads the surface itself and not a saved PNG, since the point is what Draw has left standing
  // there.
  const auto onScreen = [] {
    std::vector<uint32_t> pixels(Width * Height);
    glReadPixels(0, 0, Width, Height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
  };
  draw();
  Scene().Find("HiddenFan")->SetEulerAngles({0, 40, 0});
  engine_.Step(0.2f);
  EXPECT_FALSE(draw());

  // The steam is started, left to drift and then switched off, so these steps must stay in this
  // order.
  const std::function<void()> changes[] = {
      [&] {
        Scene().Find("Fan")->SetEulerAngles({0, 80, 0});
      },
      [&] {
        Scene().Find("Crate")->SetPosition({-0.4, 0.5, 0.2});
      },
      [&] { Scene().Find<engine::Label>("Note")->SetText("B"); },
      [&] { Scene().Find("Steam")->SetActive(true), engine_.Step(0.3f); },
      [&] { engine_.Step(0.3f); },
      [&] { Scene().Find("Steam")->SetActive(false); },
  };
  for (const auto& change : changes) {
    SCOPED_TRACE(&change - changes);
    const std::vector before = onScreen();
    change();
    EXPECT_TRUE(draw());
    const std::vector patched = onScreen();
    EXPECT_TRUE(patched != before);
    // Forces the whole picture to be drawn again. It must equal the patched one bit for bit, or
    // the patch has left a trail or missed a part.
    renderer_->Invalidate();
    draw();
    EXPECT_TRUE(patched == onScreen());
  }
}

TEST_F(RendererTest, ReportsAFileThatCannotBeWritten) {
  EXPECT_THROW(renderer_->SavePng(Scene(), "/no/such/folder/shot.png"), std::runtime_error);
}

}  // namespace
}  // namespace tessavel::platform
