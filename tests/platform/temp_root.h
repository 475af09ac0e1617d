#pragma once
// A data root of its own for one test: a fresh folder under /tmp, removed with everything in it
// when the test ends, and a few helpers to lay out host files below it.

#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform_test {

class TempRoot {
public:
    TempRoot() {
        std::string name = (std::filesystem::temp_directory_path() / "cu770-platform-XXXXXX").string();
        if (::mkdtemp(name.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        path_ = name;
    }
    ~TempRoot() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempRoot(const TempRoot&) = delete;
    TempRoot& operator=(const TempRoot&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(std::string_view rel) const { return path_ / rel; }

    // Creates a host folder (and those above it) below the root.
    std::filesystem::path folder(std::string_view rel) const {
        std::filesystem::create_directories(path_ / rel);
        return path_ / rel;
    }
    // Writes a host file below the root, creating its folders; mode as for chmod.
    std::filesystem::path file(std::string_view rel, std::string_view bytes, mode_t mode = 0644) const {
        const std::filesystem::path p = path_ / rel;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary | std::ios::trunc).write(bytes.data(), bytes.size());
        ::chmod(p.c_str(), mode);
        return p;
    }
    // The bytes of a host file, or "<missing>".
    std::string read(std::string_view rel) const { return readHost(path_ / rel); }

    static std::string readHost(const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        if (!in) return "<missing>";
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

private:
    std::filesystem::path path_;
};

}  // namespace platform_test
