/*
 * Holds the level's values keyed by the exact names of scene objects, which Lookup searches and
 * answers with the caller's fallback where a name is absent. Renaming an object in a scene without
 * its key here therefore raises no error in Lookup: the object just falls back.
 */
#include "game/level/tables.h"

namespace tessavel::Params {

// The position carries meaning, as the panels follow their hints. A name inserted or moved shifts
// the ones after it against theirs.
const std::vector<std::string> LockNames = {
    "KeyParent_Ph01",  "DiskCounterParent_Chest01", "DiskCounterParent_CBS01",  "DiskCounterParent_KnobPanel_Stv01",
    "KeyParent_TV01",  "DiskCounterParent_TES01",   "PieceCounterParent_Chess", "ButtonCounterParent_Frg01",
    "KeyParent_Mtr01",
};

// Not all of these have length 1: Drawer_CBC01 and DoorPanel_Classic16_Hood_01 have two components
// set, which makes about 1.41. Code that needs a unit vector must normalise them first.
const Table<Vec3> OpenAxes = {
    {"DoorPanelPassLock_Chest01", {0, 0, 1}},
    {"DoorPanelPassLock_Oven_Stv01", {1, 0, 0}},
    {"DoorPanelPassLock_R_Frg01", {0, -1, 0}},
    {"DoorPanelPassLock_R_CBS01", {0, -1, 0}},
    {"DoorPanel_Broiler_Stv01", {1, 0, 0}},
    {"DoorPanel_Classic16_Hood_01", {-1, 0, 1}},
    {"DoorPanel_R_Closet_01", {0, -1, 0}},
    {"DoorPanel_L_Sf01", {0, 0, 1}},
    {"DoorPanel_C_Sf01", {0, 0, 1}},
    {"DoorPanel_R_Sf01", {0, 0, 1}},
    {"DoorPanel_R_TM01", {0, -1, 0}},
    {"Drawer_CBC01", {1, 0, -1}},
    {"Drawer_L_Sf01", {1, 0, 0}},
    {"Drawer_R_Sf01", {-1, 0, 0}},
};

// Degrees. The oven's 85 equals DoorRotateDegree but is written out, so a change of that constant
// does not reach this door.
const Table<float> RotateAngle = {
    {"DoorPanelPassLock_Chest01", 120}, {"DoorPanelPassLock_Oven_Stv01", 85}, {"DoorPanelLock_Door01", 120},
    {"DoorPanelLock_Door02", 100},      {"DoorPanel_Broiler_Stv01", 90},      {"DoorPanel_Classic16_Hood_01", 45},
    {"DoorPanel_Paint1_01", 180},
};

// A share of the drawer's size, like DrawerSlideRate: a drawer of 1 metre moves 0.22 instead of
// 0.7.
const Table<float> SlideRate = {{"DrawerLock_Paint01", 0.22F}};

// Seconds, to be read together with RotateAngle: 120 degrees in 1 second for DoorPanelLock_Door01,
// but 100 degrees in 2 for DoorPanelLock_Door02, less than half the speed.
const Table<float> MoveTime = {
    {"DoorPanelPassLock_Oven_Stv01", 0.5F},
    {"DoorPanelLock_Door01", 1},
    {"DoorPanelLock_Door02", 2},
    {"DrawerPassLock_Chess", 0.5F},
};

// The keys end in _Pool, so looking up KeyDoor instead of KeyDoor_Pool yields the fallback.
const Table<float> MagnificationRateInItemPanel = {
    {"KeyDoor_Pool", 0.6F},         {"KeyDoorRoom_Pool", 0.6F},         {"PcKeyboard_Pool", 0.45F},
    {"PcMouse_Pool", 0.6F},         {"PcKeyboardAndMouse_Pool", 0.45F}, {"ScrewdriverGrip_Pool", 0.5F},
    {"ScrewdriverEdge_Pool", 0.5F}, {"Screwdriver_Pool", 0.6F},         {"RemoteEmpty_Pool", 0.5F},
    {"Remote_Pool", 0.5F},          {"RemoteBattery_Pool", 0.6F},       {"QueenBlack_Pool", 0.6F},
};

// PassLockHolderView takes its entry on creation if its own pass name is empty, and logs an error
// for a value that does not begin with Pass_. A new code needs its new digest here, behind that
// prefix.
const Table<std::string> Passes = {
    {"PassLockHolder_CBS01", "Pass_7323374915f195ab9871a0cb72296bcef4d2a163d659d138b9029701b405ac6f"},
    {"PassLockHolder_Chess01", "Pass_0e4ac303fa54a92cebc81d837d132c86ae697d7dfd74b8e461e941cf700b1940"},
    {"PassLockHolder_Chest01", "Pass_20d0fbf03df31f3d680e0b9db8b6508727ad9672135155185fdee11f8e07e7f6"},
    {"PassLockHolder_DwTop_TM01", "Pass_f52c1308a6e3dcaeb86e48331f2e5bc3fa26b02bf776513f0ec2e917e56d2077"},
    {"PassLockHolder_Dw_Desk01", "Pass_965b46f5fa31679327eb438f6249c982514fec6b1de5fe4fd1c1aa3b3412a379"},
    {"PassLockHolder_Frg01", "Pass_39be3e9ed2896964ab9c4396be9b66ea6df3713805c7f2fcee33c3c7210830e7"},
    {"PassLockHolder_Ph01", "Pass_bfe9c3c5714f2f370608330e63f3c515344594b2c79c2656931d853b17146e71"},
    {"PassLockHolder_Stv01", "Pass_01618358b525d4245ce1b96b5976cfe18ac6cab6841513cd3ecd76c517341948"},
    {"PassLockHolder_TES01", "Pass_85e36899399df701301f6741ffab57962a14326584b6f082ae0e87d90e492fd4"},
};

}  // namespace tessavel::Params
