/*
 * Checks what the engine hands over for drawing: when the picture counts as changed, which camera
 * gets which nodes, where rectangles end up and how particles run. TakePicture turns the scene
 * into passes, one for each camera here, and overlays that belong to none. The revision number
 * stands for the visible state, so a test can tell from it whether a new picture is due.
 */
#include "engine/picture.h"

#include "engine/probe.h"

namespace tessavel::engine {
namespace {

using PictureTest = ProbeTest;

TEST_F(PictureTest, OnlyAVisibleChangeIsDrawn) {
  Load(R"(
    - {name: Shown, shapes: [{box: 1}]}
    - {name: Hidden, active: false, children: [{name: Fan, shapes: [{box: 1}], Canvas: {}, Label: {}}]}
    - {name: Note, Canvas: {}, Label: {text: A}}
  )");
  std::uint64_t drawn = GetEngine().Revision();
  // Stores the present revision and tells whether it differs from the one stored before, so each
  // call starts a new comparison.
  const auto changed = [&] { return std::exchange(drawn, GetEngine().Revision()) != GetEngine().Revision(); };

  // None of these can be seen: two set what is already so, two touch a hidden node, one repeats a
  // text and the tap changes nothing.
  Get("Shown").SetPosition(Get("Shown").Position());
  Get("Shown").SetActive(true);
  Get("Fan").SetEulerAngles({0, 10, 0});
  Get<Label>("Fan").SetText("B");
  Get<Label>("Note").SetText("A");
  TapAt({10, 10});
  EXPECT_FALSE(changed());

  // The order matters: Hidden has to be shown before switching off the mesh of its child Fan can
  // make a visible difference.
  const std::function<void()> changes[] = {
      [&] { Get("Shown").SetPosition({1, 0, 0}); }, [&] { Get("Hidden").SetActive(true); },
      [&] { Get<Label>("Note").SetText("B"); },     [&] { Get<Mesh>("Fan").SetEnabled(false); },
      [&] { GetEngine().SetScreenSize(540, 960); }, [&] { Reload(); },
  };
  for (const auto& change : changes) {
    change();
    // The distance from the start of the array is the index of the failing change.
    EXPECT_TRUE(changed()) << "change " << &change - changes;
  }
}

TEST_F(PictureTest, EachCameraDrawsItsLayersInDepthOrder) {
  Load(R"(
    - {name: Top, Camera: {depth: 1, layers: UI}}
    - {name: Main, Camera: {layers: Default}}
    - {name: Wall, shapes: [{box: 1}], Light: {}, Canvas: {mode: World}}
    - {name: Gone, active: false, shapes: [{box: 1}]}
    - {name: Panel, layer: UI, Canvas: {mode: Backdrop, camera: Top}, children: [{name: Item, shapes: [{box: 1}]}]}
    - {name: Hud, Canvas: {}}
  )");
  const Picture picture = TakePicture(GetScene());
  ASSERT_EQ(picture.passes.size(), 2u);
  // Main draws first although Top comes earlier in the scene, because Top has the greater depth.
  // Item names no layer, yet it appears only with Top, so it takes the layer of its parent Panel.
  EXPECT_THAT(picture.passes[0].meshes, ElementsAre(&Get<Mesh>("Wall")));
  EXPECT_THAT(picture.passes[0].lights, ElementsAre(&Get<Light>("Wall")));
  EXPECT_EQ(picture.passes[0].world_canvases.size(), 1u);
  EXPECT_THAT(picture.passes[1].meshes, ElementsAre(&Get<Mesh>("Item")));
  EXPECT_EQ(picture.passes[1].backdrops.size(), 1u);
  // Hud gives no mode and becomes an overlay, outside the passes.
  EXPECT_EQ(picture.overlays.size(), 1u);
}

TEST_F(PictureTest, RectanglesFollowTheirAnchorsAndOffsets) {
  Load(R"(
    - Canvas: {}
      children:
        - name: Bar
          Rect: {anchor: Top, at: [0, -10], size: [0, 100], margin: 20}
          Image: {}
          children: [{Rect: {anchor: Right, at: [-5, 0], size: 50}, Image: {}}]
        - {name: Page, Rect: {}, Image: {}}
  )");
  Get<Rect>("Page").SetOffsetMin({10, 20});
  Get<Rect>("Page").SetOffsetMax({-30, -40});

  const Picture picture = TakePicture(GetScene());
  std::vector<glm::vec4> areas;
  for (const DrawnWidget& widget : picture.overlays.at(0).widgets) areas.emplace_back(widget.area.min, widget.area.max);
  // The screen is 720 by 1280 with y upwards. Bar spans 20 to 700 through its margin, and its top
  // is 1280 - 10 = 1270. Its child ends 5 before 700 and is centred on 1220, so it covers 1195 to
  // 1245. Page ends at 720 - 30 and 1280 - 40.
  EXPECT_THAT(areas, ElementsAre(glm::vec4(20, 1170, 700, 1270), glm::vec4(645, 1195, 695, 1245),
                                 glm::vec4(10, 20, 690, 1240)));
}

TEST_F(PictureTest, ParticlesFromATemplateRunTheSameEveryTimeAndDieOut) {
  AddFile("effects/steam.yaml", "{name: Steam, scale: 2, ParticleSystem: {autoplay: false, rate: 30, duration: 1}}");
  const auto run = [&] {
    Load("[{name: Kettle, scale: 0.5}]");
    Node& steam = GetEngine().Instantiate(*FindAsset<Template>(outside.assets, "effects/steam"), Get("Kettle"));
    // The template keeps its scale of 2 in the world. Under a parent of 0.5 a plain local scale
    // would come out as 1.
    EXPECT_EQ(steam.WorldScale(), Vec3(2));
    Step();
    Get<ParticleSystem>("Steam").Play();
    Wait(0.5f);
    std::vector<Vec3> positions;
    for (const Particle& particle : Get<ParticleSystem>("Steam").Particles()) positions.push_back(particle.position);
    return positions;
  };
  const std::vector<Vec3> first = run();
  // 30 particles a second for half a second make 15.
  ASSERT_EQ(first.size(), 15u);
  EXPECT_NEAR(first.front().y, 0.47f, 0.15f);
  // The positions must match exactly, so any scatter has to start afresh in the same way on every
  // run.
  EXPECT_EQ(run(), first);

  // Outlasts the rest of the one second of emission and the lives of the last particles. After
  // that a step must not change the revision.
  Wait(2);
  const std::uint64_t when_over = GetEngine().Revision();
  Step();
  EXPECT_THAT(Get<ParticleSystem>("Steam").Particles(), IsEmpty());
  EXPECT_EQ(GetEngine().Revision(), when_over);
}

}  // namespace
}  // namespace tessavel::engine
