// Numbers read from text the same way on every machine: no locale, no exceptions, the whole
// text (spaces around it aside) must be the number.
#pragma once

#include <cstdint>
#include <string_view>

namespace ZelkFramework {

// Decimal integers with an optional sign ("12", "-3", " +7 ").
bool TryParseInt(std::string_view text, int64_t& out);
// Decimal numbers with a "." as the decimal point, an optional sign and exponent; finite only.
bool TryParseDouble(std::string_view text, double& out);
// `text` without the spaces and tabs around it.
std::string_view TrimSpaces(std::string_view text);

}  // namespace ZelkFramework
