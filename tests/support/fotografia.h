#pragma once
// What a data root holds, file by file: the bytes of every regular file under the root by its
// path, so that a test can tell that a failing case left every file as it was (or as it should be).

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace testing_support {

inline std::map<std::string, std::string> fotografia(const std::filesystem::path& root) {
    std::map<std::string, std::string> tutto;
    for (const auto& e : std::filesystem::recursive_directory_iterator(root)) {
        if (!e.is_regular_file()) continue;
        std::ifstream in(e.path(), std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        tutto[e.path().lexically_relative(root).generic_string()] = s.str();
    }
    return tutto;
}

}  // namespace testing_support
