#pragma once
// A benchmark's data root: a fresh temporary folder, removed with everything in it at the end.

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>

class RadiceTemporanea {
public:
    RadiceTemporanea() {
        std::string t = (std::filesystem::temp_directory_path() / "cu770-bench-XXXXXX").string();
        if (!mkdtemp(t.data())) std::abort();
        path_ = t;
    }
    ~RadiceTemporanea() {
        std::error_code e;
        std::filesystem::remove_all(path_, e);
    }
    RadiceTemporanea(const RadiceTemporanea&) = delete;
    RadiceTemporanea& operator=(const RadiceTemporanea&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};
