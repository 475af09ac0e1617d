// GetInfo on arbitrary bytes, then GetInfoPage and ImportPage of the first pages into a
// document: the reader must end on every input, without reading or writing outside its data,
// and the document it writes must still close. The file lives in a data root of its own, on a
// memory file system when the host has one.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "pdf/core/Marlpen.h"
#include "fuzz_world.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static FuzzWorld world;
    {
        std::ofstream out(world.root / "c" / "in.pdf", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    const platform::Services host = world.host();
    Marlpen pdf(host);
    std::string title, subject, author;
    bool encrypted = false, pdfa = false;
    const int pages = pdf.GetInfo("c:\\in.pdf", title, subject, author, encrypted, pdfa);
    float width = 0, height = 0;
    int rotate = 0;
    pdf.GetInfoPage("c:\\in.pdf", 1, width, height, rotate);
    pdf.BeginDoc("c:\\out.pdf");
    for (int p = 1; p <= pages && p <= 3; ++p) {
        pdf.BeginPage();
        pdf.ImportPage("c:\\in.pdf", p);
        pdf.ImportPage("c:\\in.pdf", p, 10, 10, 50, 0);
    }
    pdf.EndDoc();
    return 0;
}
