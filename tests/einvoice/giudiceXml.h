#pragma once
// The fixture invoices and their independent reader: xmllint (libxml2-utils) checks that an
// invoice is well formed and gives the expected values by XPath.

#include <string>
#include <string_view>

namespace einvoice_test {

// The bytes of a fixture invoice of tests/einvoice/fatture.
std::string fattura(std::string_view nome);

// The text with every occurrence of `da` replaced by `a`; fails the test when `da` is missing.
std::string sostituisci(std::string testo, std::string_view da, std::string_view a);

// An invoice text written to a file of its own, for xmllint.
class FileXml {
public:
    explicit FileXml(std::string_view testo);
    ~FileXml();
    FileXml(const FileXml&) = delete;
    FileXml& operator=(const FileXml&) = delete;
    // Whether `xmllint --noout` takes the file without a word.
    bool benFormato() const;
    // The value of an XPath expression (wrapped in string()), in Windows-1252.
    std::string xpath(std::string_view espressione) const;

private:
    std::string percorso_;
};

}  // namespace einvoice_test
