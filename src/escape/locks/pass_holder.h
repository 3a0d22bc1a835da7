#pragma once

#include "stage/element.h"
#include "stage/values.h"

namespace tessavel {

/// The pass holder carries a code from the panel on which it is entered to the lock that tests it.
namespace PassHolderMd {

inline constexpr std::string_view ModuleName = "PassHolderMd";

/// What stands before the entered characters in a pass, and before the digest in a code lock's key.
inline constexpr std::string_view PassPrefix = "Pass_";

struct PassHolderDto {
  std::string Name;
  std::string Pass;  ///< empty while no code is held
};
RECORD(PassHolderDto, Name, Pass);

struct PassHolder {
  NameMd::Name Name;
  Option<PassMd::Pass> PassOp;
};
RECORD(PassHolder, Name, PassOp);

/// Takes a name of any type. Only a load insists on "PassHolder_".
Result<PassHolder> Create(const PassHolderDto& passHolderDto);
PassHolderDto Value(const PassHolder& passHolder);
PassHolder SetPass(const PassMd::Pass& pass, const PassHolder& passHolder);
PassHolder DeletePass(const PassHolder& passHolder);
Option<PassMd::Pass> GetPass(const PassHolder& passHolder);

}  // namespace PassHolderMd

namespace PassHolderPr {

using PassHolderMd::PassHolder;

inline constexpr std::string_view ModuleName = "PassHolderPr";

struct MsgSetPass {
  PassMd::Pass Pass;
};
RECORD(MsgSetPass, Pass);

struct MsgDeletePass {};
RECORD(MsgDeletePass);

using Msg = std::variant<MsgSetPass, MsgDeletePass>;

Result<PassHolder> Create(const std::string& nameDto, const std::string& passDto);
Result<PassHolder> Load(const SaveContext& context, const std::string& nameDto);
Result<Unit> Save(const SaveContext& context, const PassHolder& model);
PassHolder Update(const Msg& msg, const PassHolder& model);
/// Empty while no code is held.
std::string GetPass(const PassHolder& passHolder);
Change<PassHolder> SetPass(const PassMd::Pass& pass, const PassHolder& passHolder);
Change<PassHolder> DeletePass(const PassHolder& passHolder);
/// Replaces one character; `index` counts from the first after "Pass_". No pass, or no such character, is a warning.
Result<Change<PassHolder>> ChangePass(std::int32_t index, char16_t value, const PassHolder& passHolder);

}  // namespace PassHolderPr

namespace PassHolderVw {

using PassHolderMd::PassHolder;

inline constexpr std::string_view ModuleName = "PassHolderVw";

/// The first start stores a holder without a pass.
Result<PassHolder> Start(const SaveContextDto& contextDto, const Node& transform,
                         const StartOver<PassHolder>& startOver);
Result<std::string> GetPass(const SaveContextDto& contextDto, const std::string& passHolderNameDto);
/// The pass must hold a letter or a digit, as "Pass_" alone does.
Result<PassHolder> SetPass(const SaveContextDto& contextDto, const std::string& passHolderNameDto,
                           const std::string& passDto);
Result<PassHolder> DeleteText(const SaveContextDto& contextDto, const std::string& passHolderNameDto);
Result<PassHolder> ChangePass(const SaveContextDto& contextDto, const std::string& passHolderNameDto,
                              std::int32_t index, char16_t value);

}  // namespace PassHolderVw

}  // namespace tessavel
