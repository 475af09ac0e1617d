// MD5 as RFC 1321 describes it: 64-byte blocks, four rounds of 16 steps on 32-bit words read low
// byte first, the message padded with a 1 bit, zeros and its length in bits (64 bits, low first).

#include "pdf/core/md5.h"

#include <bit>
#include <cstring>

namespace pdf {

namespace {

// The sine-derived constants of the 64 steps, and each step's rotation.
constexpr std::uint32_t T[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};
// One row a round, its four rotations repeating through the 16 steps: step 21 is in round 1 and
// takes entry 21 % 4 = 1, a rotation by 9.
constexpr int shifts[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

// Folds one block into state in place. It reads exactly 64 bytes from block without a check, and
// each call continues from the state the previous one left, so blocks must come in message order.
void Block(std::uint32_t (&state)[4], const unsigned char* block) {
    std::uint32_t x[16];
    // Assembling words by shifts gives the same result on any host byte order and needs no
    // alignment of block.
    for (int k = 0; k < 16; ++k)
        x[k] = std::uint32_t{block[4 * k]} | std::uint32_t{block[4 * k + 1]} << 8 |
               std::uint32_t{block[4 * k + 2]} << 16 | std::uint32_t{block[4 * k + 3]} << 24;
    std::uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
    for (int i = 0; i < 64; ++i) {
        const int round = i / 16;
        std::uint32_t f;
        int g;
        switch (round) {
            case 0:
                f = (b & c) | (~b & d);
                g = i;
                break;
            case 1:
                f = (b & d) | (c & ~d);
                // The multiplier is odd, so each round still reads every word once, in another
                // order: steps 16, 17 and 18 read words 1, 6 and 11.
                g = (5 * i + 1) % 16;
                break;
            case 2:
                f = b ^ c ^ d;
                g = (3 * i + 5) % 16;
                break;
            default:
                f = c ^ (b | ~d);
                g = (7 * i) % 16;
                break;
        }
        // Unsigned sums wrap modulo 2^32, as the algorithm requires. This must be computed before
        // a is overwritten below.
        const std::uint32_t rotated = std::rotl(a + f + x[g] + T[i], shifts[round][i % 4]);
        a = d;
        d = c;
        c = b;
        b = b + rotated;
    }
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
}

}  // namespace

std::string Md5(std::string_view data) {
    std::uint32_t state[4] = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
    const auto* p = reinterpret_cast<const unsigned char*>(data.data());
    const std::size_t whole = data.size() / 64 * 64;
    for (std::size_t i = 0; i < whole; i += 64) Block(state, p + i);
    // The rest, the 1 bit, zeros up to 56 bytes of a block, and the length in bits.
    unsigned char tail[128] = {};
    const std::size_t rest = data.size() - whole;
    // An empty view may hold a null pointer, which memcpy must not be given even for zero bytes.
    if (rest > 0) std::memcpy(tail, p + whole, rest);
    tail[rest] = 0x80;
    // The 0x80 byte and the 8 length bytes must fit after the rest: 55 + 1 + 8 fills one block
    // exactly, while 56 needs a second.
    const std::size_t blocks = rest < 56 ? 1 : 2;
    const std::uint64_t bits = static_cast<std::uint64_t>(data.size()) * 8;
    for (int k = 0; k < 8; ++k)
        tail[64 * blocks - 8 + static_cast<std::size_t>(k)] = static_cast<unsigned char>(bits >> (8 * k));
    for (std::size_t b = 0; b < blocks; ++b) Block(state, tail + 64 * b);
    std::string digest(16, '\0');
    // Low byte first: a word 0x67452301 comes out as 01 23 45 67.
    for (int k = 0; k < 16; ++k)
        digest[static_cast<std::size_t>(k)] = static_cast<char>(state[k / 4] >> (8 * (k % 4)));
    return digest;
}

}  // namespace pdf
