/*
 * Sends each log line either to the newest LogCapture or to standard error. The live captures
 * register themselves in one shared list, which Log consults at every call.
 */
#include "engine/log.h"

#include <cstdio>
#include <exception>

namespace tessavel::engine {
namespace {

// Made on first use, so logging works even while other static objects are being set up.
std::vector<LogCapture*>& Captures() {
  static std::vector<LogCapture*> captures;
  return captures;
}

std::vector<std::string> Texts(const std::vector<LogLine>& lines, bool errors) {
  std::vector<std::string> texts;
  for (const LogLine& line : lines) {
    if (line.IsError() == errors) texts.push_back(line.text);
  }
  return texts;
}

/// Messages quote outside text only in short excerpts. Whatever escapes that is cut here, so that no line floods the
/// log, at the start of a character of UTF-8.
std::string_view Bounded(std::string_view text) {
  if (text.size() <= MaxLineLength) return text;
  // The first byte to be dropped. If a character of three bytes starts at 4095, this steps back
  // from 4096 to 4095 and drops it whole.
  std::size_t end = MaxLineLength;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return text.substr(0, end);
}

}  // namespace

void Log(LogKind kind, std::string_view whole) {
  const std::string_view text = Bounded(whole);
  if (!Captures().empty()) {
    // Only the newest capture gets the line; those around it do not see it.
    Captures().back()->lines_.push_back({kind, std::string(text)});
    return;
  }
  const std::string line = (kind == LogKind::Info ? "[info] " : "[error] ") + std::string(text) + '\n';
  std::fwrite(line.data(), 1, line.size(), stderr);
}

void RunGuarded(const std::function<void()>& action) {
  try {
    action();
  } catch (const std::exception& exception) {
    Log(LogKind::Exception, std::string("Unhandled exception: ") + exception.what());
  } catch (...) {
    Log(LogKind::Exception, "Unhandled exception of an unknown type");
  }
}

LogCapture::LogCapture() { Captures().push_back(this); }
// Erased by value, so captures may end in any order.
LogCapture::~LogCapture() { std::erase(Captures(), this); }

std::vector<std::string> LogCapture::Infos() const { return Texts(lines_, false); }
std::vector<std::string> LogCapture::Errors() const { return Texts(lines_, true); }

}  // namespace tessavel::engine
