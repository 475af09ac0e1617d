#include "pdf/core/rc4.h"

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
    schedule(key);
    std::array<std::uint8_t, 256> s = state_;
    std::uint8_t i = 0, j = 0;
    for (char& c : data) {
        ++i;
        j = static_cast<std::uint8_t>(j + s[i]);
        std::swap(s[i], s[j]);
        c = static_cast<char>(static_cast<std::uint8_t>(c) ^ s[static_cast<std::uint8_t>(s[i] + s[j])]);
    }
}

void Rc4::apply(std::string_view key, std::string_view data, std::string& out) {
    out.assign(data);
    apply(key, out);
}

}  // namespace pdf
