#pragma once
// MD5 (RFC 1321): the digest the standard security handler derives its keys with.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace pdf {

// The 16 bytes of the MD5 digest of data, in their standard order.
std::string Md5(std::string_view data);

}  // namespace pdf
