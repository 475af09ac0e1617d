// The EPS/AI and WMF converters on arbitrary bytes: the bytes are written as an .EPS and a .WMF
// file into a data root of its own (on a memory file system when the host has one) and drawn with
// DrawImage at natural and at a given size, then the document is closed. No converter may read
// outside the file's bytes, hang or crash, and the document must still close whole.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "fuzz_world.h"
#include "pdf/core/Marlpen.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::World world;
    const platform::Services host = world.Host();
    for (const char* name : {"in.eps", "in.wmf"}) {
        {
            std::ofstream out(world.root / "c" / name, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        }
        Marlpen pdf(host);
        if (pdf.BeginDoc("c:\\out.pdf").empty()) std::abort();
        pdf.BeginPage();
        const std::string file = std::string("c:\\") + name;
        pdf.DrawImage(file, 10, 10);
        pdf.DrawImage(file, 10, 200, 100, 0);
        pdf.EndDoc();
        if (!pdf.DocumentComplete()) std::abort();
    }
    return 0;
}
