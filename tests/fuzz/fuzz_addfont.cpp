// AddFont on arbitrary bytes, then the font selected and measured in a line of text and the
// document closed: the font reader must end on every input without reading outside the file,
// refuse what it cannot read whole, and leave a document that closes. The file lives in a data
// root of its own, on a memory file system when the host has one.

#include <cstdint>
#include <string>

#include "fuzz_world.h"
#include "pdf/core/Marlpen.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::World world;
    world.Put("in.ttf", data, size);
    const platform::Services host = world.Host();
    Marlpen pdf(host);
    pdf.BeginDoc("c:\\out.pdf");
    pdf.BeginPage();
    const std::string alias = pdf.AddFont("c:\\in.ttf");
    if (!alias.empty()) {
        pdf.SetFont(alias, 12);
        pdf.DrawText(10, 20, "Abc \xE0\xE8\x80\x81\xFF", 4);
        pdf.GetTextWidth("Wide text");
    }
    pdf.EndDoc();
    return 0;
}
