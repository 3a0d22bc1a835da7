#pragma once

#include <string>

#include "stage/engine_types.h"

/// The level's constants: what the scene components share, and the values that a scene may leave at zero.
namespace tessavel::Params {

// The game. The author is a setting of the build.
extern const std::string Author;
inline constexpr const char* Title = "Tessavel";
inline constexpr std::int32_t FPS = 30;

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

// What the running engine says.
std::string Version();
std::string DisplayTitle();
/// The frame's time step, or the fixed one if that is longer.
float DeltaTime();

}  // namespace tessavel::Params
