// Barcodes: DrawBarCode chooses the symbology's encoder and saves the drawing state around the
// caption; the frame that every encoder shares (the zoom, the module, the caption's band, the bar
// height, the bars as filled rectangles, the caption's font) is here, the encoding of each
// symbology in a file of its own.

#include "pdf/core/Marlpen.h"

float Marlpen::DrawBarCode(std::int32_t BarCodeType, const std::string& code, float x, float Y, bool ShowCode,
                           float ZoomFactor, float Height, bool AddCheck) {
    // A symbol that cannot be drawn writes nothing at all, not even the restored state.
    if (BarCodeType < 0 || BarCodeType > 5 || !BarcodeAccepts(BarCodeType, code)) return 0;
    std::string text = code;  // the encoders may change their copy
    float zoom = ZoomFactor;
    if (ShowCode) PushState();  // the caption changes the font and the current point
    float width = 0;
    switch (BarCodeType) {
        case 0:
            width = BarcodeEan13(text, x, Y, ShowCode, zoom, Height);
            break;
        case 1:
            width = BarcodeCode39(text, x, Y, ShowCode, zoom, Height, AddCheck);
            break;
        case 2:
            width = BarcodeInterleaved2of5(text, x, Y, ShowCode, zoom, Height, AddCheck);
            break;
        case 3:
            width = BarcodePostnet(text, x, Y, ShowCode, zoom);
            break;
        case 4:
            width = BarcodeCode128(text, x, Y, ShowCode, zoom, Height);
            break;
        default:
            width = BarcodeEan8(text, x, Y, ShowCode, zoom, Height);
            break;
    }
    if (ShowCode) PopState();
    return width;
}

bool Marlpen::BarcodeAccepts(std::int32_t BarCodeType, std::string_view code) {
    switch (BarCodeType) {
        case 0:  // a shorter text would put the check digit where a data digit belongs
            return code.size() >= 12;
        case 5:
            return code.size() >= 7;
        case 1:  // full ASCII reaches the characters below 128 and no further
            for (const char c : code)
                if (static_cast<unsigned char>(c) > 127) return false;
            return true;
        case 4:  // code set B: the printable ASCII characters
            if (code.empty()) return false;
            for (const char c : code)
                if (static_cast<unsigned char>(c) < 32 || static_cast<unsigned char>(c) > 126) return false;
            return true;
        default:
            return true;
    }
}

Marlpen::BarcodeFrame Marlpen::BarcodeSizes(float ZoomFactor, double module, double defaultHeight,
                                            bool ShowCode, float Height) const {
    BarcodeFrame f;
    f.z = ZoomFactor;
    if (f.z < 0.8f) f.z = 0.8f;  // the single nearest 0.8
    if (f.z > 2) f.z = 2;
    f.m = static_cast<float>(f.z * module / m_UnitFactor);
    f.t = ShowCode ? static_cast<float>(f.z * 4.68 / m_UnitFactor) : 0.0f;
    // A given height takes the caption's band in; the default one does not.
    f.h = Height == 0 ? static_cast<float>(f.z * defaultHeight / m_UnitFactor) : Height - f.t;
    if (f.h <= 0) f.h = f.m;
    return f;
}

void Marlpen::BarcodeBar(float left, float top, float width, float height) {
    AddContentLine(RectanglePath(left, top, width, height) + " f*");
}

void Marlpen::BarcodeCaptionFont(float z) {
    SetFont("CourierNew", static_cast<float>(z * 10.08), 0, 0);
}
