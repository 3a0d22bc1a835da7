/*
 * Keeps the pass that a holder carries, which may be absent, and lets it be read, replaced,
 * removed or altered one character at a time. The model functions build new values and leave their
 * argument as it was. The presenter turns a request into a message, runs it through Update, which
 * logs it, and wraps the outcome as a change. The view functions load the holder by name, apply
 * the presenter and commit the change, so a call that fails earlier stores nothing.
 */
#include "escape/locks/pass_holder.h"

#include <fmt/format.h>

#include "core/unicode.h"
#include "core/validate.h"
#include "stage/log.h"

namespace tessavel {

namespace PassHolderMd {
namespace {

Result<NameMd::Name> _createName(const PassHolderDto& dto) { return NameMd::CreateNameWithDto(dto.Name); }

Result<PassHolder> Validate(const PassHolderDto& dto) {
  // An empty text means no pass and is not an error. The pass is checked before the name, so if
  // both are bad only the pass is reported.
  TRY_LET(passOp, CreateUnlessEmpty(dto.Pass, PassMd::Create));
  TRY_LET(name, _createName(dto));
  return PassHolder{name, passOp};
}

}  // namespace

Result<PassHolder> Create(const PassHolderDto& passHolderDto) {
  return Validate(passHolderDto).WrapErr(ModuleName, "Create");
}

PassHolderDto Value(const PassHolder& passHolder) {
  // The reverse of Create: an absent pass is written as empty text, which Create reads back as
  // absent.
  return {passHolder.Name.Value, PassMd::ValueOrEmpty(passHolder.PassOp)};
}

PassHolder SetPass(const PassMd::Pass& pass, const PassHolder& passHolder) {
  // The pass has been validated by its type already, so setting it cannot fail.
  return With(passHolder, &PassHolder::PassOp, Some{pass});
}

PassHolder DeletePass(const PassHolder& passHolder) { return With(passHolder, &PassHolder::PassOp, None{}); }

Option<PassMd::Pass> GetPass(const PassHolder& passHolder) { return passHolder.PassOp; }

}  // namespace PassHolderMd

namespace PassHolderPr {

Result<PassHolder> Create(const std::string& nameDto, const std::string& passDto) {
  return PassHolderMd::Create({nameDto, passDto});
}

Result<PassHolder> Load(const SaveContext& context, const std::string& nameDto) {
  // The name is checked first, so one that does not suit a pass holder never reaches the store.
  TRY(NameMd::CheckName("PassHolder", nameDto));
  return LoadElement<PassHolderMd::PassHolderDto>(ModuleName, context, nameDto, PassHolderMd::Create);
}

Result<Unit> Save(const SaveContext& context, const PassHolder& model) { return SaveElement(context, model); }

PassHolder Update(const Msg& msg, const PassHolder& model) {
  const PassHolder next = Match(
      msg, [&](const MsgSetPass& set) { return PassHolderMd::SetPass(set.Pass, model); },
      [&](MsgDeletePass) { return PassHolderMd::DeletePass(model); });
  return LogMd::LogUpdate(ModuleName, msg, model, next);
}

std::string GetPass(const PassHolder& passHolder) { return PassMd::ValueOrEmpty(PassHolderMd::GetPass(passHolder)); }

Change<PassHolder> SetPass(const PassMd::Pass& pass, const PassHolder& passHolder) {
  return ChangeTo(Update(MsgSetPass{pass}, passHolder));
}

Change<PassHolder> DeletePass(const PassHolder& passHolder) { return ChangeTo(Update(MsgDeletePass{}, passHolder)); }

Result<Change<PassHolder>> ChangePass(std::int32_t index, char16_t value, const PassHolder& passHolder) {
  // The index and the new value are in UTF-16 units, so the text is converted before anything is
  // counted or replaced.
  std::u16string text = unicode::ToUtf16(PassHolderPr::GetPass(passHolder));
  if (text.empty()) return CreateWarnMsg(ModuleName, "ChangePass", "curPass is empty");
  // The index counts from the end of the prefix, which cannot be changed through this call. Both
  // sizes are signed: a text shorter than the prefix gives a negative length, and the test below
  // then refuses every index instead of meeting a huge unsigned number.
  const auto length = std::ssize(text) - std::ssize(PassHolderMd::PassPrefix);
  if (index < 0 || index >= length) {
    return CreateWarnMsg(ModuleName, "ChangePass", fmt::format("index is out of range. 0<= {0} < {1}", index, length));
  }
  // With four characters after the prefix, length is 4 and indexes 0 to 3 are accepted. Index 2
  // replaces the third character after the prefix, and index 4 is refused.
  text[PassHolderMd::PassPrefix.size() + index] = value;
  // The altered text goes through the same checks as a new pass. A character that breaks them
  // gives an error, and the holder keeps its old pass.
  TRY_LET(pass, PassMd::Create(unicode::ToUtf8(text)).WrapErr(ModuleName, "ChangePass"));
  return PassHolderPr::SetPass(pass, passHolder);
}

}  // namespace PassHolderPr

namespace PassHolderVw {

Result<PassHolder> Start(const SaveContextDto& contextDto, const Node& transform,
                         const StartOver<PassHolder>& startOver) {
  TRY_LET(context, CheckSaveContext(contextDto, ModuleName, "Start"));
  // The node's name is the key in the store, so renaming the node makes it look for another
  // holder.
  const std::string& name = transform.Name();
  return LoadOrCreate(
      context, name, PassHolderPr::Load, [&] { return PassHolderPr::Create(name, ""); }, startOver);
}

Result<std::string> GetPass(const SaveContextDto& contextDto, const std::string& passHolderNameDto) {
  TRY_LET(context, CheckSaveContext(contextDto, ModuleName, "GetPass"));
  // A holder without a pass gives an empty text as a success; only a failed load is an error.
  return PassHolderPr::Load(context, passHolderNameDto).Map(PassHolderPr::GetPass);
}

Result<PassHolder> SetPass(const SaveContextDto& contextDto, const std::string& passHolderNameDto,
                           const std::string& passDto) {
  TRY_LET(context, CheckSaveContext(contextDto, ModuleName, "SetPass"));
  // The new pass is checked before the holder is loaded. An empty text gets no special treatment
  // here, unlike in Create; DeleteText is the way to remove a pass.
  TRY_LET(pass, PassMd::Create(passDto).WrapErr(ModuleName, "SetPass"));
  TRY_LET(holder, PassHolderPr::Load(context, passHolderNameDto).WrapErr(ModuleName, "SetPass"));
  return Commit(context, PassHolderPr::SetPass(pass, holder));
}

Result<PassHolder> DeleteText(const SaveContextDto& contextDto, const std::string& passHolderNameDto) {
  TRY_LET(context, CheckSaveContext(contextDto, ModuleName, "DeleteText"));
  TRY_LET(holder, PassHolderPr::Load(context, passHolderNameDto));
  // Only the pass goes. The holder stays in the store under its name.
  return Commit(context, PassHolderPr::DeletePass(holder));
}

Result<PassHolder> ChangePass(const SaveContextDto& contextDto, const std::string& passHolderNameDto,
                              std::int32_t index, char16_t value) {
  TRY_LET(context, CheckSaveContext(contextDto, ModuleName, "ChangePass"));
  TRY_LET(holder, PassHolderPr::Load(context, passHolderNameDto));
  // A missing pass or an index out of range returns its warning from here, so Commit is not
  // reached.
  TRY_LET(change, PassHolderPr::ChangePass(index, value, holder));
  return Commit(context, change);
}

}  // namespace PassHolderVw

}  // namespace tessavel
