#pragma once
// RC4, the stream cipher of the standard security handler. Encrypting and decrypting are the same
// operation. The key schedule of the last key is kept: the strings of one object share a key and
// pay for its schedule once; each call still starts its keystream from the scheduled state.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace pdf {

class Rc4 {
public:
    // data encrypted under key (1 to 256 bytes), in place.
    void apply(std::string_view key, std::string& data);
    // The same into out, data left as it is.
    void apply(std::string_view key, std::string_view data, std::string& out);
    // The size bytes at data encrypted under key, in place.
    void apply(std::string_view key, char* data, std::size_t size);

private:
    void schedule(std::string_view key);

    std::string lastKey_;  // the key whose schedule state_ holds; "" for none
    std::array<std::uint8_t, 256> state_{};
};

}  // namespace pdf
