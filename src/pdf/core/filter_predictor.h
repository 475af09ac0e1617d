#pragma once
// The predictors of the Flate and LZW filters (the DecodeParms Predictor entry): 2 is the TIFF
// horizontal difference, 10 to 15 the PNG row filters, where every row starts with a byte naming
// its own filter (None, Sub, Up, Average, Paeth). Undoing a predictor turns the filter's output
// back into plain rows of Columns samples of Colors components of BitsPerComponent bits.

#include <string>

namespace pdf {

struct PredictorParams {
    int predictor = 1;  // 1: none
    int colors = 1;
    int bitsPerComponent = 8;
    int columns = 1;
};

// Undoes the predictor on data in place. False, with the reason in problem, for parameters out of
// range or a row filter byte that names no filter. A last row shorter than the others is decoded
// as far as it goes.
bool UndoPredictor(std::string& data, const PredictorParams& params, std::string& problem);

}  // namespace pdf
