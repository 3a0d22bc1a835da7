/*
 * Builds failures and the text that describes them. The creators all end in Create; those that
 * take an inner EMsg first flatten it with Value, so each level of wrapping puts its own prefix
 * and origin in front. Quote prepares outside text for use in such a message.
 */
#include "core/emsg.h"

#include <fmt/core.h>

#include <stdexcept>

namespace tessavel {
namespace EMsgMd {
namespace {

std::string_view Prefix(Kind kind) {
  switch (kind) {
    case Kind::ErrMsg: return "Error: ";
    case Kind::WarnMsg: return "Warning: ";
    case Kind::ExnMsg: return "Exception: ";
  }
  // Reached only by a value that is none of the enumerators.
  throw std::logic_error("EMsgMd.Value: Unknown EMsg type");
}

Failure Create(Kind kind, std::string_view moduleName, std::string_view funName, std::string_view message) {
  return {{kind, std::string(moduleName), std::string(funName), std::string(message)}};
}

// Bytes of the form 10xxxxxx continue a UTF-8 character: of the two bytes C3 A9 only C3 counts.
constexpr bool StartsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

void AppendEscaped(std::string& quoted, char byte) {
  switch (byte) {
    case '\n': quoted += "\\n"; break;
    case '\r': quoted += "\\r"; break;
    case '\t': quoted += "\\t"; break;
    default: quoted += fmt::format("\\x{:02x}", static_cast<unsigned char>(byte)); break;
  }
}

}  // namespace

std::string Quote(std::string_view text) {
  std::string quoted;
  std::size_t characters = 0;
  // The limit counts characters of the input, not of the output: 200 newlines pass uncut and come
  // out as 400 characters.
  for (const char byte : text) {
    // A character that begins beyond the limit is cut off, so no sequence of UTF-8 is split.
    if (StartsCharacter(byte) && ++characters > QuoteLimit) return quoted + "…";
    // The cast matters where char is signed: the bytes of a non-ASCII character would be negative,
    // hence below 0x20, and be escaped.
    if (static_cast<unsigned char>(byte) < 0x20 || byte == 0x7F) {
      AppendEscaped(quoted, byte);
    } else {
      quoted += byte;
    }
  }
  return quoted;
}

std::string Value(const EMsg& eMsg) {
  return fmt::format("{}{}.{}: {}", Prefix(eMsg.Kind), eMsg.MdlName, eMsg.FunName, eMsg.Message);
}

Failure CreateErrMsg(std::string_view moduleName, std::string_view funName, std::string_view message) {
  return Create(Kind::ErrMsg, moduleName, funName, message);
}

// A warning wrapped here reads "Error: C.D: Warning: A.B: text", and its kind is now ErrMsg.
Failure CreateErrMsg(std::string_view moduleName, std::string_view funName, const EMsg& eMsg) {
  return CreateErrMsg(moduleName, funName, Value(eMsg));
}

Failure CreateWarnMsg(std::string_view moduleName, std::string_view funName, std::string_view message) {
  return Create(Kind::WarnMsg, moduleName, funName, message);
}

Failure CreateWarnMsg(std::string_view moduleName, std::string_view funName, const EMsg& eMsg) {
  return CreateWarnMsg(moduleName, funName, Value(eMsg));
}

Failure CreateExnMsg(std::string_view moduleName, std::string_view funName, std::string_view message) {
  return Create(Kind::ExnMsg, moduleName, funName, message);
}

Failure CreateExnMsg(std::string_view moduleName, std::string_view funName, const EMsg& eMsg) {
  return CreateExnMsg(moduleName, funName, Value(eMsg));
}

}  // namespace EMsgMd

// Written by hand because IsWarningMsg is computed and not a listed member; equality and hash
// still follow the member list.
std::string MemberTraits<EMsg>::Text(const EMsg& eMsg) {
  return fmt::format("{} {{ MdlName = {}, FunName = {}, Message = {}, IsWarningMsg = {} }}", ToString(eMsg.Kind),
                     eMsg.MdlName, eMsg.FunName, eMsg.Message, ToString(eMsg.IsWarningMsg()));
}

}  // namespace tessavel
