/*
 * Keeps the character of one keypad key, together with its name, layer and active flag. A key is
 * loaded by name, changed by sending a message to Update, which logs the old and the new model,
 * and then saved. Start shows the key on its node, while SetKeyCode and GetKeyCode work on the
 * stored record and need only the key's name.
 */
#include "escape/counters/button_key.h"

#include "stage/log.h"
#include "stage/view.h"

namespace tessavel {

namespace ButtonKeyMd {
namespace {

// Only the name and the layer can fail. The character is taken as it is, so every char16_t value
// is accepted, zero included.
Result<ButtonKey> Validate(const ButtonKeyDto& btnKeyDto) {
  TRY_LET(name, NameMd::Create(DefaultButtonKey, btnKeyDto.Name));
  TRY_LET(layer, LayerMd::Create(btnKeyDto.Layer));
  return ButtonKey{name, layer, ActiveMd::Create(btnKeyDto.Active), btnKeyDto.KeyCode};
}

}  // namespace

Result<ButtonKey> Create(const ButtonKeyDto& btnKeyDto) { return Validate(btnKeyDto).WrapErr(ModuleName, "Create"); }

ButtonKeyDto Value(const ButtonKey& model) {
  return {model.Name.Value, model.Layer.Value, model.Active.Value, model.KeyCode};
}

ButtonKey SetActive(ActiveMd::Active active, const ButtonKey& self) { return With(self, &ButtonKey::Active, active); }

ButtonKey SetKeyCode(char16_t keyCode, const ButtonKey& self) { return With(self, &ButtonKey::KeyCode, keyCode); }

}  // namespace ButtonKeyMd

namespace ButtonKeyPr {

Result<ButtonKey> Create(const std::string& nameDto, std::int32_t layerDto, bool activeDto, char16_t key) {
  return ButtonKeyMd::Create({nameDto, layerDto, activeDto, key});
}

Result<ButtonKey> Load(const SaveContext& context, const std::string& nameDto) {
  TRY(NameMd::CheckName("ButtonKey", nameDto));
  return LoadElement<ButtonKeyMd::ButtonKeyDto>(ModuleName, context, nameDto, ButtonKeyMd::Create);
}

Result<Unit> Save(const SaveContext& context, const ButtonKey& model) { return SaveElement(context, model); }

void View(const ButtonKey& model, Node& transform) { ViewMd::ViewActive(model, transform); }

ButtonKey Update(const Msg& msg, const ButtonKey& model) {
  // One handler for each alternative of Msg. Each builds a new key from model, which stays
  // unchanged for the log call below.
  const ButtonKey next = Match(
      msg, [&](MsgToActive) { return ButtonKeyMd::SetActive({true}, model); },
      [&](MsgToInactive) { return ButtonKeyMd::SetActive({false}, model); },
      [&](MsgSetValue set) { return ButtonKeyMd::SetKeyCode(set.Value, model); });
  return LogMd::LogUpdate(ModuleName, msg, model, next, LogMd::ShortUpdateFormat);
}

}  // namespace ButtonKeyPr

namespace ButtonKeyVw {

Result<ButtonKey> Start(const SaveContextDto& contextDto, Node& transform, char16_t valueDto,
                        const StartOver<ButtonKey>& startOver) {
  TRY_LET(context, CheckSaveContext(contextDto, ModuleName, "Start"));
  // Captures by reference, so it must run before Start returns. valueDto is read only in here,
  // which is why a loaded key ignores it.
  const auto create = [&] {
    return ButtonKeyPr::Create(transform.Name(), transform.Layer(), transform.ActiveInHierarchy(), valueDto);
  };
  return LoadOrCreate(context, transform.Name(), ButtonKeyPr::Load, create, startOver)
      .TeeMap([&](const ButtonKey& key) { ButtonKeyPr::View(key, transform); });
}

Result<ButtonKey> SetKeyCode(const SaveContextDto& contextDto, const Node& transform, char16_t value) {
  TRY_LET(context, CheckSaveContext(contextDto, ModuleName, "SetKeyCode"));
  TRY_LET(key, ButtonKeyPr::Load(context, transform.Name()));
  // Going through Update, and not straight to ButtonKeyMd::SetKeyCode, gets the change logged.
  const ButtonKey next = ButtonKeyPr::Update(ButtonKeyPr::MsgSetValue{value}, key);
  // A failed save returns its error here, so a caller that receives a key knows it was saved.
  TRY(ButtonKeyPr::Save(context, next));
  return next;
}

Result<char16_t> GetKeyCode(const SaveContextDto& contextDto, const std::string& btnName) {
  TRY_LET(context, CheckSaveContext(contextDto, ModuleName, "GetKeyCode"));
  // The member pointer picks the character out of a loaded key; a failed load keeps its error.
  return ButtonKeyPr::Load(context, btnName).Map(&ButtonKey::KeyCode);
}

}  // namespace ButtonKeyVw

}  // namespace tessavel
