#pragma once
// The host of a fuzz target: a data root of its own (on a memory file system when the host has
// one, so that the files written for every input cost no disk), removed at the end, with the
// platform services over it.

#include <stdlib.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/files.h"
#include "platform/services.h"

struct FuzzWorld {
    FuzzWorld() : root(MakeRoot()), files(root), programs(files) {
        std::filesystem::create_directories(root / "c");
    }
    ~FuzzWorld() {
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    platform::Services host() { return {files, programs, clock, random}; }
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
