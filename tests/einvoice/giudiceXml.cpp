/*
 * Supplies invoice texts to the tests and has xmllint judge them. A fixture is read as raw bytes,
 * can be edited by text replacement, and is written to a temporary file that lives as long as its
 * FileXml. Each query runs xmllint again on that file, and problems are reported as non-fatal
 * expectations, so the calling test goes on.
 */
#include "giudiceXml.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "../pdf/core/run_program.h"
#include "platform/cp1252.h"

namespace einvoice_test {

std::string fattura(std::string_view nome) {
    std::ifstream in(std::string(CU770_FATTURE) + "/" + std::string(nome), std::ios::binary);
    EXPECT_TRUE(in) << "fixture missing: " << nome;
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string sostituisci(std::string testo, std::string_view da, std::string_view a) {
    EXPECT_NE(testo.find(da), std::string::npos) << "not in the fixture: " << da;
    // The search resumes after the inserted text, so replacing "\n" by "\r\n" does not find its
    // own line feed again and loop forever.
    for (std::size_t p = testo.find(da); p != std::string::npos; p = testo.find(da, p + a.size()))
        testo.replace(p, da.size(), a);
    return testo;
}

FileXml::FileXml(std::string_view testo) {
    std::string t = ::testing::TempDir() + "fattura-XXXXXX";
    const int fd = mkstemp(t.data());
    EXPECT_GE(fd, 0);
    // mkstemp has created the file and filled in its name; the stream below reopens it by that
    // name.
    if (fd >= 0) ::close(fd);
    percorso_ = t;
    std::ofstream(percorso_, std::ios::binary)
        .write(testo.data(), static_cast<std::streamsize>(testo.size()));
}

FileXml::~FileXml() {
    ::unlink(percorso_.c_str());
}

bool FileXml::benFormato() const {
    const auto r = pdf_test::RunProgram({"xmllint", "--noout", "--nonet", percorso_});
    EXPECT_EQ(r.output, "") << "xmllint: " << r.output;
    return r.exitCode == 0;
}

std::string FileXml::xpath(std::string_view espressione) const {
    const auto r = pdf_test::RunProgram(
        {"xmllint", "--nonet", "--xpath", "string(" + std::string(espressione) + ")", percorso_});
    EXPECT_EQ(r.exitCode, 0) << "xmllint (libxml2-utils) must be installed: " << r.output;
    std::string v = r.output;
    if (!v.empty() && v.back() == '\n') v.pop_back();  // xmllint ends its answer with a line feed
    // The reader's boxes hold Windows-1252, so the UTF-8 answer is converted before any
    // comparison.
    return platform::cp1252::fromUtf8(v);
}

}  // namespace einvoice_test
