#pragma once
// The run-time errors that the image loaders and converters record, and the single-precision
// arithmetic of the converters, which turn file contents into sizes and scales: a step that the
// system's arithmetic would refuse gives its error number instead of an infinite or undefined
// value, so that the converter can record it and keep the value it had.

#include <cmath>
#include <limits>
#include <string_view>

#include "pdf/core/byte_reader.h"

namespace pdf::images {

inline constexpr int overflowError = ByteReader::overflow;
inline constexpr int subscriptError = ByteReader::subscriptOutOfRange;
inline constexpr int divisionByZeroError = 11;
inline constexpr int outOfMemoryError = 7;  // a raster beyond the ceiling
inline constexpr int fileNotFoundError = 53;
inline constexpr int invalidFormatError = 321;

// The run-time texts of these errors, as the caller reads them in ErrDescription.
inline std::string_view ErrorDescription(int number) {
    switch (number) {
        case overflowError:
            return "Overflow";
        case subscriptError:
            return "Subscript out of range";
        case divisionByZeroError:
            return "Division by zero";
        case outOfMemoryError:
            return "Out of memory";
        case fileNotFoundError:
            return "File not found";
        case invalidFormatError:
            return "Invalid file format";
        default:
            return {};
    }
}

// a / b into q: 0 when it succeeds; 11 for a division by zero, 6 for 0 / 0 and for a quotient
// beyond the range of a single (q then unchanged).
inline int Divide(double a, double b, float& q) {
    if (b == 0) return a == 0 ? overflowError : divisionByZeroError;
    const double r = a / b;
    if (!std::isfinite(r) || std::fabs(r) > std::numeric_limits<float>::max()) return overflowError;
    q = static_cast<float>(r);
    return 0;
}

// A product or sum held as a single: 0 when v fits (q takes it), 6 when it does not.
inline int ToSingle(double v, float& q) {
    if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max()) return overflowError;
    q = static_cast<float>(v);
    return 0;
}

}  // namespace pdf::images
