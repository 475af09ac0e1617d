#include "pdf/core/rc4.h"

#include <bit>
#include <cstring>
#include <utility>

namespace pdf {

void Rc4::schedule(std::string_view key) {
    if (!lastKey_.empty() && key == lastKey_) return;
    for (int i = 0; i < 256; ++i) state_[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
    std::uint8_t j = 0;
    for (std::size_t i = 0; i < 256; ++i) {
        j = static_cast<std::uint8_t>(j + state_[i] + static_cast<std::uint8_t>(key[i % key.size()]));
        std::swap(state_[i], state_[j]);
    }
    lastKey_.assign(key);
}

void Rc4::apply(std::string_view key, std::string& data) {
    apply(key, data.data(), data.size());
}

void Rc4::apply(std::string_view key, char* data, std::size_t size) {
    schedule(key);
    std::array<std::uint8_t, 256> s = state_;
    std::uint8_t i = 0, j = 0;
    const auto next = [&]() -> std::uint64_t {
        ++i;
        const std::uint8_t si = s[i];
        j = static_cast<std::uint8_t>(j + si);
        const std::uint8_t sj = s[j];
        s[i] = sj;
        s[j] = si;
        return s[static_cast<std::uint8_t>(si + sj)];
    };
    // Eight bytes of keystream gathered into a word and laid over eight bytes of data at once.
    auto* d = reinterpret_cast<unsigned char*>(data);
    const std::size_t n = size;
    std::size_t k = 0;
    for (; k + 8 <= n; k += 8) {
        std::uint64_t stream = 0;
        // Byte b of the keystream goes where byte b of the data lies in the word.
        constexpr bool little = std::endian::native == std::endian::little;
        for (int b = 0; b < 8; ++b) stream |= next() << (little ? 8 * b : 56 - 8 * b);
        std::uint64_t word;
        std::memcpy(&word, d + k, 8);
        word ^= stream;
        std::memcpy(d + k, &word, 8);
    }
    for (; k < n; ++k) d[k] = static_cast<unsigned char>(d[k] ^ next());
}

void Rc4::apply(std::string_view key, std::string_view data, std::string& out) {
    out.assign(data);
    apply(key, out);
}

}  // namespace pdf
