/*
 * Loads scenes written in YAML and checks how they become nodes, components and field values. The
 * fixture supplies a palette, a model and a drawer with parameters, which the tests include,
 * override or break. Mistakes must come back as a SceneError that names file, line and cause. The
 * last test reads from real folders, to show that a path cannot leave the one it is given.
 */
#include <fstream>

#include "engine/mesh.h"
#include "engine/physics.h"
#include "engine/probe.h"
#include "engine/widgets.h"

namespace tessavel::engine {
namespace {

// Has a field for each kind of value that the loader converts. It also takes hides and shows from
// Probe.
class Gadget : public Probe {
 public:
  using Probe::Probe;

  // Unsigned, so that a negative number in a scene has to be refused and not wrapped round.
  unsigned level = 1;
  char16_t letter = 0;
  Vec3 axis{0};
  Color tint;
  Anchor side = Anchor::Center;
  std::vector<std::string> texts;
  std::vector<Sprite> sprites;
  // A scene gives the name of a node, and the loader looks there for a component with this
  // interface.
  TapHandler* partner = nullptr;
  Template effect;
  Event action;

  SCENE_MEMBERS(Gadget, Probe, level, letter, axis, tint, side, texts, sprites, partner, effect, action)
};

class SceneFilesTest : public ProbeTest {
 protected:
  SceneFilesTest() {
    registry.Add<Gadget>("Gadget", &journal);
    AddSprites({"icons/Key"});
    AddFile("palette.yaml", "{colors: {red: '#ff0000'}, materials: {lacquer: {color: red, gloss: 1}}}");
    AddFile("knob.yaml", "{params: {r: 0.1}, shapes: [{sphere: $r, pos: [0, 0, -$r]}]}");
    // id has no default, so each include must supply it. half follows from w unless it is given: w
    // = 2 makes half 1 and the radius of the knob 0.2. contents is spliced into the children of
    // Lock.
    AddFile("drawer.yaml", R"(
      params: {id: , w: 1, half: $w / 2, wood: red, contents: []}
      name: Drawer_$id
      pos: [0, 1, 0]
      shapes:
        - {box: [$w, 0.2, 2 * $half], mat: $wood*0.5}
        - {model: knob, with: {r: $half / 5}, pos: [0, 0, -$half], mat: lacquer@0.5}
      BoxCollider: {}
      Gadget: {level: 2, texts: $id, partner: Lock}
      children: [{name: Lock, Probe: {}, children: [$contents]}]
    )");
  }

