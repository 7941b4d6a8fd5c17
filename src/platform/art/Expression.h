#pragma once

#include <map>
#include <string>
#include <string_view>

namespace fuselo {

using Variables = std::map<std::string, std::string, std::less<>>;

/// Replaces each `{...}` by the variable that it names or by the value of its arithmetic. Throws an
/// `ArgumentError` for one that is neither.
std::string substitute(std::string_view text, const Variables& variables);

}  // namespace fuselo
