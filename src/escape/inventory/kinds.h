#pragma once

#include "core/option.h"

/// The kinds of things that the player can carry. A scene object of a kind is named with the kind's name, "_" and a
/// rest. The kind's sprite has the bare name, and its enlarged display object the name and "_Pool".
namespace tessavel::PartItemTyp {

inline constexpr std::string_view ModuleName = "PartItemTyp";

BOOST_DEFINE_ENUM_CLASS(Kind, KeyDoor, KeyDrawer, KeyDoorRoom, QueenBlack, PcKeyboard, PcMouse, PcKeyboardAndMouse,
                        ScrewdriverGrip, ScrewdriverEdge, Screwdriver, RemoteEmpty, RemoteBattery, Remote)
using enum Kind;

inline constexpr Kind DefaultKeyDoor = KeyDoor;
inline constexpr Kind DefaultKeyDrawer = KeyDrawer;  ///< only ever a virtual key
inline constexpr Kind DefaultKeyDoorRoom = KeyDoorRoom;
inline constexpr Kind DefaultQueenBlack = QueenBlack;
inline constexpr Kind DefaultPcKeyboard = PcKeyboard;
inline constexpr Kind DefaultPcMouse = PcMouse;
inline constexpr Kind DefaultPcKeyboardAndMouse = PcKeyboardAndMouse;
inline constexpr Kind DefaultScrewdriverGrip = ScrewdriverGrip;
inline constexpr Kind DefaultScrewdriverEdge = ScrewdriverEdge;
inline constexpr Kind DefaultScrewdriver = Screwdriver;
inline constexpr Kind DefaultRemoteEmpty = RemoteEmpty;
inline constexpr Kind DefaultRemoteBattery = RemoteBattery;
inline constexpr Kind DefaultRemote = Remote;

/// The kinds that are one half of an item.
inline constexpr std::string_view PartTypeNames[] = {"ScrewdriverGrip", "ScrewdriverEdge", "RemoteEmpty",
                                                     "RemoteBattery",   "PcKeyboard",      "PcMouse"};

std::string KindName(Kind kind);

/// The kind that stands before the first "_" of a scene object's name.
Option<Kind> KindOf(std::string_view name);
bool IsPart(std::string_view name);

/// The item name with which a solved code opens the item lock of `lockedName`: "KeyDoor_DoorPanelPassLock_Chest01".
std::string VirtualKeyName(Kind kind, std::string_view lockedName);

}  // namespace tessavel::PartItemTyp

template <>
struct tessavel::MemberTraits<tessavel::PartItemTyp::Kind> {
  static std::string Text(PartItemTyp::Kind kind) { return PartItemTyp::KindName(kind) + " { }"; }
};