  // Catches SceneError alone. An exception of another type escapes and fails the test.
  std::string ErrorOf(const std::string& yaml) {
    try {
      Load(yaml);
    } catch (const SceneError& error) {
      return error.what();
    }
    return "no error";
  }
};

TEST_F(SceneFilesTest, FieldsOfEveryKindAreSet) {
  Load(R"(
    - name: A
      Gadget:
        level: (1 + 2) * 4
        letter: ←
        axis: [0, -1, 0.5]
        tint: red*0.5@0.25
        side: TopLeft
        texts: [one, 2, $$3]
        sprites: icons/Key
        partner: B
        shows: B
        action: [B.Note(first), .Note(second)]
    - {name: B, active: false, Probe: }
  )");
  const Gadget& gadget = Get<Gadget>("A");
  // The text is an expression: (1 + 2) * 4 = 12.
  EXPECT_EQ(gadget.level, 12u);
  EXPECT_TRUE(gadget.letter == u'←');
  EXPECT_EQ(gadget.axis, Vec3(0, -1, 0.5f));
  // The factor scales red, green and blue, and the number after @ sets the alpha.
  EXPECT_EQ(gadget.tint, (Color{0.5f, 0, 0, 0.25f}));
  EXPECT_EQ(gadget.side, Anchor::TopLeft);
  // Numbers in a list of texts stay text, and a doubled dollar sign stands for a single one
  // instead of starting a parameter.
  EXPECT_THAT(gadget.texts, ElementsAre("one", "2", "$3"));
  // A single value is accepted where a list is expected and makes a list of one.
  EXPECT_EQ(gadget.sprites.at(0).name, "Key");
  EXPECT_EQ(gadget.partner, &Get<Probe>("B"));
  // B begins inactive and is shown by the start of A. The partner was found although B was hidden.
  EXPECT_TRUE(IsShown("B"));
  journal.clear();
  gadget.action.Invoke();
  // A handler with no node before the dot belongs to the node that holds the action, hence
  // A.second.
  EXPECT_THAT(Happened(), ElementsAre("B.first", "A.second"));
}

TEST_F(SceneFilesTest, AnIncludeTakesParametersOverridesAndAdditions) {
  Load(R"(
    - {include: drawer, with: {id: A}}
    - include: drawer
      with: {id: B, w: 2, contents: [{name: Key}]}
      pos: [5, 0, 0]
      Gadget: {level: 3}
      RigidBody: {kinematic: true}
      children: [{name: Extra}]
  )");
  EXPECT_EQ(Get("Drawer_A").Position(), Vec3(0, 1, 0));
  EXPECT_EQ(Get<Gadget>("Drawer_A").level, 2u);

  Node& drawer = Get("Drawer_B");
  const Gadget& gadget = Get<Gadget>("Drawer_B");
  EXPECT_EQ(drawer.Position(), Vec3(5, 0, 0));
  // The Gadget given beside the include is merged into the one from the file: level changes, texts
  // stays and no second component appears.
  EXPECT_EQ(drawer.GetComponents<Gadget>().size(), 1u);
  EXPECT_EQ(gadget.level, 3u);
  EXPECT_THAT(gadget.texts, ElementsAre("B"));
  // Children given beside the include are added after those of the file. Key went into Lock
  // through contents, so its parent is the first child.
  EXPECT_THAT(drawer.Children(), ElementsAre(Get("Key").Parent(), &Get("Extra")));
  EXPECT_EQ(gadget.partner, drawer.Children()[0]->GetComponent<Probe>()) << "the nearest of the two locks";
  // The empty BoxCollider takes its size from the shapes. The box reaches x = -1. The knob stands
  // at z = -1 and its sphere lies 0.2 further out with radius 0.2, so it reaches z = -1.4 and y =
  // -0.2.
  EXPECT_TRUE(Near(Get<BoxCollider>("Drawer_B").LocalBounds().min, {-1, -0.2f, -1.4f}));

  const std::vector<Shape>& shapes = Get<Mesh>("Drawer_B").Shapes();
  ASSERT_EQ(shapes.size(), 2u);
  EXPECT_EQ(shapes[0].material, (Material{.color = {0.5f, 0, 0, 1}}));
  // For a material, @ sets the opacity and leaves the alpha of its colour at 1.
  EXPECT_EQ(shapes[1].material, (Material{.color = {1, 0, 0, 1}, .gloss = 1, .opacity = 0.5f}));
}

TEST_F(SceneFilesTest, NodesAreRepeatedLeftOutAndSplicedIn) {
  AddFile("row.yaml", "{params: {count: 1}, nodes: [{each: {i: $count}, name: Slot_$(i+1)}]}");
  // A number counts from 0, so y: 2 gives 0 and 1, and the last variable changes fastest. A list
  // of maps sets several parameters at once, and if drops the Off entry. The included row becomes
  // two nodes beside the others, named from i + 1.
  Load(R"(
    - {each: {x: [L, R], y: 2}, name: $x_$y}
    - {each: [{id: On, wanted: true}, {id: Off, wanted: false}], if: $wanted, name: $(id)ly}
    - {include: row, with: {count: 2}}
  )");
  std::vector<std::string> names;
  for (const Node* node : GetScene().Roots()) names.push_back(node->Name());
  EXPECT_THAT(names, ElementsAre("L_0", "L_1", "R_0", "R_1", "Only", "Slot_1", "Slot_2"));
}

TEST_F(SceneFilesTest, AMistakeNamesItsFileLineAndCause) {
  const std::pair<std::string, std::string> cases[] = {
      {"Gizmo: {}", "unknown component 'Gizmo'"},
      {"position: 1", "unknown key 'position'"},
      {"name: Again", "'name' is given twice"},
      {"pos: [1, 2]", "expected 3 numbers"},
      {"pos: [1, 2, 3/0]", "expected a number"},
      {"pos: [1, 2, $z]", "there is no parameter 'z'"},
      {"pos: ]", ""},
      {"layer: 32", "expected a whole number from 0 to 31"},
      {"Gadget: {levle: 1}", "Gadget has no field 'levle'"},
      {"Gadget: {level: -1}", "expected a whole number"},
      {"Gadget: {letter: ab}", "expected one character"},
      {"Gadget: {side: Up}", "'Up' is not one of BottomLeft"},
      {"Gadget: {tint: mauve}", "'mauve' is neither in the palette nor a colour"},
      {"Gadget: {hides: Nobody}", "there is no node named 'Nobody'"},
      {"Gadget: {partner: Plain}", "Plain has no component TapHandler"},
      {"Gadget: {sprites: [Lost]}", "there is no asset sprites/Lost.svg"},
      {"Gadget: {action: .Jump}", "A has no component with the handler Jump"},
      {"Gadget: {action: .Note}", "the handler needs an argument"},
      {"BoxCollider: {}", "BoxCollider: it needs a size"},
      {"shapes: [{box: 1, depth: 2}]", "'depth' does not belong in this shape"},
      {"shapes: [{box: -1}]", "a length cannot be negative"},
      {"include: lost", "there is no file lost.yaml"},
      {"include: drawer", "drawer.yaml needs the parameter 'id'"},
      {"children: [{include: knob, with: {d: 1}}]", "knob.yaml has no parameter 'd'"},
  };
  // Each mistake goes below the name of A, on the third line, which is the line that the message
  // must give. Plain is there for the case that needs a node without a tap handler.
  for (const auto& [line, cause] : cases) {
    EXPECT_THAT(ErrorOf("- {name: Plain}\n- name: A\n  " + line),
                ::testing::StartsWith("scenes/Test.yaml:3: " + cause));
    // Nothing of a refused scene may remain, not even the valid node before the mistake.
    EXPECT_THAT(GetScene().Roots(), IsEmpty());
  }
}

TEST_F(SceneFilesTest, AMistakeInAnotherFileNamesThatFile) {
  AddFile("smoke.yaml", "name: Smoke\nParticleSystem: {rate: often}");
  EXPECT_THAT(ErrorOf("[{include: smoke}]"), HasSubstr("smoke.yaml:2: expected a number"));
  // A template named by a field is checked when the scene loads, and the error points into its own
  // file, not to the scene that uses it.
  EXPECT_THAT(ErrorOf("[{Gadget: {effect: smoke}}]"), HasSubstr("smoke.yaml:2: expected a number"));
}

TEST_F(SceneFilesTest, ACircleIsAnErrorAndNotACrash) {
  // A file can reach itself as an include, in a list, through its children or as a model. In the
  // last case two parameters need each other: a asks for b, and b asks for a.
  for (const char* loop : {"{include: loop}", "[{include: loop}]", "{children: [{include: loop}]}",
                           "{shapes: [{model: loop}]}", "{params: {a: $b, b: $a + 1}, scale: $a}"}) {
    AddFile("loop.yaml", loop);
    EXPECT_THAT(ErrorOf("[{include: loop}]"), HasSubstr("loop.yaml:1: this goes round in a circle")) << loop;
  }
}

TEST_F(SceneFilesTest, NoAssetPathLeadsOutOfItsFolder) {
  const std::string folder = outside.device.data_folder;
  std::filesystem::create_directory(folder + "/assets");
  // The temporary stream closes at the end of the statement, so the file is complete before it is
  // read.
  std::ofstream(folder + "/assets/in.txt") << "in";
  std::ofstream(folder + "/out.txt") << "out";

  // The first folder does not exist. It must be passed over, so that in.txt is found in the
  // second.
  const FolderAssets assets({folder + "/missing", folder + "/assets"});
  EXPECT_EQ(assets.Read("in.txt"), "in");
  // The file is really there, so this is refused because of its path and not for want of a file.
  // The absolute path below is refused likewise.
  EXPECT_FALSE(assets.Read("../out.txt"));
  EXPECT_FALSE(assets.Exists(folder + "/out.txt"));
}

}  // namespace
}  // namespace tessavel::engine
