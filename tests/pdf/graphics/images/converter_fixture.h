#pragma once
// What the tests of the EPS/AI and WMF converters share: a writer with an open page (the drawing
// tests' fixture), files written into the test's data root, and the converters reached directly.

#include <string>

#include "graphics_fixture.h"

class MarlpenConverterAccess {
public:
    explicit MarlpenConverterAccess(Marlpen& pdf) : pdf_(pdf) {}
    void DrawEpsFile(const std::string& name, float x, float y, float width = 0, float height = 0) {
        pdf_.DrawEpsFile(name, x, y, width, height);
    }
    void DrawWmfFile(const std::string& name, float x, float y, float width = 0, float height = 0) {
        pdf_.DrawWmfFile(name, x, y, width, height);
    }

private:
    Marlpen& pdf_;
};

namespace pdf_test {

class ConverterTest : public GraphicsTest {
protected:
    ConverterTest() : c(pdf) {}
    MarlpenConverterAccess c;
};

}  // namespace pdf_test
