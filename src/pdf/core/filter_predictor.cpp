/*
 * Takes the prediction off data in place, so that stored differences become the true values again.
 * UndoPredictor checks the parameters, works out the row and pixel sizes in bytes and hands the
 * data to the PNG or the TIFF routine. Both go row by row and left to right, because a value is
 * restored from neighbours that must be restored already. The PNG routine also drops the filter
 * byte of each row, so data shrinks; the TIFF one keeps its size.
 */
#include "pdf/core/filter_predictor.h"

#include <cstdint>
#include <cstdlib>

namespace pdf {

namespace {

// The PNG Paeth predictor: of left, above and upper left, the one nearest to left + above - upper left.
unsigned Paeth(unsigned a, unsigned b, unsigned c) {
    // Signed, as the estimate runs from -255 to 510. With a = 100, b = 110 and c = 90 it is 120,
    // the distances are 20, 10 and 30, and b is taken; ties go to a first, then to b.
    const int p = static_cast<int>(a + b) - static_cast<int>(c);
    const int pa = std::abs(p - static_cast<int>(a));
    const int pb = std::abs(p - static_cast<int>(b));
    const int pc = std::abs(p - static_cast<int>(c));
    if (pa <= pb && pa <= pc) return a;
    if (pb <= pc) return b;
    return c;
}

// The filter byte of each row picks the method, whichever predictor from 10 to 15 was given. On
// false, data may already be partly rewritten.
bool UndoPng(std::string& data, std::size_t rowBytes, std::size_t pixelBytes, std::string& problem) {
    // Each source row is a filter byte and rowBytes bytes; the rows decoded so far are compacted to
    // the front of data, so `previous` (the row above) and the row being decoded never overlap
    // the source still to read.
    auto* bytes = reinterpret_cast<unsigned char*>(data.data());
    const std::size_t size = data.size();
    std::size_t in = 0, out = 0;
    std::size_t previous = 0;
    bool first = true;
    while (in < size) {
        const unsigned filter = bytes[in++];
        // Only the last row can be short, so the row above has at least n bytes.
        const std::size_t n = std::min(rowBytes, size - in);
        unsigned char* row = bytes + out;
        const unsigned char* above = first ? nullptr : bytes + previous;
        for (std::size_t i = 0; i < n; ++i) {
            const unsigned x = bytes[in + i];
            // Neighbours left of the row or above the first one count as 0.
            const unsigned a = i >= pixelBytes ? row[i - pixelBytes] : 0;
            const unsigned b = above ? above[i] : 0;
            const unsigned c = above && i >= pixelBytes ? above[i - pixelBytes] : 0;
            unsigned v;
            switch (filter) {
                case 0:
                    v = x;
                    break;
                case 1:
                    v = x + a;
                    break;
                case 2:
                    v = x + b;
                    break;
                case 3:
                    v = x + (a + b) / 2;
                    break;
                case 4:
                    v = x + Paeth(a, b, c);
                    break;
                default:
                    problem = "predicted data with an unknown row filter";
                    return false;
            }
            row[i] = static_cast<unsigned char>(v);
        }
        // A filter byte that ends the data has no bytes after it, so the switch never gets to
        // check it.
        if (n == 0 && filter > 4) {
            problem = "predicted data with an unknown row filter";
            return false;
        }
        previous = out;
        out += n;
        in += n;
        first = false;
    }
    data.resize(out);
    return true;
}

bool UndoTiff(std::string& data, std::size_t rowBytes, const PredictorParams& p, std::string& problem) {
    // Samples of 1, 2 and 4 bits pass the check in UndoPredictor but are handled for PNG only.
    if (p.bitsPerComponent != 8 && p.bitsPerComponent != 16) {
        problem = "TIFF predictor with an unsupported sample size";
        return false;
    }
    const std::size_t colors = static_cast<std::size_t>(p.colors);
    auto* bytes = reinterpret_cast<unsigned char*>(data.data());
    for (std::size_t row = 0; row < data.size(); row += rowBytes) {
        const std::size_t n = std::min(rowBytes, data.size() - row);
        unsigned char* r = bytes + row;
        if (p.bitsPerComponent == 8) {
            for (std::size_t i = colors; i < n; ++i) r[i] = static_cast<unsigned char>(r[i] + r[i - colors]);
        } else {
            const std::size_t step = 2 * colors;
            // Samples are added whole, high byte first, so that the carry crosses bytes: 0x00FF
            // and 0x0001 give 0x0100. An odd last byte stays as it is.
            for (std::size_t i = step; i + 1 < n; i += 2) {
                const unsigned v = (r[i] << 8 | r[i + 1]) + (r[i - step] << 8 | r[i - step + 1]);
                r[i] = static_cast<unsigned char>(v >> 8);
                r[i + 1] = static_cast<unsigned char>(v);
            }
        }
    }
    return true;
}

}  // namespace

bool UndoPredictor(std::string& data, const PredictorParams& p, std::string& problem) {
    if (p.predictor == 1) return true;
    const bool png = p.predictor >= 10 && p.predictor <= 15;
    if (!png && p.predictor != 2) {
        problem = "unknown predictor " + std::to_string(p.predictor);
        return false;
    }
    const int bpc = p.bitsPerComponent;
    // Within these bounds a row has from 1 to 2^30 bytes (32 * 16 * 2^24 bits), so the TIFF loop,
    // which steps by rowBytes, moves on each time.
    if ((bpc != 1 && bpc != 2 && bpc != 4 && bpc != 8 && bpc != 16) || p.colors < 1 || p.colors > 32 ||
        p.columns < 1 || p.columns > (1 << 24)) {
        problem = "predictor parameters out of range";
        return false;
    }
    const std::uint64_t bitsPerPixel = static_cast<std::uint64_t>(p.colors) * static_cast<std::uint64_t>(bpc);
    const std::size_t rowBytes =
        static_cast<std::size_t>((bitsPerPixel * static_cast<std::uint64_t>(p.columns) + 7) / 8);
    // Rounded up, so pixels smaller than a byte give 1 and the left neighbour is then the byte
    // before.
    const std::size_t pixelBytes = static_cast<std::size_t>((bitsPerPixel + 7) / 8);
    if (png) return UndoPng(data, rowBytes, pixelBytes, problem);
    return UndoTiff(data, rowBytes, p, problem);
}

}  // namespace pdf
