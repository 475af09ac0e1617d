#pragma once
// The world of a fuzz target that hands its input to the writer as a file: a data root of its own
// with drive c:, on a memory file system when the host has one, removed at exit.

#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/files.h"
#include "platform/services.h"

namespace fuzz {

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
    // Writes the bytes as the file c:\<name>.
    void Put(const std::string& name, const std::uint8_t* data, std::size_t size) const {
        std::ofstream out(root / "c" / name, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    platform::Services Host() { return {files, programs, clock, random}; }

    std::filesystem::path root;
    platform::FileSystem files;
    platform::HostPrograms programs;
    platform::HostClock clock;
    platform::HostRandom random;
};

}  // namespace fuzz
