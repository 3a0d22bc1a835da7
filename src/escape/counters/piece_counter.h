#pragma once

#include "stage/element.h"
#include "stage/transform.h"

namespace tessavel {

/// The piece on a chess square, as two letters.
namespace PieceStatusMd {

inline constexpr std::string_view ModuleName = "PieceStatusMd";

enum class PieceKind : char16_t {
  King = u'K',
  Queen = u'Q',
  Rook = u'R',
  Bishop = u'B',
  Knight = u'N',
  Pawn = u'P',
  Empty = u'E',
};
BOOST_DESCRIBE_ENUM(PieceKind, King, Queen, Rook, Bishop, Knight, Pawn, Empty)

enum class PieceColor : char16_t { White = u'W', Black = u'B', Empty = u'E' };
BOOST_DESCRIBE_ENUM(PieceColor, White, Black, Empty)

struct PieceStatusDto {
  std::string ParentName;  ///< the square's
  char16_t PieceKind;
  char16_t PieceColor;
};
RECORD(PieceStatusDto, ParentName, PieceKind, PieceColor);

struct PieceStatus {
  NameMd::Name ParentName;
  PieceStatusMd::PieceKind PieceKind;
  PieceStatusMd::PieceColor PieceColor;
};
RECORD(PieceStatus, ParentName, PieceKind, PieceColor);

inline const PieceStatus DefaultPieceStatus{NameMd::DefaultName, PieceKind::Empty, PieceColor::Empty};

Result<PieceStatus> Create(const PieceStatusDto& pieceStatusDto);
PieceStatusDto Value(const PieceStatus& pieceStat);

}  // namespace PieceStatusMd

/// One square of a chess board.
namespace PieceCounterMd {

inline constexpr std::string_view ModuleName = "PieceCounterMd";

struct PieceCounterDto {
  std::string Name;
  std::int32_t Layer;
  bool Active;
  TransformMd::TransformDto Transform;
  PieceStatusMd::PieceStatusDto PieceStatus;
};
RECORD(PieceCounterDto, Name, Layer, Active, Transform, PieceStatus);

struct PieceCounter {
  NameMd::Name Name;
  LayerMd::Layer Layer;
  ActiveMd::Active Active;
  TransformMd::Transform Transform;  ///< the pose at creation; never applied
  PieceStatusMd::PieceStatus PieceStatus;
};
RECORD(PieceCounter, Name, Layer, Active, Transform, PieceStatus);

inline const PieceCounter DefaultPieceCounter{NameMd::DefaultName, LayerMd::DefaultLayer, ActiveMd::DefaultActive,
                                              TransformMd::DefaultTransform, PieceStatusMd::DefaultPieceStatus};

Result<PieceCounter> Create(const PieceCounterDto& pieceCounterDto);
PieceCounterDto Value(const PieceCounter& pieceCounter);
PieceCounter SetOccupied(PieceStatusMd::PieceKind pieceKind, PieceStatusMd::PieceColor pieceColor,
                         const PieceCounter& pieceCounter);
PieceCounter SetEmpty(const PieceCounter& pieceCounter);

}  // namespace PieceCounterMd

namespace PieceCounterPr {

using PieceCounterMd::PieceCounter;

inline constexpr std::string_view ModuleName = "PieceCounterPr";

/// Put this piece on the square.
struct MsgHand {
  PieceStatusMd::PieceKind PieceKind;
  PieceStatusMd::PieceColor PieceColor;
};
RECORD(MsgHand, PieceKind, PieceColor);

using Msg = MsgHand;

/// The kind letter and the colour letter.
using KindAndColor = std::pair<char16_t, char16_t>;

Result<PieceCounter> Create(const std::string& nameDto, std::int32_t layerDto, bool activeDto,
                            const TransformMd::TransformDto& tfDto,
                            const PieceStatusMd::PieceStatusDto& pieceStatusDto);
Result<PieceCounter> Load(const SaveContext& context, const std::string& nameDto);
Result<Unit> Save(const SaveContext& context, const PieceCounter& model);
void View(const PieceCounter& model, Node& transform);
PieceCounter Update(const Msg& msg, const PieceCounter& model);
/// Does not check the letters.
Transition<PieceCounter, Node&> Change(char16_t pieceKind, char16_t pieceColor, const PieceCounter& pieceCounter);
KindAndColor GetKindAndColor(const PieceCounter& pcCounter);

}  // namespace PieceCounterPr

namespace PieceCounterVw {

using PieceCounterMd::PieceCounter;
using PieceCounterPr::KindAndColor;

inline constexpr std::string_view ModuleName = "PieceCounterVw";

inline const DataMd::SaveAction NoSave = DataMd::GetNoSave();
inline const DataMd::ViewAction<Node&> NoView = DataMd::GetNoView<Node&>();

/// The letters count only at the first start; after that the stored ones do.
Result<PieceCounter> Start(const SaveContextDto& contextDto, Node& transform, char16_t pieceKind, char16_t pieceColor,
                           const StartOver<PieceCounter>& startOver);
/// A letter that names no kind or colour is an error, and is not stored.
Result<PieceCounter> Change(const SaveContextDto& contextDto, Node& transform, char16_t pieceKind, char16_t pieceColor);
Result<KindAndColor> GetPieceKindAndColor(const SaveContextDto& contextDto, const std::string& name);
/// What the piece of that name is: its first letter, and black if its name says so ("QueenBlack_01").
KindAndColor LettersOf(const std::string& pieceName);
/// Shows the named node on the square, as its child. Stores nothing. Moves nothing if that node is the square or one
/// of its ancestors.
Result<Unit> SetPieceCounter(Node& transform, const std::string& pieceNameDto);

}  // namespace PieceCounterVw

}  // namespace tessavel
