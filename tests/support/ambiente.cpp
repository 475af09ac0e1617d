#include "ambiente.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <memory>

namespace testing_support {

TempRoot::TempRoot() {
    std::string templ = (std::filesystem::temp_directory_path() / "cu770-XXXXXX").string();
    if (!mkdtemp(templ.data())) throw std::runtime_error("cannot make a temporary folder");
    path_ = templ;
}

TempRoot::~TempRoot() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

bool RecordingPrograms::start(const std::string& winPath, const std::vector<std::string>& args) {
    started.push_back({winPath, args});
    return succeeds;
}

bool RecordingPrograms::openDocument(const std::string& winPath) {
    opened.push_back(winPath);
    if (onOpen) onOpen(winPath);
    return succeeds;
}

void Ambiente::scrivi(const std::string& winPath, const std::string& bytes) {
    const auto cut = winPath.find_last_of('\\');
    // The open below says whether the folders are there.
    if (cut != std::string::npos)
        static_cast<void>(files.makeFolders(cut == 0 ? std::string("\\") : winPath.substr(0, cut)));
    std::unique_ptr<platform::TextOutput> out;
    auto e = files.openOutput(winPath, out);
    ASSERT_FALSE(e) << "cannot write fixture " << winPath << ": " << e.description;
    // A fixture written under a test's own limit of the disk is cut short there, as the test
    // wants it: the test judges what came of it.
    if (!(e = out->write(bytes))) e = out->close();
    static_cast<void>(e);
}

}  // namespace testing_support
