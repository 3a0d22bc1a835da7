/*
 * Evaluates a formula by recursive descent, without building a tree. Sum calls Product, Product
 * calls Factor, and Factor returns to Sum for brackets, which gives * and / their precedence over
 * + and -. Each level consumes the front of the shared rest_. An error only sets failed_, and
 * Whole turns that, or any text left over, into no result.
 */
#include "engine/loading/arithmetic.h"

#include <cctype>
#include <charconv>

namespace tessavel::engine {
namespace {

class Parser {
 public:
  Parser(std::string_view text, const std::function<double(std::string_view)>& parameter)
      : rest_(text), parameter_(parameter) {}

  std::optional<double> Whole() {
    const double value = Sum(false);
    return failed_ || !rest_.empty() ? std::nullopt : std::optional(value);
  }

 private:
  // Spaces go even when the symbol does not match. The name and number readers in Factor rely on
  // this, as neither skips spaces, and so does the check for leftover text in Whole.
  bool Take(char symbol) {
    while (rest_.starts_with(' ')) rest_.remove_prefix(1);
    if (!rest_.starts_with(symbol)) return false;
    rest_.remove_prefix(1);
    return true;
  }

  double Sum(bool bare_names) {
    double value = Product(bare_names);
    // Looping instead of recursing groups from the left: 8 - 2 - 1 is 5, not 7.
    while (true) {
      if (Take('+')) {
        value += Product(bare_names);
      } else if (Take('-')) {
        value -= Product(bare_names);
      } else {
        return value;
      }
    }
  }

  double Product(bool bare_names) {
    double value = Factor(bare_names);
    while (true) {
      if (Take('*')) {
        value *= Factor(bare_names);
      } else if (Take('/')) {
        const double divisor = Factor(bare_names);
        // Division by zero fails the whole text rather than yielding infinity.
        failed_ |= divisor == 0;
        if (!failed_) value /= divisor;
      } else {
        return value;
      }
    }
  }

  double Factor(bool bare_names) {
    if (Take('-')) return -Factor(bare_names);
    if (Take('+')) return Factor(bare_names);
    // Allows bare names for the next factor only, brackets included: "$(w + 2) * 3" is accepted,
    // "$w * h" is not.
    if (Take('$')) return Factor(true);
    if (Take('(')) {
      const double value = Sum(bare_names);
      failed_ |= !Take(')');
      return value;
    }
    if (const std::string_view name = LeadingName(rest_); !name.empty()) {
      rest_.remove_prefix(name.size());
      failed_ |= !bare_names;
      // The callback is not asked once anything has failed.
      return failed_ ? 0 : parameter_(name);
    }
    double value = 0;
    // Words such as "inf", which from_chars would accept, never get here because the branch above
    // takes them as names.
    const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
    failed_ |= error != std::errc{};
    rest_.remove_prefix(end - rest_.data());
    return value;
  }

  std::string_view rest_;
  const std::function<double(std::string_view)>& parameter_;
  bool failed_ = false;
};

}  // namespace

std::string_view LeadingName(std::string_view text) {
  // The cast matters, since isalpha is undefined for a negative char.
  if (text.empty() || !std::isalpha(static_cast<unsigned char>(text.front()))) return {};
  std::size_t length = 1;
  while (length < text.size() && std::isalnum(static_cast<unsigned char>(text[length]))) ++length;
  return text.substr(0, length);
}

std::optional<double> Evaluate(std::string_view text, const std::function<double(std::string_view)>& parameter) {
  return Parser(text, parameter).Whole();
}

}  // namespace tessavel::engine
