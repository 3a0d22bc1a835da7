/*
 * Keeps which chess piece stands on a square, as a kind letter and a colour letter, and shows or
 * hides the square's node. A call enters in PieceCounterVw, which checks the save context and
 * loads the stored square; PieceCounterPr then builds the next state through PieceCounterMd, and
 * the result is saved and drawn. Records travel as values, so the old square stays as it was.
 * Letters from outside must pass PieceStatusMd::Create before they reach PieceCounterPr::Change.
 * The piece's own node is moved separately, by SetPieceCounter.
 */
#include "escape/counters/piece_counter.h"

#include <fmt/format.h>

#include "stage/log.h"
#include "stage/scene_node.h"
#include "stage/tree.h"
#include "stage/view.h"

namespace tessavel {

using PieceStatusMd::PieceColor;
using PieceStatusMd::PieceKind;

namespace PieceStatusMd {
namespace {

// The cast is defined for any char16_t, as that is the enum's underlying type, so it can come
// before the test. The described name then decides: u'K' gives King, while u'X' has no name,
// yields nullptr and ends in "Invalid PieceKind X".
template <class Enum>
Result<Enum> FromLetter(char16_t letter, fmt::format_string<std::string> invalid) {
  if (boost::describe::enum_to_string(Enum{letter}, nullptr)) return Enum{letter};
  return CreateErrMsg(ModuleName, "Create", fmt::format(invalid, ToString(letter)));
}

}  // namespace

Result<PieceStatus> Create(const PieceStatusDto& pieceStatusDto) {
  TRY_LET(parentName, NameMd::CreateNameWithDto(pieceStatusDto.ParentName).WrapErr(ModuleName, "Create"));
  // Each letter is read against its own enum, because the same letter can mean two things: 'B' is
  // Bishop as a kind and Black as a colour.
  TRY_LET(kind, FromLetter<PieceKind>(pieceStatusDto.PieceKind, "Invalid PieceKind {0}"));
  TRY_LET(color, FromLetter<PieceColor>(pieceStatusDto.PieceColor, "Invalid PieceColor {0}"));
  return PieceStatus{parentName, kind, color};
}

PieceStatusDto Value(const PieceStatus& pieceStat) {
  return {pieceStat.ParentName.Value, static_cast<char16_t>(pieceStat.PieceKind),
          static_cast<char16_t>(pieceStat.PieceColor)};
}

}  // namespace PieceStatusMd

namespace PieceCounterMd {
namespace {

Result<PieceCounter> Validate(const PieceCounterDto& dto) {
  TRY_LET(name, NameMd::Create(DefaultPieceCounter, dto.Name));
  TRY_LET(layer, LayerMd::Create(dto.Layer));
  TRY_LET(pieceStatus, PieceStatusMd::Create(dto.PieceStatus));
  return PieceCounter{name, layer, ActiveMd::Create(dto.Active), TransformMd::Create(dto.Transform), pieceStatus};
}

}  // namespace

Result<PieceCounter> Create(const PieceCounterDto& pieceCounterDto) {
  return Validate(pieceCounterDto).WrapErr(ModuleName, "Create");
}

PieceCounterDto Value(const PieceCounter& pieceCounter) {
  return {pieceCounter.Name.Value, pieceCounter.Layer.Value, pieceCounter.Active.Value,
          TransformMd::Value(pieceCounter.Transform), PieceStatusMd::Value(pieceCounter.PieceStatus)};
}

// The parent name is carried over from the old status, so a change of piece cannot detach the
// status from its square.
PieceCounter SetOccupied(PieceKind pieceKind, PieceColor pieceColor, const PieceCounter& pieceCounter) {
  return With(pieceCounter, &PieceCounter::PieceStatus, {pieceCounter.PieceStatus.ParentName, pieceKind, pieceColor});
}

PieceCounter SetEmpty(const PieceCounter& pieceCounter) {
  return SetOccupied(PieceKind::Empty, PieceColor::Empty, pieceCounter);
}

}  // namespace PieceCounterMd

namespace PieceCounterPr {

Result<PieceCounter> Create(const std::string& nameDto, std::int32_t layerDto, bool activeDto,
                            const TransformMd::TransformDto& tfDto,
                            const PieceStatusMd::PieceStatusDto& pieceStatusDto) {
  return PieceCounterMd::Create({nameDto, layerDto, activeDto, tfDto, pieceStatusDto});
}

// The name's kind is checked before storage is asked, and PieceCounterMd::Create is passed along
// so that stored letters go through the same checks as new ones.
Result<PieceCounter> Load(const SaveContext& context, const std::string& nameDto) {
  TRY(NameMd::CheckName("PieceCounter", nameDto));
  return LoadElement<PieceCounterMd::PieceCounterDto>(ModuleName, context, nameDto, PieceCounterMd::Create);
}

Result<Unit> Save(const SaveContext& context, const PieceCounter& model) { return SaveElement(context, model); }

void View(const PieceCounter& model, Node& transform) { ViewMd::ViewActive(model, transform); }

PieceCounter Update(const Msg& msg, const PieceCounter& model) {
  const PieceCounter next = PieceCounterMd::SetOccupied(msg.PieceKind, msg.PieceColor, model);
  return LogMd::LogUpdate(ModuleName, msg, model, next, LogMd::ShortUpdateFormat);
}

// A letter that no enum names would survive these casts and be saved, and the next Load of the
// square would then fail. Callers check the pair first.
Transition<PieceCounter, Node&> Change(char16_t pieceKind, char16_t pieceColor, const PieceCounter& pieceCounter) {
  return TransitionTo(Update(MsgHand{PieceKind{pieceKind}, PieceColor{pieceColor}}, pieceCounter), View);
}

KindAndColor GetKindAndColor(const PieceCounter& pcCounter) {
  const PieceStatusMd::PieceStatusDto status = PieceStatusMd::Value(pcCounter.PieceStatus);
  return {status.PieceKind, status.PieceColor};
}

}  // namespace PieceCounterPr

namespace PieceCounterVw {

Result<PieceCounter> Start(const SaveContextDto& contextDto, Node& transform, char16_t pieceKind, char16_t pieceColor,
                           const StartOver<PieceCounter>& startOver) {
  TRY_LET(context, CheckSaveContext(contextDto, ModuleName, "Start"));
  // The node's name serves twice, as the square's own name and as the status's parent name.
  const auto create = [&] {
    return PieceCounterPr::Create(transform.Name(), transform.Layer(), transform.ActiveSelf(),
                                  TransformMd::ValueFromStage(transform), {transform.Name(), pieceKind, pieceColor});
  };
  return LoadOrCreate(context, transform.Name(), PieceCounterPr::Load, create, startOver)
      .TeeMap([&](const PieceCounter& square) { PieceCounterPr::View(square, transform); });
}

Result<PieceCounter> Change(const SaveContextDto& contextDto, Node& transform, char16_t pieceKind,
                            char16_t pieceColor) {
  TRY_LET(context, CheckSaveContext(contextDto, ModuleName, "_change"));
  TRY_LET(square, PieceCounterPr::Load(context, transform.Name()));
  // Wanted for its error alone: the status it builds is dropped, and a bad letter returns here,
  // before anything is saved or drawn.
  TRY(PieceStatusMd::Create({transform.Name(), pieceKind, pieceColor}));
  return SaveThenView(context, PieceCounterPr::Change(pieceKind, pieceColor, square), transform);
}

Result<KindAndColor> GetPieceKindAndColor(const SaveContextDto& contextDto, const std::string& name) {
  TRY_LET(context, CheckSaveContext(contextDto, ModuleName, "GetPieceKindAndColor"));
  return PieceCounterPr::Load(context, name).Map(PieceCounterPr::GetKindAndColor);
}

// "RookWhite_02" gives 'R' and 'W'. The search is case-sensitive, and a name without "Black"
// counts as white, so the Empty colour never comes out. An empty name makes at(0) throw
// std::out_of_range.
KindAndColor LettersOf(const std::string& pieceName) {
  using PieceStatusMd::PieceColor;
  const bool isBlack = pieceName.find("Black") != std::string::npos;
  // Going through unsigned char keeps a byte above 127 from being sign-extended where char is
  // signed.
  return {static_cast<unsigned char>(pieceName.at(0)),
          static_cast<char16_t>(isBlack ? PieceColor::Black : PieceColor::White)};
}

Result<Unit> SetPieceCounter(Node& transform, const std::string& pieceNameDto) {
  TRY_LET(piece, SceneNodeMd::FindObjectOfType(true, pieceNameDto));
  TRY(TransformMd::SetParent(*piece, transform).WrapErr(ModuleName, "SetPieceCounter"));
  // Set after the reparenting, so the piece ends at the square's position whatever the new parent
  // did to its pose. A failed SetParent has already returned, leaving position and active flag
  // alone.
  piece->SetPosition(transform.Position());
  piece->SetActive(true);
  return Unit{};
}

}  // namespace PieceCounterVw

}  // namespace tessavel
