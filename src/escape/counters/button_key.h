/*
 * Declares a keypad key in three layers: ButtonKeyMd for the data and its checks, ButtonKeyPr for
 * messages, loading and saving, and ButtonKeyVw for calls that start from a raw save context.
 * Plain values enter as a ButtonKeyDto and become a ButtonKey through Create; Value turns them
 * back.
 */
#pragma once

#include "stage/element.h"
#include "stage/values.h"

namespace tessavel {

/// A key of a keypad. A press does not go through this element: the key's component types its own character.
namespace ButtonKeyMd {

inline constexpr std::string_view ModuleName = "ButtonKeyMd";

// Value and ButtonKeyPr::Create fill this struct by position, so the order of the fields matters.
struct ButtonKeyDto {
  std::string Name;
  std::int32_t Layer;
  bool Active;
  char16_t KeyCode;
};
RECORD(ButtonKeyDto, Name, Layer, Active, KeyCode);

struct ButtonKey {
  NameMd::Name Name;
  LayerMd::Layer Layer;
  ActiveMd::Active Active;
  // One UTF-16 code unit, so a character that needs a surrogate pair does not fit.
  char16_t KeyCode;
};
RECORD(ButtonKey, Name, Layer, Active, KeyCode);

inline const ButtonKey DefaultButtonKey{NameMd::DefaultName, LayerMd::DefaultLayer, ActiveMd::DefaultActive, u'_'};

Result<ButtonKey> Create(const ButtonKeyDto& btnKeyDto);
ButtonKeyDto Value(const ButtonKey& model);
ButtonKey SetActive(ActiveMd::Active active, const ButtonKey& self);
ButtonKey SetKeyCode(char16_t keyCode, const ButtonKey& self);

}  // namespace ButtonKeyMd

namespace ButtonKeyPr {

using ButtonKeyMd::ButtonKey;

inline constexpr std::string_view ModuleName = "ButtonKeyPr";

struct MsgToActive {};
RECORD(MsgToActive);

struct MsgToInactive {};
RECORD(MsgToInactive);

// Carries a value, so Msg is a variant here and not an enum as in ButtonCounterPr.
struct MsgSetValue {
  char16_t Value;
};
RECORD(MsgSetValue, Value);

using Msg = std::variant<MsgToActive, MsgToInactive, MsgSetValue>;

Result<ButtonKey> Create(const std::string& nameDto, std::int32_t layerDto, bool activeDto, char16_t key);
Result<ButtonKey> Load(const SaveContext& context, const std::string& nameDto);
Result<Unit> Save(const SaveContext& context, const ButtonKey& model);
void View(const ButtonKey& model, Node& transform);
// Returns the new key and logs the step, but does not save it.
ButtonKey Update(const Msg& msg, const ButtonKey& model);

}  // namespace ButtonKeyPr

namespace ButtonKeyVw {

using ButtonKeyMd::ButtonKey;

inline constexpr std::string_view ModuleName = "ButtonKeyVw";

/// A stored key keeps its character, whatever `valueDto` is.
Result<ButtonKey> Start(const SaveContextDto& contextDto, Node& transform, char16_t valueDto,
                        const StartOver<ButtonKey>& startOver);
// Changes the stored key found under the node's name; the node itself is only read.
Result<ButtonKey> SetKeyCode(const SaveContextDto& contextDto, const Node& transform, char16_t value);
Result<char16_t> GetKeyCode(const SaveContextDto& contextDto, const std::string& btnName);

}  // namespace ButtonKeyVw

}  // namespace tessavel
