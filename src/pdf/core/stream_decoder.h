#pragma once
// A stream's filters undone in order: the pipeline of the decoders of this folder, one stage per
// entry of the stream's Filter, each with its entry of DecodeParms. The stages are the filters a
// page's content, an object stream or a cross-reference stream can use: FlateDecode, LZWDecode
// (both with their predictors), ASCIIHexDecode, ASCII85Decode and RunLengthDecode, by their
// full or abbreviated names. Image filters (DCT, JPX, CCITT, JBIG2) are not undone here: the
// page import copies image streams as they are stored.

#include <cstddef>
#include <string>
#include <string_view>

#include "pdf/core/reader_value.h"

namespace pdf {

// The decoded bytes of a stream whose Filter and DecodeParms values (a name or an array, a
// dictionary or an array of them; null when absent) are filter and parms, direct values. False,
// with the reason in problem and out empty, when a stage fails or a filter is not known. limit
// caps the size of every stage's output.
bool DecodeStream(std::string_view raw, const Value& filter, const Value& parms, std::string& out,
                  std::string& problem, std::size_t limit);

// True when every filter of the Filter value is one that DecodeStream undoes.
bool CanDecode(const Value& filter);

}  // namespace pdf
