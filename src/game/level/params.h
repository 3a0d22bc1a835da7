#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "stage/engine_types.h"
#include "store/save_context.h"

/// The level table: what the scene components share, and the values that a scene may leave at zero.
namespace tessavel::Params {

// The game and its save file. The author, the password and the salt are settings of the build.
extern const std::string Author;
inline constexpr const char* Title = "Tessavel";
inline constexpr const char* DatFile = "TessavelAppPref.dat";
inline constexpr std::int32_t FPS = 30;
inline constexpr bool IsCache = true;
inline constexpr bool IsEnc = true;
inline constexpr std::int32_t KeySz = 128;
inline constexpr std::int32_t BlockSz = 128;
inline constexpr std::int32_t IterCnt = 1;
extern const std::string Pass;
extern const std::string Salt;

// Scene objects.
inline constexpr const char* PanelHintName = "PanelHint_01";
inline constexpr const char* PoolHintName = "PoolHint_01";
inline constexpr const char* CameraName = "Camera_01";
inline constexpr const char* ItemHolderName = "ItemHolder_01";
inline constexpr const char* PassHolderName = "PassHolder_01";
inline constexpr const char* PartCombinerName = "PartCombiner_01";
inline constexpr const char* DoorNameGoal = "Door_02";
inline constexpr const char* AudioPlayerName = "AudioPlayer";
inline constexpr const char* PoolTemplateName = "PoolTemplate_01";
inline constexpr const char* PoolSpriteName = "PoolSprite_01";
inline constexpr const char* ButtonMoveCtrlName = "ButtonMoveCtrl_01";
inline constexpr const char* ButtonBackName = "Button_Back";
inline constexpr const char* ButtonItemCtrlName = "ButtonItemCtrl_01";
inline constexpr const char* PanelItemName = "PanelItem_01";
inline constexpr const char* PersistentDataName = "PersistentData_01";
inline constexpr const char* EmptyItemName = "";
inline constexpr const char* EmptySpriteName = "UISprite";

// Sounds.
inline constexpr const char* DoorOpenSound = "DoorOpen";
inline constexpr const char* DoorCloseSound = "DoorClose";
inline constexpr const char* ForceCloseSound = "ForceClose";
inline constexpr const char* DoorRoomOpenSound = "DoorRoomOpen";
inline constexpr const char* DoorRoomCloseSound = "DoorRoomClose";
inline constexpr const char* DrawerOpenSound = "DrawerOpen";
inline constexpr const char* DrawerCloseSound = "DrawerClose";
inline constexpr const char* GetItemSound = "GetItem";
inline constexpr const char* ItemCombineSound = "ItemCombine";
inline constexpr const char* ChessPiecePutSound = "ChessPiecePut";
inline constexpr const char* MuteSound = "Mute";

// Metres, degrees and seconds.
inline constexpr float CameraHeight = 1.7F;
inline constexpr float CameraPitch = 20;
inline constexpr float CameraZoomRate = 0.5F;
inline constexpr float CameraMoveDuration = 0.25F;
inline constexpr float DoorRotateDegree = 85;
inline constexpr float DoorRotateDuration = 0.5F;
inline constexpr float DrawerSlideRate = 0.7F;  ///< a share of the drawer's size
inline constexpr float DrawerSlideDuration = 0.5F;
inline constexpr float Eps = 0.001F;
inline constexpr float CenterWallZ = 4;

// The slots of the item bar.
inline constexpr Color SelectedColor{160 / 255.F, 240 / 255.F, 200 / 255.F, 0.98F};
inline constexpr Color PartSelectedColor{240 / 255.F, 200 / 255.F, 160 / 255.F, 0.98F};
inline constexpr Color UnselectedColor{1, 1, 1, 1};

/// The nine code panels, in the order of their hints.
extern const std::vector<std::string> LockNames;

/// Values by scene-object name.
template <class T>
using Table = std::map<std::string, T, std::less<>>;

extern const Table<Vec3> OpenAxes;
extern const Table<float> RotateAngle;
extern const Table<float> SlideRate;
extern const Table<float> MoveTime;
extern const Table<float> MagnificationRateInItemPanel;
/// "Pass_" and the SHA-256 digest of each lock's code.
extern const Table<std::string> Passes;

template <class T>
T Lookup(const Table<T>& table, std::string_view name, std::type_identity_t<T> fallback) {
  const auto entry = table.find(name);
  return entry == table.end() ? fallback : entry->second;
}

// The camera's home poses, at room * 4 + facing. Facing 0 looks along +z, and each next one 90 degrees to the right.
inline constexpr std::array<Vec3, 8> HomePositions{{
    {0, CameraHeight, 0.2F},
    {-1.8F, CameraHeight, 2},
    {0, CameraHeight, 3.8F},
    {1.8F, CameraHeight, 2},
    {-1, CameraHeight, 5},
    {-3.6F, CameraHeight, 8},
    {-1, CameraHeight, 11.5F},
    {1.4F, CameraHeight, 8},
}};
inline constexpr std::array<Vec3, 8> HomeAngles{
    {{25, 0, 0}, {25, 90, 0}, {25, 180, 0}, {25, 270, 0}, {25, 0, 0}, {25, 90, 0}, {25, 180, 0}, {25, 270, 0}}};

enum class Direction { Forward, Right, Back, Left };
BOOST_DESCRIBE_ENUM(Direction, Forward, Right, Back, Left)

int _roomIdx(Vec3 position);
/// The home pose after a turn, or for Forward and Back the same facing in the other room. A yaw that is not within Eps
/// of 0, 90 or 180 counts as 270.
int NextHomeIdx(Vec3 position, Vec3 angles, Direction inputDir);

// What the running engine says.
std::string Version();
std::string DisplayTitle();
/// The frame's time step, or the fixed one if that is longer.
float DeltaTime();
std::string BasePath();
std::string DatPath();

Option<EncryptMd::EncParamDto> GetEncParamDtoOp(bool isEnc, std::int32_t keySz, std::int32_t blockSz,
                                                std::int32_t iterCnt, const std::string& pass, const std::string& salt);
Option<std::string> GetDataPathDtoOp(bool isCache, std::string_view datFile);
std::string GetDataPath(bool isCache, std::string_view datFile);

/// The save context that components pass to every view operation: encrypted, in memory.
SaveContextDto Context();

}  // namespace tessavel::Params
