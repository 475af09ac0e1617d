// The image loaders on arbitrary bytes: AddImage under ".JPG", ".PNG", ".BMP", ".TGA" and ".GIF"
// (a GIF's frame, and a BMP's colour mask, chosen by the first byte), each in a document of its
// own, then the alias drawn and the document closed. No loader may read outside its bytes, hang,
// crash or allocate past its ceiling; a load that writes no image object must have recorded why
// and must leave no image object in the document; a JPEG that goes in must be one a reader can
// take: its start of image and an end of image after it, a size of at least a pixel within the
// format's limit (a JPEG is stored, not decoded, so the raster ceiling does not hold it). The
// bytes are drawn once more as a BMP file, whose rows go into a document without image filters as
// they are read: its image must be the one the same bytes give from memory; and as a TGA file, whose
// pixels become samples where the file's bytes lie: the same again. The documents go to a
// data root of their own, on a memory file system when the host has one.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "fuzz_world.h"
#include "pdf/core/Marlpen.h"

// The fuzz target's view of the image table.
class MarlpenImageAccess {
public:
    explicit MarlpenImageAccess(Marlpen& pdf) : pdf_(pdf) {}
    const ImageRecord& entry(int n) const { return pdf_.m_Images.at(static_cast<std::size_t>(n)); }

private:
    Marlpen& pdf_;
};

namespace {

std::string Document(const fuzz::World& world) {
    std::ifstream in(world.root / "c" / "out.pdf", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The bytes of the first image stream of a document, or "none" when it holds no image object.
std::string ImageStream(const std::string& document) {
    const std::size_t image = document.find("/Subtype /Image");
    if (image == std::string::npos) return "none";
    const std::size_t length = document.find("/Length ", image);
    const std::size_t stream = document.find(" >>\rstream\n", length);
    if (length == std::string::npos || stream == std::string::npos) std::abort();
    const std::size_t n = std::stoul(document.substr(length + 8, stream - length - 8));
    return document.substr(stream + 11, n);
}

// What a JPEG that went in must be: from its start of image on, an end of image after it, a size
// that 16-bit fields hold.
bool ReadableJpeg(const std::string& bytes, const ImageRecord& e) {
    const std::size_t start = bytes.find("\xFF\xD8\xFF");
    return start != std::string::npos && bytes.find("\xFF\xD9", start + 2) != std::string::npos &&
           e.Width >= 1 && e.Width <= 65500 && e.Height >= 1 && e.Height <= 65500;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::World world;
    const platform::Services host = world.Host();
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::int16_t frame = static_cast<std::int16_t>(size > 0 ? (data[0] >> 1 & 3) + 1 : 1);
    const char* mask = size > 0 && (data[0] & 8) ? "Red" : "";
    std::string bitmap;  // the image stream of the bytes as a BMP from memory, without filters
    std::string targa;   // and as a TGA
    for (const char* alias : {"in.JPG", "in.PNG", "in.BMP", "in.TGA", "in.GIF"}) {
        Marlpen pdf(host);
        // Every other input goes through the image filters as well.
        const bool filtered = size > 0 && (data[0] & 1);
        if (filtered) pdf.SetCompression(0, 2 + 8, 0);
        if (pdf.BeginDoc("c:\\out.pdf").empty()) std::abort();
        pdf.BeginPage();
        if (pdf.AddImage(alias, bytes, frame, mask) != alias) std::abort();
        const ImageRecord e = MarlpenImageAccess(pdf).entry(1);
        const bool written = e.Object != 0;
        if (!written && pdf.ErrNumber() == 0) std::abort();  // a refusal that says nothing
        if (written && alias == std::string("in.JPG") && !ReadableJpeg(bytes, e)) std::abort();
        pdf.DrawImage(alias, 10, 10, 100, 0, frame);
        pdf.DrawImage(alias, 10, 200, 0, 0, frame);
        pdf.EndDoc();
        if (!pdf.DocumentComplete()) std::abort();
        const std::string stream = ImageStream(Document(world));
        if (!written && stream != "none") std::abort();  // a refused image left its object
        if (alias == std::string("in.BMP") && !filtered) bitmap = stream;
        if (alias == std::string("in.TGA") && !filtered) targa = stream;
    }
    // A bitmap read from a file: its rows go into the document as they are read when the image
    // streams take no filter, else the whole file is decoded where it lies.
    std::ofstream(world.root / "c" / "in.bmp", std::ios::binary | std::ios::trunc) << bytes;
    for (const int filters : {0, 2}) {
        Marlpen pdf(host);
        pdf.SetCompression(0, filters, 0);
        if (pdf.BeginDoc("c:\\out.pdf").empty()) std::abort();
        pdf.BeginPage();
        pdf.DrawImage("c:\\in.bmp", 10, 10, 0, 0, 1, mask);
        const bool written = MarlpenImageAccess(pdf).entry(1).Object != 0;
        if (!written && pdf.ErrNumber() == 0) std::abort();
        pdf.EndDoc();
        if (!pdf.DocumentComplete()) std::abort();
        const std::string stream = ImageStream(Document(world));
        if (!written && stream != "none") std::abort();
        if (filters == 0 && !bitmap.empty() && stream != bitmap) std::abort();  // rows read differ
    }
    // A TGA read from a file, its pixels turned into samples where they lie.
    std::ofstream(world.root / "c" / "in.tga", std::ios::binary | std::ios::trunc) << bytes;
    {
        Marlpen pdf(host);
        if (pdf.BeginDoc("c:\\out.pdf").empty()) std::abort();
        pdf.BeginPage();
        pdf.DrawImage("c:\\in.tga", 10, 10, 0, 0);
        const bool written = MarlpenImageAccess(pdf).entry(1).Object != 0;
        if (!written && pdf.ErrNumber() == 0) std::abort();
        pdf.EndDoc();
        if (!pdf.DocumentComplete()) std::abort();
        const std::string stream = ImageStream(Document(world));
        if (!written && stream != "none") std::abort();
        if (!targa.empty() && stream != targa) std::abort();  // samples made in place differ
    }
    return 0;
}
