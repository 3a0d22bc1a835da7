#pragma once

#include "stage/element.h"

namespace tessavel {

/// A text holder keeps one free text, such as what has been typed on a keypad.
namespace TextHolderMd {

inline constexpr std::string_view ModuleName = "TextHolderMd";

struct TextHolderDto {
  std::string Name;
  std::string Text;  ///< empty while no text is held
};
RECORD(TextHolderDto, Name, Text);

struct TextHolder {
  NameMd::Name Name;
  Option<std::string> TextOp;
};
RECORD(TextHolder, Name, TextOp);

inline const TextHolder DefaultTextHolder{NameMd::DefaultName, None{}};

Result<TextHolder> Create(const TextHolderDto& textHolderDto);
TextHolderDto Value(const TextHolder& textHolder);
TextHolder SetText(const std::string& text, const TextHolder& textHolder);
TextHolder DeleteText(const TextHolder& textHolder);
Option<std::string> GetText(const TextHolder& textHolder);

}  // namespace TextHolderMd

namespace TextHolderPr {

using TextHolderMd::TextHolder;

inline constexpr std::string_view ModuleName = "TextHolderPr";

struct MsgSetText {
  std::string Text;
};
RECORD(MsgSetText, Text);

struct MsgDeleteText {};
RECORD(MsgDeleteText);

using Msg = std::variant<MsgSetText, MsgDeleteText>;

Result<TextHolder> Create(const std::string& nameDto, const std::string& textDto);
Result<TextHolder> Load(const SaveContext& context, const std::string& nameDto);
Result<Unit> Save(const SaveContext& context, const TextHolder& model);
TextHolder Update(const Msg& msg, const TextHolder& model);
/// Empty while no text is held.
std::string GetText(const TextHolder& textHolder);
Change<TextHolder> SetText(const std::string& text, const TextHolder& textHolder);
Change<TextHolder> DeleteText(const TextHolder& textHolder);

}  // namespace TextHolderPr

namespace TextHolderVw {

using TextHolderMd::TextHolder;

inline constexpr std::string_view ModuleName = "TextHolderVw";

/// The first start stores a holder without a text.
Result<TextHolder> Start(const SaveContextDto& contextDto, const Node& transform,
                         const StartOver<TextHolder>& startOver);
Result<std::string> GetText(const SaveContextDto& contextDto, const std::string& holderNameDto);
/// Takes any text. The empty one reads back as none.
Result<TextHolder> SetText(const SaveContextDto& contextDto, const std::string& textHolderNameDto,
                           const std::string& textDto);
Result<TextHolder> DeleteText(const SaveContextDto& contextDto, const std::string& textHolderNameDto);

}  // namespace TextHolderVw

}  // namespace tessavel
