// The EPS/AI and WMF converters on arbitrary bytes: the bytes are written as an .EPS and a .WMF
// file into a data root of its own (on a memory file system when the host has one) and drawn with
// DrawImage at natural and at a given size, then the document is closed. No converter may read
// outside the file's bytes, hang or crash, and the document must still close whole. What a
// converter draws saves and restores the drawing state in pairs, and line art without a bounding
// box draws nothing.

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "fuzz_world.h"
#include "pdf/core/Marlpen.h"

// The fuzz target's view of the open page's content.
class MarlpenAccess {
public:
    explicit MarlpenAccess(Marlpen& pdf) : pdf_(pdf) {}
    const std::string& page() const { return pdf_.m_PageBuffer; }

private:
    Marlpen& pdf_;
};

namespace {

// True when the content's "q" and "Q" lines (each after a CR) pair up, none closing an unopened one.
bool Paired(const std::string& content) {
    long open = 0;
    for (std::size_t at = 0; at < content.size();) {
        const std::size_t end = std::min(content.find('\r', at + 1), content.size());
        const std::string_view line(content.data() + at + 1, end - at - 1);
        if (line == "q") ++open;
        if (line == "Q" && --open < 0) return false;
        at = end;
    }
    return open == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::World world;
    const platform::Services host = world.Host();
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    for (const char* name : {"in.eps", "in.wmf"}) {
        {
            std::ofstream out(world.root / "c" / name, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        }
        Marlpen pdf(host);
        if (pdf.BeginDoc("c:\\out.pdf").empty()) std::abort();
        pdf.BeginPage();
        const std::string before = MarlpenAccess(pdf).page();
        const std::string file = std::string("c:\\") + name;
        pdf.DrawImage(file, 10, 10);
        pdf.DrawImage(file, 10, 200, 100, 0);
        const std::string drawn = MarlpenAccess(pdf).page().substr(before.size());
        if (!Paired(drawn)) std::abort();
        if (name == std::string("in.eps") && bytes.find("%%BoundingBox:") == std::string::npos &&
            !drawn.empty())
            std::abort();  // line art without a box has no place on the page
        pdf.EndDoc();
        if (!pdf.DocumentComplete()) std::abort();
    }
    return 0;
}
