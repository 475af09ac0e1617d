#pragma once
// The LZW decoder of GIF image data: variable-length codes packed from the least significant bit
// of each byte, a clear code and an end-of-information code, the code width growing with the table
// up to 12 bits. Malformed data is never refused: it is decoded by fixed tolerances (an unknown
// code delivers nothing, missing bits end the data), so that a damaged frame gives what can be
// read of it.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace pdf {

// Receives the colour indexes of a frame in the order its rows are stored, a run at a time.
class GifIndexSink {
public:
    virtual void Take(const std::uint8_t* indexes, std::size_t count) = 0;

protected:
    ~GifIndexSink() = default;
};

// Decodes data (the frame's sub-blocks joined, without their length bytes) with the minimum code
// size m (1 to 8; any other size delivers nothing) into sink, up to the end-of-information code
// or the end of the data.
void DecodeGifLzw(std::string_view data, int m, GifIndexSink& sink);

}  // namespace pdf
