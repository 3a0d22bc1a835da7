#pragma once

#include <functional>
#include <optional>
#include <string_view>

namespace tessavel::engine {

/// The parameter name that `text` begins with: a letter, then letters and digits. Empty if there is none.
std::string_view LeadingName(std::string_view text);

/// Works out numbers, + - * /, brackets and parameters, which are "$name", or inside "$( )" also "name". None for a
/// text that is anything else.
std::optional<double> Evaluate(std::string_view text, const std::function<double(std::string_view name)>& parameter);

}  // namespace tessavel::engine
