/*
 * Checks the values that scenes are built from without opening a scene: what their creation
 * accepts, how they are stored and printed, and how names, directions and the camera's angle are
 * worked out. Creation returns a result, and the tables compare its outcome as text, so the
 * wording of the errors is fixed here as well. The last test captures the log to see which kind of
 * failure goes to which list.
 */
#include "stage/values.h"

#include "stage/camera_ui.h"
#include "stage/log.h"
#include "stage/name.h"
#include "stage/sprites.h"
#include "stage/swipe.h"
#include "stage/transform.h"
#include "stage/ui/button.h"
#include "store/json.h"
#include "support/results.h"

namespace tessavel::test {
namespace {

using testing::ElementsAre;

// The type's name without its ending gives the prefix Item that the checks below demand.
struct ItemTypDto {};
RECORD(ItemTypDto);

TEST(SceneValues, AreCheckedWhenMade) {
  // The pass pattern may match anywhere, so one ASCII letter in "- a!" is enough, while "é_" has
  // none. DoorLock_01 must not fail for beginning with Door as well. A name made with its type
  // needs just the underscore, so even "_x" will do.
  const std::pair<std::string, std::string> cases[] = {
      {Outcome(LayerMd::Create(31)), "Ok"},
      {Outcome(LayerMd::Create(32)), "Error: LayerMd.Create: Layer value must be [0,31]"},
      {Outcome(PassMd::Create("- a!")), "Ok"},
      {Outcome(PassMd::Create("é_")), "Error: PassMd.Create: é_ does not match the pattern [a-zA-Z0-9]+"},
      {Outcome(NameMd::Create(ItemTypDto{}, "Item_01")), "Ok"},
      {Outcome(NameMd::Create(ItemTypDto{}, "Item")), "Error: NameMd.CheckName: Item does not match Item_*"},
      {Outcome(NameMd::CheckNames({"Door", "DoorLock"}, "DoorLock_01")), "Ok"},
      {Outcome(NameMd::Create(std::vector{ItemTypDto{}}, "ItemX_01")),
       "Error: NameMd.CheckNames: ItemX_01 does not match any of Item"},
      {Outcome(NameMd::CreateNameWithDto("_x")), "Ok"},
      {Outcome(NameMd::CreateNameWithDto("Slot")),
       "Error: NameMd.CreateNameWithDto: Slot does not contain a type name"},
  };
  for (const auto& [outcome, expected] : cases) EXPECT_EQ(outcome, expected);

  // Channels outside 0 to 1 are clamped and not refused.
  EXPECT_EQ(ToString(ColorMd::Create({1.5F, -0.2F, 0.5F, 1}).ResultValue()), "RGBA(1.000, 0.000, 0.500, 1.000)");
  // A value beyond the enum's cases throws instead of returning an error.
  EXPECT_THROW(AxisMd::Create({AxisMd::AxisE{3}, {}}), std::logic_error);
}

TEST(SceneValues, KeepTheirStoredForm) {
  const AxisMd::AxisDto axis{AxisMd::AxisE::Y, {0, 0, -1.5F}};
  // The axis is stored as the number of its case, so reordering the enum would change the meaning
  // of saved records.
  EXPECT_EQ(JsonConvertMd::ToJson(AxisMd::Value(AxisMd::Create(axis))).ResultValue(),
            R"({"AxisDir":1,"AxisVec":{"X":0.0,"Y":0.0,"Z":-1.5}})");
  EXPECT_EQ(ToString(AxisMd::Create(axis)), "AxisY { AxisVec = (0.00, 0.00, -1.50) }");
}

TEST(AxisMd, NamesTheNearestCompassPoint) {
  using enum AxisMd::Direction;
  // Yaw is taken round the circle, so -90 is 270, or West. A tie goes to the next point clockwise:
  // 45 to East and 315 to North. Pitch and roll of 100 must not matter.
  for (const auto& [yaw, point] :
       {std::pair(-90.F, West), {45.F, East}, {180.F, South}, {315.F, North}, {-360.F, North}}) {
    EXPECT_EQ(AxisMd::GetDirection(AxisMd::AxisZ{}, {100, yaw, 100}), point) << yaw;
  }
}

TEST(SpriteNames, FollowFromNodeNames) {
  for (const char* name : {"Key", "Sprite_Key"})
    EXPECT_EQ(NameMd::CreateSpriteName(name).ResultValue().Value, "Sprite_Key");
  // The body is what lies between the first Sprite_ and the next one, here with its underscore.
  EXPECT_EQ(NameMd::GetSpriteBodyName("Sprite_A_Sprite_B").SomeValue(), "A_");
  EXPECT_TRUE(NameMd::GetSpriteBodyName("Key_01").IsNone());
  EXPECT_EQ(SpriteManageMd::GetSpriteName("a-Key_R_01"), "a-Key");
  // Both cut at the first underscore, but this one also drops everything up to the hyphen.
  EXPECT_EQ(SpriteManager::GetSpriteName("a-Key_R_01"), "Key");
}

TEST(SceneValues, PrintTheNamesOfTheirCases) {
  EXPECT_EQ(ToString(std::tuple(ButtonPr::Msg::ToInactive, ButtonCtrlVw::ZoomMode::Home,
                                SwipeCtrlMd::MouseButton::Middle, SwipeCtrlMd::InputAxis::Horizontal)),
            "(ToInactive, Home, Middle, Horizontal)");
}

TEST(CameraModule, KeepsTheDesignWidthInView) {
  // tan 30° × 720 / 1280 = 0.325; divided by 1080 / 2400 it is 0.722, the tangent of 35.82°, which
  // doubled gives 71.64.
  EXPECT_NEAR(CameraModule::GetFieldOfView(1080, 2400, 720, 1280, 60).ResultValue(), 71.64, 0.01);
  EXPECT_TRUE(CameraModule::GetFieldOfView(0, 2400, 720, 1280, 60).IsError());
  EXPECT_TRUE(CameraModule::GetFieldOfView(1080, 2400, 0, 0, 60).IsError());
  // In C++ the remainder of INT32_MIN by -1 overflows, so this pair needs care of its own.
  EXPECT_EQ(CameraModule::Gcd(INT32_MIN, -1), -1);
}

TEST(Dg, PadsValuesAndSortsFailuresByKind) {
  engine::LogCapture log;
  const Result<int> warning = CreateWarnMsg("A", "f", "x");
  Dg::Log("A", std::pair("Angle", 90));
  Dg::LogError("plain");
  Dg::LogError("padded", true);
  EXPECT_FALSE(Dg::LogByKind(Result<int>(1)));
  EXPECT_TRUE(Dg::LogByKind(warning));
  // Wrapping turns a warning into an error, so the same message now lands in the other list. A
  // success, above, is not logged and gives false.
  EXPECT_TRUE(Dg::LogByKind(warning.WrapErr("B", "g")));
  EXPECT_TRUE(Dg::LogWarningOrError(warning));
  // LogByKind prints the warning as a padded sentence, LogWarningOrError as the whole record with
  // its fields.
  EXPECT_THAT(log.Infos(), ElementsAre(" A  Angle = 90 ", " Warning: A.f: x ",
                                       "WarnMsg { MdlName = A, FunName = f, Message = x, IsWarningMsg = True }"));
  EXPECT_THAT(log.Errors(), ElementsAre("plain", " padded  True ", "Error: B.g: Warning: A.f: x"));
}

}  // namespace
}  // namespace tessavel::test
