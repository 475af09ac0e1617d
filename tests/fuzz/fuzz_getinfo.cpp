// GetInfo on arbitrary bytes, then GetInfoPage and ImportPage of the first pages into a
// document: the reader must end on every input, without reading or writing outside its data,
// and the document it writes must still close. The file lives in a data root of its own, on a
// memory file system when the host has one.

#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "pdf/core/Marlpen.h"
#include "platform/files.h"
#include "platform/services.h"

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
    {
        std::ofstream out(world.root / "c" / "in.pdf", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    const platform::Services host{world.files, world.programs, world.clock, world.random};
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
