// Image patterns: an image of samples the caller holds in memory, with or without a palette,
// written at once as an image object and kept in the image table under its alias for DrawImage.

#include <charconv>
#include <cmath>

#include "pdf/core/Marlpen.h"
#include "platform/cp1252.h"

namespace {

constexpr int invalidCall = 5;

// The bits of a sample for a palette of `entries` RGB triples: 24 (three 8-bit components)
// without one, else the index bits.
int SampleBits(std::size_t entries) {
    switch (entries) {
        case 0:
            return 24;
        case 2:
            return 1;
        case 16:
            return 4;
        default:
            return 8;
    }
}

// A colour fraction as a byte value: rounded, halves to even, and kept within 0 to 255.
int ByteOf(double fraction) {
    const double v = std::nearbyint(fraction * 255);
    return static_cast<int>(v < 0 ? 0 : v > 255 ? 255 : v);
}

}  // namespace

std::string Marlpen::AddImagePattern(const std::string& Alias, std::int32_t ImgWidth, std::int32_t ImgHeight,
                                     const std::string& ImgSample, const std::string& ImgPalette,
                                     const std::string& ColorMask) {
    if (!DocumentOpen("AddImagePattern")) return Alias;
    const std::size_t entries = ImgPalette.size() / 3;
    const int bits = SampleBits(entries);

    const int index = NewImageEntry();
    ImageRecord& e = m_Images[static_cast<std::size_t>(index)];
    e.Key = platform::cp1252::upper(Alias);
    e.Frame = 1;
    e.Kind = 2;
    // The entry is kept even when the samples are refused: the alias then draws nothing.
    IndexImage(index);

    // Each row starts on a byte boundary.
    const std::int64_t rowBytes = (static_cast<std::int64_t>(ImgWidth) * bits + 7) / 8;
    const std::int64_t rows = ImgWidth < 1 ? 0 : static_cast<std::int64_t>(ImgSample.size()) / rowBytes;
    if (ImgWidth < 1 || ImgHeight < 1 || rows < ImgHeight) {
        StoreError("AddImagePattern", Alias, invalidCall,
                   "Invalid procedure call or argument: fewer samples than the image's size needs");
        return Alias;
    }

    // The colour-key mask: each component from and to itself, or the last palette entry of the
    // colour twice. A colour other than RGB (grey, CMYK, a pattern) masks black.
    std::string mask;
    if (!ColorMask.empty()) {
        std::string color = ColorMask, base;
        if (const int error = ParseColor(color, base)) {
            StoreError("AddImagePattern", ColorMask, error, {});
            return Alias;
        }
        int rgb[3] = {0, 0, 0};
        if (color[0] == '#') {
            const std::vector<std::string> parts = SplitText(color.substr(1), " ");
            for (std::size_t k = 0; k < 3 && k < parts.size(); ++k) {
                double fraction = 0;
                std::from_chars(parts[k].data(), parts[k].data() + parts[k].size(), fraction);
                rgb[k] = ByteOf(fraction);
            }
        }
        if (entries == 0) {
            for (const int v : rgb) mask += std::to_string(v) + " " + std::to_string(v) + " ";
        } else {
            // Only entries that an index of the sample bits can reach.
            const std::size_t reach = std::min<std::size_t>(entries, std::size_t{1} << bits);
            for (std::size_t k = 0; k < reach; ++k) {
                const auto at = [&](std::size_t c) {
                    return static_cast<unsigned char>(ImgPalette[3 * k + c]);
                };
                if (at(0) == rgb[0] && at(1) == rgb[1] && at(2) == rgb[2])
                    mask = std::to_string(k) + " " + std::to_string(k) + " ";
            }
        }
    }
    StoreImage(2, ImgSample, ImgPalette, ImgWidth, ImgHeight, bits, {}, {}, mask);
    return Alias;
}
