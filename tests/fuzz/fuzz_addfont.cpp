// AddFont on arbitrary bytes, then the font selected and measured in a line of text and the
// document closed: the font reader must end on every input without reading outside the file,
// refuse what it cannot read whole, and leave a document that closes. A refused font writes no
// font object; an added one writes only widths that are the font's own: each is the advance width
// of one of its glyphs, scaled as every width is. The file lives in a data root of its own, on a
// memory file system when the host has one.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <string_view>

#include "fuzz_world.h"
#include "pdf/core/Marlpen.h"

namespace {

// The advance widths of the font's horizontal metrics in thousandths of an em, each a single
// rounded half to even, as read from the font's own tables (the last directory entry of a tag,
// blanks around a tag left out); those that lie outside the file are left out.
std::set<int> ScaledAdvances(std::string_view font) {
    const auto u16 = [font](std::size_t at) -> long {
        if (at > font.size() || font.size() - at < 2) return -1;
        return static_cast<unsigned char>(font[at]) << 8 | static_cast<unsigned char>(font[at + 1]);
    };
    const auto u32 = [u16](std::size_t at) -> long long {
        const long high = u16(at), low = u16(at + 2);
        return high < 0 || low < 0 ? -1 : static_cast<long long>(high) << 16 | low;
    };
    long long head = -1, hhea = -1, hmtx = -1;
    const long tables = u16(4);
    for (long i = 0; i < tables; ++i) {
        const std::size_t entry = 12 + 16 * static_cast<std::size_t>(i);
        if (entry + 16 > font.size()) break;
        std::string_view tag = font.substr(entry, 4);
        while (!tag.empty() && tag.front() == ' ') tag.remove_prefix(1);
        while (!tag.empty() && tag.back() == ' ') tag.remove_suffix(1);
        const long long offset = u32(entry + 8);
        if (tag == "head") head = offset;
        if (tag == "hhea") hhea = offset;
        if (tag == "hmtx") hmtx = offset;
    }
    std::set<int> widths;
    if (head < 0 || hhea < 0 || hmtx < 0) return widths;
    const long unitsPerEm = u16(static_cast<std::size_t>(head) + 18);
    const long metrics = u16(static_cast<std::size_t>(hhea) + 34);
    if (unitsPerEm <= 0) return widths;
    const float scale = 1000.0f / static_cast<float>(unitsPerEm);
    for (long g = 0; g < metrics; ++g) {
        const long advance = u16(static_cast<std::size_t>(hmtx) + 4 * static_cast<std::size_t>(g));
        if (advance >= 0)
            widths.insert(static_cast<int>(std::nearbyint(static_cast<float>(advance) * scale)));
    }
    return widths;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::World world;
    world.Put("in.ttf", data, size);
    const platform::Services host = world.Host();
    std::string alias;
    {
        Marlpen pdf(host);
        pdf.BeginDoc("c:\\out.pdf");
        pdf.BeginPage();
        alias = pdf.AddFont("c:\\in.ttf");
        if (!alias.empty()) {
            pdf.SetFont(alias, 12);
            pdf.DrawText(10, 20, "Abc \xE0\xE8\x80\x81\xFF", 4);
            pdf.GetTextWidth("Wide text");
        }
        pdf.EndDoc();
    }

    std::ifstream in(world.root / "c" / "out.pdf", std::ios::binary);
    const std::string written{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The font dictionary comes before the font program, whose bytes could spell anything.
    const std::size_t font = written.find("/Subtype /TrueType");
    if (alias.empty()) {
        if (font != std::string::npos) std::abort();  // a refused font was written
        return 0;
    }
    const std::size_t from = written.find("/Widths [", font);
    if (font == std::string::npos || from == std::string::npos) std::abort();
    const std::size_t to = written.find(']', from);
    const std::set<int> advances =
        ScaledAdvances(std::string_view(reinterpret_cast<const char*>(data), size));
    std::istringstream widths(written.substr(from + 9, to - from - 9));
    int count = 0;
    for (int w; widths >> w; ++count)
        if (advances.count(w) == 0) std::abort();  // a width that is none of the font's
    if (count != 224) std::abort();                // the codes 32 to 255
    return 0;
}
