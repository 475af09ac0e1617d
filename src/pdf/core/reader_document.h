#pragma once
// A PDF file opened for reading: its cross-reference data, and its objects by number. An object
// comes from the file at the offset its entry gives, or from the object stream that holds it;
// an object stream is decoded once, the first time one of its objects is asked for, and kept.
// A number that no section lists, or lists as free, is the null object, as the format says of a
// reference to a missing object.
//
// The objects themselves are not kept: each request reads the file again through the input's
// window. The file is opened by open() and closed by close() around each use; what was learnt of
// it (the table, the object streams) stays across.

#include <cstdint>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "pdf/core/reader_input.h"
#include "pdf/core/reader_value.h"
#include "pdf/core/reader_xref.h"

namespace pdf {

// One object read from the file.
struct SourceObject {
    Value value;
    bool missing = false;  // no section lists the number in use: the value is null
    bool stream = false;   // the value is a stream's dictionary and data holds its bytes as stored
    std::string data;
};

class SourceDocument {
public:
    // Streams the reader decodes (object streams, content) may not decode to more than this.
    static constexpr std::size_t maxDecodedSize = 256u << 20;

    platform::FileError open(const std::filesystem::path& host);
    void close() { input_.close(); }

    // Reads the header and the cross-reference sections. False when the file has no readable
    // cross-reference data, with the reason in problem, or when its head could not be read, with
    // readError() saying why; the sections read before the failure stay.
    bool load(std::string& problem);
    // The first read of the file that failed since open, if any: the host's cause, where what was
    // read then is no part of the file.
    const platform::FileError& readError() const { return input_.error(); }

    // The minor digit of the header's version ("%PDF-1.4": 4), or -1 without a header.
    int versionDigit() const { return versionDigit_; }
    const TrailerFacts& facts() const { return facts_; }

    // Object n. withData: read a stream's data too. False, with the reason in problem, when the
    // object's entry points at something that is not the object.
    bool object(std::int64_t n, SourceObject& out, bool withData, std::string& problem);
    // The value itself, or the object a reference names (without stream data).
    bool resolve(const Value& v, Value& out, std::string& problem);
    // The decoded data of a stream object. False, with the reason, when a filter fails.
    bool decode(const SourceObject& stream, std::string& out, std::string& problem);

    // How many objects have been parsed since load, from the file or from object streams (the
    // cross-reference streams and the objects of an object stream's header not counted): what a
    // reading costs, in objects.
    std::int64_t objectsParsed() const { return parsed_; }

private:
    struct ObjectStream {
        std::string body;  // the decoded data
        std::int64_t first = 0;
        std::vector<std::pair<std::int64_t, std::int64_t>> objects;  // number and offset from First
    };

    bool fetch(std::int64_t n, SourceObject& out, bool withData, int depth, std::string& problem);
    bool fromStream(const XrefEntry& e, std::int64_t n, SourceObject& out, int depth, std::string& problem);
    bool loadObjectStream(std::int64_t n, int depth, std::string& problem);
    bool resolveDirect(const Value& v, Value& out, int depth, std::string& problem);

    InputFile input_;
    XrefTable table_;
    TrailerFacts facts_;
    int versionDigit_ = -1;
    std::int64_t parsed_ = 0;
    std::unordered_map<std::int64_t, ObjectStream> objectStreams_;
    std::unordered_set<std::int64_t> loading_;  // object streams being decoded: one that needs itself fails
};

}  // namespace pdf
