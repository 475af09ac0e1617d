// The image loaders on arbitrary bytes: AddImage under ".JPG", ".PNG", ".BMP", ".TGA" and ".GIF"
// (a GIF's frame, and a BMP's colour mask, chosen by the first byte), each in a document of its
// own, then the alias drawn and the document closed. No loader may read outside its bytes, hang,
// crash or allocate past its ceiling, and a load that writes no image object must have recorded
// why. The bytes are drawn once more as a BMP file. The documents go to a data root of their own, on a
// memory file system when the host has one.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "pdf/core/Marlpen.h"
#include "fuzz_world.h"

// The fuzz target's view of the image table.
class MarlpenImageAccess {
public:
    explicit MarlpenImageAccess(Marlpen& pdf) : pdf_(pdf) {}
    int object(int n) const { return pdf_.m_Images.at(static_cast<std::size_t>(n)).Object; }

private:
    Marlpen& pdf_;
};

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::World world;
    const platform::Services host = world.Host();
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::int16_t frame = static_cast<std::int16_t>(size > 0 ? (data[0] >> 1 & 3) + 1 : 1);
    const char* mask = size > 0 && (data[0] & 8) ? "Red" : "";
    for (const char* alias : {"in.JPG", "in.PNG", "in.BMP", "in.TGA", "in.GIF"}) {
        Marlpen pdf(host);
        // Every other input goes through the image filters as well.
        if (size > 0 && (data[0] & 1)) pdf.SetCompression(0, 2 + 8, 0);
        if (pdf.BeginDoc("c:\\out.pdf").empty()) std::abort();
        pdf.BeginPage();
        if (pdf.AddImage(alias, bytes, frame, mask) != alias) std::abort();
        const bool written = MarlpenImageAccess(pdf).object(1) != 0;
        if (!written && pdf.ErrNumber() == 0) std::abort();  // a refusal that says nothing
        pdf.DrawImage(alias, 10, 10, 100, 0, frame);
        pdf.DrawImage(alias, 10, 200, 0, 0, frame);
        pdf.EndDoc();
        if (!pdf.DocumentComplete()) std::abort();
    }
    // A bitmap read from a file, whose bytes the loader takes over for its samples.
    {
        std::ofstream(world.root / "c" / "in.bmp", std::ios::binary | std::ios::trunc) << bytes;
        Marlpen pdf(host);
        if (pdf.BeginDoc("c:\\out.pdf").empty()) std::abort();
        pdf.BeginPage();
        pdf.DrawImage("c:\\in.bmp", 10, 10, 0, 0, 1, mask);
        pdf.EndDoc();
        if (!pdf.DocumentComplete()) std::abort();
    }
    return 0;
}
