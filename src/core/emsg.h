#pragma once

#include <string>
#include <string_view>

#include "core/record.h"

namespace tessavel {
namespace ResultMd {

/// The failed case of a result. It converts to a result of any value type.
template <class E>
struct Error {
  static constexpr bool IsOk = false;
  static constexpr bool IsError = true;
  E ErrorValue;
  RECORD_TEMPLATE(Error, "Error", ErrorValue);
};

}  // namespace ResultMd

template <class E>
struct MemberTraits<ResultMd::Error<E>> {
  static std::string Text(const ResultMd::Error<E>& error) {
    return "Error { IsOk = False, IsError = True, ErrorValue = " + ToString(error.ErrorValue) + " }";
  }
};

namespace EMsgMd {

inline constexpr std::string_view ModuleName = "EMsgMd";

enum class Kind {
  ErrMsg,   ///< a failure
  WarnMsg,  ///< an expected condition of play, such as a tap with the wrong item in hand
  ExnMsg,   ///< an exception caught from the platform
};
BOOST_DESCRIBE_ENUM(Kind, ErrMsg, WarnMsg, ExnMsg)

/// Why an operation failed, and which one it was.
struct EMsg {
  EMsgMd::Kind Kind;
  std::string MdlName;
  std::string FunName;
  std::string Message;

  bool IsWarningMsg() const { return Kind == Kind::WarnMsg; }
};
RECORD(EMsg, Kind, MdlName, FunName, Message);

/// The message as its line in the log: "Error: Module.Operation: text".
std::string Value(const EMsg& eMsg);

/// The most characters of outside or stored text (a key, a value, a path, a file's text) that a message quotes.
inline constexpr std::size_t QuoteLimit = 200;

/// Outside or stored text as a message quotes it, so that the message stays one short line: control characters are
/// escaped ("\n", "\x1b"), and what lies beyond the first QuoteLimit characters is cut off and marked with "…".
std::string Quote(std::string_view text);

using Failure = ResultMd::Error<EMsg>;

Failure CreateErrMsg(std::string_view moduleName, std::string_view funName, std::string_view message);
Failure CreateWarnMsg(std::string_view moduleName, std::string_view funName, std::string_view message);
Failure CreateExnMsg(std::string_view moduleName, std::string_view funName, std::string_view message);

// These pass a failed step upward under the caller's name. The inner kind survives only in the text.
Failure CreateErrMsg(std::string_view moduleName, std::string_view funName, const EMsg& eMsg);
Failure CreateWarnMsg(std::string_view moduleName, std::string_view funName, const EMsg& eMsg);
Failure CreateExnMsg(std::string_view moduleName, std::string_view funName, const EMsg& eMsg);

}  // namespace EMsgMd

using EMsgMd::CreateErrMsg;
using EMsgMd::CreateExnMsg;
using EMsgMd::CreateWarnMsg;
using EMsgMd::EMsg;
using EMsgMd::Quote;

template <>
struct MemberTraits<EMsg> {
  static std::string Text(const EMsg& eMsg);
};

}  // namespace tessavel
