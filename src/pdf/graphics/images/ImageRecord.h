#pragma once
// One entry of the document's image table: an image file, alias or image pattern and frame, loaded
// once and drawn as often as asked.

#include <cstdint>
#include <string>

struct ImageRecord {
    std::string Key;         // the upper-cased file name or alias
    std::int32_t Width = 0;  // pixels
    std::int32_t Height = 0;
    std::int16_t Frame = 0;  // the lookup matches Key and Frame together
    // The row order: 0 (JPEG, PNG) and 2 (image patterns) store the top row first; 1 (TGA),
    // 3 (GIF) and 4 (BMP) the bottom row first.
    std::uint8_t Kind = 0;
    int Object = 0;  // the image object's number; 0 when no object was written for the entry
};
