// The image loaders on arbitrary bytes: AddImage under ".JPG" and under ".PNG", each in a
// document of its own, then the alias drawn and the document closed. No loader may read outside
// its bytes, hang or crash, and a load that writes no image object must have recorded why. The
// documents go to a data root of their own, on a memory file system when the host has one.

#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "pdf/core/Marlpen.h"
#include "platform/files.h"
#include "platform/services.h"

// The fuzz target's view of the image table.
class MarlpenImageAccess {
public:
    explicit MarlpenImageAccess(Marlpen& pdf) : pdf_(pdf) {}
    int object(int n) const { return pdf_.m_Images.at(static_cast<std::size_t>(n)).Object; }

private:
    Marlpen& pdf_;
};

namespace {

struct World {
    World() : root(MakeRoot()), files(root), programs(files) {
        std::filesystem::create_directories(root / "c");
    }
    ~World() {
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    static std::filesystem::path MakeRoot() {
        std::string templ =
            (std::filesystem::exists("/dev/shm") ? std::string("/dev/shm")
                                                 : std::filesystem::temp_directory_path().string()) +
            "/cu770-fuzz-XXXXXX";
        if (!mkdtemp(templ.data())) std::abort();
        return templ;
    }
    std::filesystem::path root;
    platform::FileSystem files;
    platform::HostPrograms programs;
    platform::HostClock clock;
    platform::HostRandom random;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static World world;
    const platform::Services host{world.files, world.programs, world.clock, world.random};
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    for (const char* alias : {"in.JPG", "in.PNG"}) {
        Marlpen pdf(host);
        // Every other input goes through the image filters as well.
        if (size > 0 && (data[0] & 1)) pdf.SetCompression(0, 2 + 8, 0);
        if (pdf.BeginDoc("c:\\out.pdf").empty()) std::abort();
        pdf.BeginPage();
        if (pdf.AddImage(alias, bytes) != alias) std::abort();
        const bool written = MarlpenImageAccess(pdf).object(1) != 0;
        if (!written && pdf.ErrNumber() == 0) std::abort();  // a refusal that says nothing
        pdf.DrawImage(alias, 10, 10, 100, 0);
        pdf.DrawImage(alias, 10, 200);
        pdf.EndDoc();
        if (!pdf.DocumentComplete()) std::abort();
    }
    return 0;
}
