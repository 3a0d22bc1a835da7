/*
 * Declares a fixed table of kinds, each a name with a set of role bits, and tells the record code
 * how to key and print one. The constants are for code that means one kind, and the array is for
 * code that goes through them all.
 */
#pragma once

#include "core/record.h"

/// The kinds of furniture. A piece is named with its kind's name, "_" and a rest. furniture_registry.h has this
/// module's lookups.
namespace tessavel::OpenableParentTyp {

inline constexpr std::string_view ModuleName = "OpenableParentTyp";

/// What a kind can be the parent of, as bits.
enum Role { IDoorPanelParent = 1, IDrawerParent = 2 };

// The name is a view and owns nothing, so its text must outlive the kind; the literals below do. A
// default kind has an empty name and no role.
struct Kind {
  std::string_view Name;
  // An int, because joining two Role values with | gives an int. Test a role with &: Desk has 1 |
  // 2 = 3, so & IDrawerParent gives 2, while == IDrawerParent is false.
  int Roles = 0;

  bool operator==(const Kind&) const = default;
};

inline constexpr Kind DefaultDoorPanelParent{"DoorPanelParent", IDoorPanelParent};
inline constexpr Kind DefaultDrawerParent{"DrawerParent", IDrawerParent};
inline constexpr Kind DefaultDoor{"Door", IDoorPanelParent};
inline constexpr Kind DefaultBed{"Bed", IDrawerParent};
inline constexpr Kind DefaultCloset{"Closet", IDoorPanelParent};
inline constexpr Kind DefaultChest{"Chest", IDoorPanelParent};
inline constexpr Kind DefaultDesk{"Desk", IDoorPanelParent | IDrawerParent};
inline constexpr Kind DefaultTableMedia{"TableMedia", IDoorPanelParent | IDrawerParent};
inline constexpr Kind DefaultSofa{"Sofa", IDoorPanelParent | IDrawerParent};
inline constexpr Kind DefaultTableEndSingle{"TableEndSingle", IDrawerParent};
inline constexpr Kind DefaultTableEndDouble{"TableEndDouble", IDrawerParent};
inline constexpr Kind DefaultDresser{"Dresser", IDrawerParent};
inline constexpr Kind DefaultCabinetBase{"CabinetBase", IDoorPanelParent | IDrawerParent};
inline constexpr Kind DefaultCabinetWall{"CabinetWall", IDoorPanelParent};
inline constexpr Kind DefaultCabinetWallCorner{"CabinetWallCorner", IDoorPanelParent};
inline constexpr Kind DefaultCabinetBaseSink{"CabinetBaseSink", IDoorPanelParent};
inline constexpr Kind DefaultStove{"Stove", IDoorPanelParent};
inline constexpr Kind DefaultFridge{"Fridge", IDoorPanelParent | IDrawerParent};

// A new constant must be added here as well, or a walk over the array misses it. Some names begin
// with another: "CabinetWallCorner_1" starts with "CabinetWall" but not with "CabinetWall_", so a
// match needs the "_".
inline constexpr Kind Kinds[] = {
    DefaultDoorPanelParent, DefaultDrawerParent, DefaultDoor,        DefaultBed,         DefaultCloset,
    DefaultChest,           DefaultDesk,         DefaultTableMedia,  DefaultSofa,        DefaultTableEndSingle,
    DefaultTableEndDouble,  DefaultDresser,      DefaultCabinetBase, DefaultCabinetWall, DefaultCabinetWallCorner,
    DefaultCabinetBaseSink, DefaultStove,        DefaultFridge};

}  // namespace tessavel::OpenableParentTyp

template <>
struct tessavel::MemberTraits<tessavel::OpenableParentTyp::Kind> {
  // The key leaves out the roles, though == compares them too.
  static std::string_view Key(const OpenableParentTyp::Kind& kind) { return kind.Name; }
  static std::string Text(const OpenableParentTyp::Kind& kind) { return std::string(kind.Name) + " { }"; }
};
