/*
 * Keeps one optional text per named holder and changes it by value: a setter returns a new holder
 * and leaves its argument alone. A request from outside loads the record, sends a message through
 * Update, which logs the step, and commits the change. Callers pass and get plain strings in which
 * the empty one stands for no text; Create and Value convert between that form and the option.
 */
#include "escape/locks/text_holder.h"

#include "stage/log.h"
#include "store/texts.h"

namespace tessavel {

namespace TextHolderMd {
namespace {

Result<NameMd::Name> _createName(const TextHolderDto& dto) { return NameMd::Create(DefaultTextHolder, dto.Name); }

}  // namespace

Result<TextHolder> Create(const TextHolderDto& textHolderDto) {
  TRY_LET(name, _createName(textHolderDto).WrapErr(ModuleName, "Create"));
  const TextHolder empty{name, None{}};
  // An empty text becomes None rather than Some(""), so a record read through here has only one
  // form of "no text". For instance {"TextHolder_1", ""} gives a holder with None, and Value turns
  // that back into "".
  return textHolderDto.Text.empty() ? empty : SetText(textHolderDto.Text, empty);
}

TextHolderDto Value(const TextHolder& textHolder) {
  return {textHolder.Name.Value, StringMd::ValueOrEmpty(textHolder.TextOp)};
}

// Does not look for an empty text, so TextOp can be Some("") after this call. Value and GetText
// give "" for that as for None, and Create makes None of it.
TextHolder SetText(const std::string& text, const TextHolder& textHolder) {
  return With(textHolder, &TextHolder::TextOp, Some{text});
}

TextHolder DeleteText(const TextHolder& textHolder) { return With(textHolder, &TextHolder::TextOp, None{}); }

Option<std::string> GetText(const TextHolder& textHolder) { return textHolder.TextOp; }

}  // namespace TextHolderMd

namespace TextHolderPr {

Result<TextHolder> Create(const std::string& nameDto, const std::string& textDto) {
  return TextHolderMd::Create({nameDto, textDto});
}

Result<TextHolder> Load(const SaveContext& context, const std::string& nameDto) {
  // Checked first, so that a name of another type ends the load before the store is read.
  TRY(NameMd::CheckName("TextHolder", nameDto));
  return LoadElement<TextHolderMd::TextHolderDto>(ModuleName, context, nameDto, TextHolderMd::Create);
}

Result<Unit> Save(const SaveContext& context, const TextHolder& model) { return SaveElement(context, model); }

// Both kinds of change pass through here, which puts the message and the holder before and after
// it in the log. A new alternative in Msg needs a handler of its own in this Match.
TextHolder Update(const Msg& msg, const TextHolder& model) {
  const TextHolder next = Match(
      msg, [&](const MsgSetText& set) { return TextHolderMd::SetText(set.Text, model); },
      [&](MsgDeleteText) { return TextHolderMd::DeleteText(model); });
  return LogMd::LogUpdate(ModuleName, msg, model, next);
}

std::string GetText(const TextHolder& textHolder) { return StringMd::ValueOrEmpty(TextHolderMd::GetText(textHolder)); }

Change<TextHolder> SetText(const std::string& text, const TextHolder& textHolder) {
  return ChangeTo(Update(MsgSetText{text}, textHolder));
}

Change<TextHolder> DeleteText(const TextHolder& textHolder) { return ChangeTo(Update(MsgDeleteText{}, textHolder)); }

}  // namespace TextHolderPr

namespace TextHolderVw {

Result<TextHolder> Start(const SaveContextDto& contextDto, const Node& transform,
                         const StartOver<TextHolder>& startOver) {
  TRY_LET(context, CheckSaveContext(contextDto, ModuleName, "Start"));
  // The node's name is the key of the record, so a renamed node no longer finds what was stored
  // under its old name.
  const std::string& name = transform.Name();
  return LoadOrCreate(
      context, name, TextHolderPr::Load, [&] { return TextHolderPr::Create(name, ""); }, startOver);
}

Result<std::string> GetText(const SaveContextDto& contextDto, const std::string& holderNameDto) {
  TRY_LET(context, CheckSaveContext(contextDto, ModuleName, "GetText"));
  // A failed load stays an error and is not turned into "", which means that the holder was read
  // and has no text.
  return TextHolderPr::Load(context, holderNameDto).Map(TextHolderPr::GetText);
}

Result<TextHolder> SetText(const SaveContextDto& contextDto, const std::string& textHolderNameDto,
                           const std::string& textDto) {
  TRY_LET(context, CheckSaveContext(contextDto, ModuleName, "SetText"));
  // The change is made to the holder as it is stored now, not to a copy that the caller may have
  // kept.
  TRY_LET(holder, TextHolderPr::Load(context, textHolderNameDto));
  return Commit(context, TextHolderPr::SetText(textDto, holder));
}

Result<TextHolder> DeleteText(const SaveContextDto& contextDto, const std::string& textHolderNameDto) {
  TRY_LET(context, CheckSaveContext(contextDto, ModuleName, "DeleteText"));
  TRY_LET(holder, TextHolderPr::Load(context, textHolderNameDto));
  return Commit(context, TextHolderPr::DeleteText(holder));
}

}  // namespace TextHolderVw

}  // namespace tessavel
