/*
 * Plays a small chess board by taps and checks where the queen ends up: on the tray, in the item
 * bar, in the hand or on a square. She reaches a square in a set order: one tap takes her into the
 * bar, one on the bar's button puts her in the hand, one zooms on the board and the next puts her
 * down. Reloads in between show that the stored records bring the same state back.
 */
#include "game/chess/chess.h"

#include "engine/physics.h"
#include "game/locks/lock_holders.h"
#include "store/cache.h"
#include "store/hash.h"
#include "support/inventory_fixture.h"
#include "support/starting_over.h"

namespace tessavel::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

/// Three squares, of which the last is the right one. The queen falls onto a tray beside them.
class Chess : public InventoryFixture {
 protected:
  // The queen's text goes either into the tray's children or into the first square's. The squares
  // lie at $i*0.3 - 0.3, so at -0.3, 0 and 0.3. The pass is the hash of "001", which the queen
  // matches on the third square alone.
  void LoadBoard(bool queenOnFirstSquare = false) {
    const std::string queen =
        "{name: QueenBlack_01, pos: [0, 0.1, 0], PieceView: {}, RigidBody: {}, BoxCollider: {size: 0.1, center: [0, "
        "0.05, 0]}}";
    LoadWithInventory(R"(
      - {name: PiecePool_}
      - name: Table_01
        pos: [0, 0.5, 3]
        children:
          - {name: KeyDoor_01, pos: [-0.6, 0, -0.3], KeyDoorView: {}, RigidBody: {kinematic: true}, BoxCollider: {size: 0.1}}
          - {name: Tray_01, pos: [0.6, 0, -0.3], BoxCollider: {size: 0.2, center: [0, -0.1, 0]}, children: [)" +
                          (queenOnFirstSquare ? "" : queen) + R"(]}
          - name: PieceCounterParent_Board
            CounterParentView: {}
            ZoomWorkerView: {_zoomPosOffset: [0, 1.5, -1.5], _zoomAngOffset: [45, 0, 0]}
            children:
              - {name: PassLockHolder_Board, PassLockHolderView: {_lockPassName: Pass_)" +
                          HashMd::GetSHA256Hash("001").ResultValue() + R"(}}
              - each: [{i: 0, pieces: [)" +
                          (queenOnFirstSquare ? queen : "") + R"(]}, {i: 1, pieces: []}, {i: 2, pieces: []}]
                name: PieceCounter_$i
                pos: [$i*0.3 - 0.3, 0, 0]
                PieceCounterView: {}
                BoxCollider: {size: [0.3, 0.02, 0.3], center: [0, -0.01, 0]}
                children: [$pieces]
    )",
                      1);
  }

  /// Takes the queen from where she is into the hand, and zooms on the board.
  void HoldQueen() {
    for (const char* name : {"QueenBlack_01", "ButtonItem_0"}) TapAndWait(name);
    // From afar, this tap only zooms. On a board already zoomed on, the same tap would put her
    // down, so it is left out then.
    if (ZoomTarget().empty()) TapAndWait("PieceCounter_1");
    ASSERT_EQ(InHand(), "QueenBlack_01");
  }

  /// The squares' stored letters.
  std::string Board() {
    std::string board;
    for (const char* name : {"PieceCounter_0", "PieceCounter_1", "PieceCounter_2"}) {
      const auto [kind, color] = PieceCounterView::GetPieceKindAndColor(Get<PieceCounterView>(name));
      // Each square adds three characters, so the queen on the middle one reads "EE QB EE ".
      board += {static_cast<char>(kind), static_cast<char>(color), ' '};
    }
    return board;
  }

  Node& Queen() { return Get("QueenBlack_01"); }
  bool IsLocked() { return PassLockHolderView::IsLocked(Get<PassLockHolderView>("PassLockHolder_Board")); }
};

TEST_F(Chess, TheQueenIsPutDownAndLiftedAgain) {
  LoadBoard();
  const auto& body = Get<engine::RigidBody>("QueenBlack_01");
  EXPECT_EQ(body.Constraints(), 122);
  // She needs this second to come to rest; only then is her body kinematic and its constraints
  // changed.
  Wait(1);
  EXPECT_TRUE(body.IsKinematic());
  EXPECT_EQ(body.Constraints(), 126);

  HoldQueen();
  EXPECT_EQ(Board(), "EE EE EE ") << "the first tap only zooms";
  EXPECT_EQ(Queen().Parent()->Name(), "PiecePool_");
  TapAndWait("PieceCounter_1");
  EXPECT_THAT(TakeSounds(), ElementsAre("GetItem", "ChessPiecePut"));
  EXPECT_EQ(InHand() + InSlot(0), "");

  Reload();
  Wait(0.5F);
  EXPECT_EQ(Board(), "EE QB EE ");
  EXPECT_TRUE(IsLocked());
  EXPECT_EQ(Queen().Parent()->Name(), "PieceCounter_1");
  // The table stands at (0, 0.5, 3) and square 1 at 1*0.3 - 0.3 = 0 from it, so the two points are
  // the same.
  EXPECT_TRUE(Near(Queen().Position(), {0, 0.5F, 3}, 0.01F));
  EXPECT_TRUE(Near(Queen().WorldScale(), Vec3(0.8F)));

  TapAndWait("QueenBlack_01");
  Reload();
  EXPECT_EQ(Board(), "EE EE EE ");
  EXPECT_EQ(InSlot(0), "QueenBlack_01");
  EXPECT_FALSE(IsShown("QueenBlack_01"));
  EXPECT_THAT(log.Errors(), IsEmpty());
}

// The queen's record starts over: she stands on the square that holds her, or stays in the bar that holds her.
TEST_F(Chess, AQueenThatStartsOverStandsWhereTheOtherRecordsSay) {
  LoadBoard();
  HoldQueen();
  TapAndWait("PieceCounter_1");
  // Only her own record is spoiled. The square's stays whole and decides where she stands.
  ASSERT_OK(CacheMd::WriteKeyVal("QueenBlack_01", "not a record"));
  Reload();
  Wait(0.5F);
  EXPECT_EQ(Queen().Parent()->Name(), "PieceCounter_1");
  EXPECT_TRUE(Near(Queen().Position(), {0, 0.5F, 3}, 0.01F));
  EXPECT_TRUE(IsShown("QueenBlack_01"));
  EXPECT_THAT(log.Errors(), ElementsAre(StartsOver("PieceView", "QueenBlack_01")));
  log.Clear();

  TapAndWait("QueenBlack_01");
  ASSERT_EQ(InSlot(0), "QueenBlack_01");
  ASSERT_OK(CacheMd::WriteKeyVal("QueenBlack_01", "not a record"));
  Reload();
  EXPECT_FALSE(IsShown("QueenBlack_01"));
  EXPECT_EQ(InSlot(0), "QueenBlack_01");
  log.Clear();
}

TEST_F(Chess, OnTheRightSquareSheOpensTheLockAndStaysForGood) {
  LoadBoard();
  HoldQueen();
  TapAndWait("PieceCounter_2");
  EXPECT_FALSE(IsLocked());
  Reload();
  TapAndWait("Button_Home");
  // This tap neither lifts her nor zooms on the board, as the three checks below show.
  TapAndWait("QueenBlack_01");
  EXPECT_EQ(ZoomTarget(), "");
  EXPECT_EQ(Board(), "EE EE QB ");
  EXPECT_EQ(InSlot(0), "");
  EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(Chess, ASquareTakesNoOtherItem) {
  LoadBoard();
  // The key is taken, then held. The first tap on the square zooms, and the second tries to put
  // the key down and is refused.
  for (const char* name : {"KeyDoor_01", "ButtonItem_0", "PieceCounter_2", "PieceCounter_2"}) TapAndWait(name);
  EXPECT_THAT(log.Infos(), Contains(" Cannot put the item as QueenBlack piece "));
  EXPECT_EQ(Board(), "EE EE EE ");
  EXPECT_EQ(InHand(), "KeyDoor_01");
}

TEST_F(Chess, AQueenOnASquareStaysThereWhileTheBarIsFull) {
  LoadBoard(true);
  EXPECT_TRUE(Get<engine::RigidBody>("QueenBlack_01").IsKinematic());
  // The key fills the bar. The first tap on the queen zooms, and the second would lift her but
  // finds no room.
  for (const char* name : {"KeyDoor_01", "QueenBlack_01", "QueenBlack_01"}) TapAndWait(name);
  EXPECT_EQ(ZoomTarget(), "PieceCounterParent_Board");
  EXPECT_THAT(log.Infos(), Contains(" The item bar is full "));
  EXPECT_EQ(Board(), "QB EE EE ");
  EXPECT_TRUE(IsShown("QueenBlack_01"));
  EXPECT_TRUE(Near(Queen().WorldScale(), Vec3(1)));
}

}  // namespace
}  // namespace tessavel::test
