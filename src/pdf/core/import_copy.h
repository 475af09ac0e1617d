#pragma once
// The copy of a page's objects into the document being written: everything the page's resources
// refer to, directly or through other objects, each source object once per document.
//
// The copier reads before anything is written: it gives each source object it meets the next
// free number of the document the moment it meets it, before it follows the object's own
// references, so that an object that refers back to one still being copied (a form whose
// resources name the dictionary it sits in) gets that number and the walk ends. The walk is a
// queue, never a recursion. Only when every object has been read does the caller write them, so a
// page that cannot be read leaves nothing half-copied in the document.
//
// Two kinds of reference are not followed: to an object that no section lists (the null object,
// by the format's rule), and to a node of the source's page tree, which means nothing in the
// document (a stray /P of an annotation would otherwise bring in every page of the file). Both are
// written as null.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "pdf/core/reader_document.h"

namespace pdf {

// A source object as it goes into the document.
struct CopiedObject {
    int number = 0;       // its number in the document
    Value value;          // references rewritten to the document's numbers
    bool stream = false;  // value is a stream dictionary (its Length left out) and data its bytes as stored
    std::string data;
};

class ObjectCopier {
public:
    // copiedAs: the source objects copied into the document before, with their numbers (0 for
    // those written as null); firstNumber: the document's first free object number.
    ObjectCopier(SourceDocument& source, const std::unordered_map<std::int64_t, int>& copiedAs,
                 int firstNumber)
        : source_(source), copiedAs_(copiedAs), first_(firstNumber) {}

    // Rewrites every reference in v to the number of its copy, reading the objects not copied yet
    // and, in turn, the ones they refer to. False, with the reason in problem, when one of them
    // cannot be read.
    bool rewrite(Value& v, std::string& problem);

    // The objects to write, numbered firstNumber on in this order, and the source number of each.
    const std::vector<CopiedObject>& objects() const { return objects_; }
    const std::vector<std::int64_t>& sources() const { return sources_; }
    // The source objects met that are written as null: once the copy is written, the caller
    // enters them in copiedAs with the number 0, so that no later copy reads them again.
    const std::vector<std::int64_t>& nulls() const { return nulls_; }

private:
    // Rewrites the references of one value, queueing the objects it meets for the first time.
    bool rewriteOne(Value& v, std::string& problem);
    // The document's reference for source object n: its number, or 0 for null.
    bool numberOf(std::int64_t n, int& number, std::string& problem);

    SourceDocument& source_;
    const std::unordered_map<std::int64_t, int>& copiedAs_;
    std::unordered_map<std::int64_t, int> planned_;  // met in this copy: number, 0 for null
    int first_;
    std::vector<CopiedObject> objects_;
    std::vector<std::int64_t> sources_;
    std::vector<std::int64_t> nulls_;
};

}  // namespace pdf
