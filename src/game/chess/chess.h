#pragma once

#include <string>
#include <utility>

#include "game/common/debounced.h"
#include "game/items/items.h"
#include "stage/engine_types.h"

namespace tessavel {

enum class PieceKind : char16_t { Empty = 'E', Queen = 'Q' };
BOOST_DESCRIBE_ENUM(PieceKind, Empty, Queen)
enum class PieceColor : char16_t { Empty = 'E', White = 'W', Black = 'B' };
BOOST_DESCRIBE_ENUM(PieceColor, Empty, White, Black)

/// A square of the chess board. A zoomed tap while it is empty puts the black queen from the hand on it, and has its
/// panel check the code.
class PieceCounterView : public TapTarget {
 public:
  static constexpr int ExecutionOrder = 4;  // after its panel, and before the queen takes her stored place

  /// The letters of the piece on the square. If they cannot be read: an error line, and '?' for both.
  static std::pair<char16_t, char16_t> GetPieceKindAndColor(const PieceCounterView& view);
  /// Stores the letters on the square, if the camera is zoomed on it already. Moves no piece.
  static bool ChangePiece(Node& cameraTf, Node& pieceCntTf, PieceKind pcKind, PieceColor pcColor);

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnTapped(const engine::Tap& tap) override;

  bool _changePieceAndUpdateItem(const std::string& itemHolderName, PieceKind pcKind, PieceColor pcColor);

  std::string _putSound;

  SCENE_MEMBERS(PieceCounterView, TapTarget, _putSound)
};

/// The black queen. A tap lifts her into the item bar, from a square or from where she lies, until she is used.
class PieceView : public TapTarget, public engine::CollisionHandler {
 public:
  static constexpr int ExecutionOrder = ItemExecutionOrder;

  /// Takes her one use: she can no longer be picked up.
  static bool Used(const PieceView& view);

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnTapped(const engine::Tap& tap) override;
  void OnCollision(const engine::Collision& collision) override;

  bool _picked(Node& cameraTf);

  Vec3 pickedScale{0.8F};  ///< her size in the world from the first pick-up on

  SCENE_MEMBERS(PieceView, TapTarget, pickedScale)
};

}  // namespace tessavel
