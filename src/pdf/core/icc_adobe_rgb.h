#pragma once
// The RGB colour profile that PDF/A documents name in their output intent.

#include <string_view>

namespace pdf {

// An Adobe RGB (1998)-compatible ICC profile (580 bytes) as 1160 hexadecimal digits.
extern const std::string_view adobeRgbProfileHex;

}  // namespace pdf
