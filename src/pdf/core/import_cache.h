#pragma once
// The import cache of a Marlpen object: every PDF file it has read, once, with what GetInfo
// learnt of it (page list, information dictionary, PDF/A mark) and what the page import did with
// it in the document being written (the pages made into form XObjects, the objects copied).
//
// A file is known by its path on the host as the platform resolves it: "C:\MODELLI\CU.PDF" and
// "c:\modelli\cu.pdf" reach one file and one entry, whatever the case of the name on disk.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "pdf/core/reader_document.h"
#include "pdf/core/reader_pages.h"
#include "platform/files.h"

namespace pdf {

struct ImportPageRecord {
    std::int64_t ObjectNumber = 0;  // the page object in the source file
    bool Imported = false;          // the page's form XObject is in the document
    bool Failed = false;            // the import failed, for Problem: later imports do not retry
    std::string Problem;
    // The page's visible box, as the readers show the page: its crop box within its media box
    // (the media box when it has no crop box), and its rotation.
    bool BoxKnown = false;        // the box and rotation below have been read
    float X1 = 0, Y1 = 0;         // the box's lower-left corner, points
    float Width = 0, Height = 0;  // its size, points, before the rotation
    int Rotate = 0;               // degrees clockwise, 0 to 359 (the readers turn only quarter turns)
};

struct ImportFileRecord {
    int VersionStep = 0;  // the header's minor version digit minus 3
    std::string Name;     // the host path: the cache key
    int PageCount = 0;
    std::vector<ImportPageRecord> Pages;  // from 1; entry 0 stays empty
    std::string Title, Author, Creator, Producer, Subject;
    bool Encrypted = false;
    bool PDFa = false;
    std::unique_ptr<SourceDocument> Document;        // the cross-reference data and object streams
    std::unordered_map<std::int64_t, int> CopiedAs;  // source object -> its copy in the document
    InheritedAttributes Inherited;                   // what the page-tree nodes hand down, each read once
    // The source objects that pages name as their Resources, and whether each is a dictionary: a
    // resource dictionary that every page shares is read once for all of them.
    std::unordered_map<std::int64_t, bool> ResourceDictionaries;
};

// Reads a file into a fresh record: the version, the cross-reference data, the information
// dictionary, the page tree and the PDF/A mark. Returns the failure to open the file, or the first
// read of it that failed (a damaged disk): such a file is not kept. A file that reads but is damaged
// keeps what was read, with the first problem in problem. The file is closed again.
platform::FileError LoadImportFile(ImportFileRecord& record, const std::filesystem::path& host,
                                   std::string& problem);

// Reads the visible box and rotation of page p (from 1) into its record, unless known. page: the
// page object's dictionary when the caller has read it, else nullptr. False, with the reason, when
// the page has no usable media box or an attribute cannot be read. The file must be open.
bool ReadPageBox(ImportFileRecord& record, int p, const Value* page, std::string& problem);

// A text string of the file as Windows-1252: UTF-16 (with its byte-order mark) and UTF-8 (with
// its mark) are converted, a character without a Windows-1252 byte becoming "?"; other strings
// are taken byte for byte.
std::string TextOf(const Value& v);

}  // namespace pdf
