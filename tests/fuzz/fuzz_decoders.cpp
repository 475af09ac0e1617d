// The stream decoders of the PDF reader on arbitrary bytes: LZW (with and without early change),
// RunLength, ASCII85, ASCIIHex and the predictors, one of them for each input, chosen by its first
// byte. Every refusal must give its reason. What a decoder accepts is encoded again (by the
// writer's encoder, or for a predictor by the forward row filters written out below from their
// definitions) and must decode to the same bytes.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "pdf/core/filter_ascii.h"
#include "pdf/core/filter_lzw.h"
#include "pdf/core/filter_predictor.h"
#include "pdf/core/filter_runlength.h"

namespace {

// A ceiling on what LZW may decode to, so that a small input of long strings is refused (with its
// reason) rather than filling the memory.
constexpr std::size_t limit = 1u << 20;

void Check(bool condition) {
    if (!condition) std::abort();
}

// A decoder's verdict: a refusal gives its reason.
bool Decoded(bool ok, const std::string& problem) {
    Check(ok || !problem.empty());
    return ok;
}

// LZW decoding with a ceiling on the output, which must hold when the data is accepted.
bool LzwDecode(std::string_view in, std::string& out, std::string& problem, bool earlyChange) {
    const bool ok = pdf::LzwDecode(in, out, problem, earlyChange, limit);
    Check(!ok || out.size() <= limit);
    return ok;
}

// A decoder on the bytes: what it accepts, encoded again, decodes to the same bytes.
template <typename Decode, typename Encode>
void RoundTrip(Decode decode, Encode encode, std::string_view in) {
    std::string out, encoded, back, problem;
    if (!Decoded(decode(in, out, problem), problem)) return;
    encode(out, encoded);
    Check(decode(encoded, back, problem));
    Check(back == out);
}

// The parameters of a predictor from four bytes: mostly values in range, some out of it.
pdf::PredictorParams ParamsOf(const std::uint8_t* p) {
    constexpr int predictors[] = {1, 2, 10, 11, 12, 13, 14, 15, 0, 3, 9, 16};
    constexpr int bits[] = {1, 2, 4, 8, 16, 0, 3, 32};
    constexpr int wide[] = {1 << 24, (1 << 24) + 1, 0x7FFFFFFF, -1, 1000, 0};
    pdf::PredictorParams params;
    params.predictor = predictors[p[0] % std::size(predictors)];
    params.colors = p[1] % 34;
    params.bitsPerComponent = bits[p[2] % std::size(bits)];
    params.columns = p[3] < 250 ? p[3] : wide[p[3] - 250];
    return params;
}

unsigned char Byte(unsigned v) {
    return static_cast<unsigned char>(v & 0xFF);
}

// The PNG Paeth function: of left, above and upper left, the one nearest to left + above - upper left.
unsigned Paeth(int a, int b, int c) {
    const int p = a + b - c;
    const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return static_cast<unsigned>(pa <= pb && pa <= pc ? a : pb <= pc ? b : c);
}

// The rows of `plain` through the PNG filters, each row with the filter byte that started the
// same row of `source` (rows of rowBytes bytes, the last one as long as it goes).
std::string PngRows(std::string_view plain, std::string_view source, std::size_t rowBytes,
                    std::size_t pixelBytes) {
    std::string out;
    for (std::size_t row = 0, k = 0; row < plain.size(); row += rowBytes, ++k) {
        const unsigned filter = static_cast<unsigned char>(source[k * (rowBytes + 1)]);
        out += static_cast<char>(filter);
        const std::size_t n = std::min(rowBytes, plain.size() - row);
        auto at = [&plain](std::size_t i) { return static_cast<int>(static_cast<unsigned char>(plain[i])); };
        for (std::size_t i = 0; i < n; ++i) {
            const int a = i >= pixelBytes ? at(row + i - pixelBytes) : 0;
            const int b = row > 0 ? at(row - rowBytes + i) : 0;
            const int c = row > 0 && i >= pixelBytes ? at(row - rowBytes + i - pixelBytes) : 0;
            const unsigned x = static_cast<unsigned>(at(row + i));
            unsigned predicted = 0;
            switch (filter) {
                case 1:
                    predicted = static_cast<unsigned>(a);
                    break;
                case 2:
                    predicted = static_cast<unsigned>(b);
                    break;
                case 3:
                    predicted = static_cast<unsigned>(a + b) / 2;
                    break;
                case 4:
                    predicted = Paeth(a, b, c);
                    break;
                default:
                    break;
            }
            out += static_cast<char>(Byte(x - predicted));
        }
    }
    return out;
}

// The rows of `plain` through the TIFF horizontal difference: each sample less the one a pixel
// before it in its row (8 or 16 bits, big-endian; a last odd byte of a 16-bit row stays).
std::string TiffRows(std::string_view plain, std::size_t rowBytes, const pdf::PredictorParams& p) {
    std::string out(plain);
    const std::size_t colors = static_cast<std::size_t>(p.colors);
    auto at = [&plain](std::size_t i) { return static_cast<unsigned>(static_cast<unsigned char>(plain[i])); };
    for (std::size_t row = 0; row < plain.size(); row += rowBytes) {
        const std::size_t n = std::min(rowBytes, plain.size() - row);
        if (p.bitsPerComponent == 8) {
            for (std::size_t i = colors; i < n; ++i)
                out[row + i] = static_cast<char>(Byte(at(row + i) - at(row + i - colors)));
        } else {
            const std::size_t step = 2 * colors;
            for (std::size_t i = step; i + 1 < n; i += 2) {
                const unsigned v =
                    (at(row + i) << 8 | at(row + i + 1)) - (at(row + i - step) << 8 | at(row + i - step + 1));
                out[row + i] = static_cast<char>(Byte(v >> 8));
                out[row + i + 1] = static_cast<char>(Byte(v));
            }
        }
    }
    return out;
}

void Predictor(const std::uint8_t* data, std::size_t size) {
    if (size < 4) return;
    const pdf::PredictorParams p = ParamsOf(data);
    const std::string source(reinterpret_cast<const char*>(data) + 4, size - 4);
    std::string plain = source, problem;
    if (!Decoded(pdf::UndoPredictor(plain, p, problem), problem) || p.predictor == 1) return;

    const std::uint64_t bitsPerPixel =
        static_cast<std::uint64_t>(p.colors) * static_cast<std::uint64_t>(p.bitsPerComponent);
    const std::size_t rowBytes =
        static_cast<std::size_t>((bitsPerPixel * static_cast<std::uint64_t>(p.columns) + 7) / 8);
    const std::size_t pixelBytes = static_cast<std::size_t>((bitsPerPixel + 7) / 8);
    std::string again;
    if (p.predictor == 2) {
        Check(plain.size() == source.size());
        again = TiffRows(plain, rowBytes, p);
    } else {
        // One filter byte a row leaves the data.
        Check(plain.size() == source.size() - (source.size() + rowBytes) / (rowBytes + 1));
        again = PngRows(plain, source, rowBytes, pixelBytes);
    }
    Check(pdf::UndoPredictor(again, p, problem));
    Check(again == plain);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const unsigned choice = data[0] % 6;
    const int level = data[0] / 6 % 4;
    const std::string_view in(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (choice) {
        case 0:
            RoundTrip(
                [](std::string_view i, std::string& o, std::string& p) { return LzwDecode(i, o, p, true); },
                [level](std::string_view i, std::string& o) { pdf::LzwEncode(i, o, level); }, in);
            break;
        case 1: {
            std::string out, problem;
            Decoded(LzwDecode(in, out, problem, false), problem);
            break;
        }
        case 2:
            RoundTrip(pdf::RunLengthDecode, pdf::RunLengthEncode, in);
            break;
        case 3:
            RoundTrip(pdf::Ascii85Decode, pdf::Ascii85Encode, in);
            break;
        case 4:
            RoundTrip(pdf::AsciiHexDecode, pdf::AsciiHexEncode, in);
            break;
        default:
            Predictor(data + 1, size - 1);
            break;
    }
    return 0;
}
