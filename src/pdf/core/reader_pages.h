#pragma once
// The page tree of a file opened for reading: its leaves in document order, and the attributes a
// page inherits from the nodes above it (Resources, MediaBox, CropBox, Rotate).
//
// Both walks remember the nodes they have been to: a Kids array or a Parent chain that leads
// back to a node already seen ends there, and a page listed twice counts once.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "pdf/core/reader_document.h"

namespace pdf {

// Appends to pages the page objects under page-tree node `root`, depth-first through the Kids
// arrays, in their order. A kid without a Type is a node when it has Kids, else a page. False,
// with the reason in problem, when a node cannot be read; the pages found before stay.
bool CollectPages(SourceDocument& document, std::int64_t root, std::vector<std::int64_t>& pages,
                  std::string& problem);

// The attributes a page inherits from the nodes above it: Resources, MediaBox, CropBox and Rotate,
// the four the format lets a node hand down. Each node is read once, the first time a page below
// it asks, and what it hands down is kept: for each of the four, the node up its Parent chain
// (itself included) that gives it. A page's lookup therefore reads the node listing every page of
// a large file once for the file, not once for each page, and walks each part of the chain once.
// A node that cannot be read is not kept, and fails each lookup through it.
class InheritedAttributes {
public:
    // The value of key in the page dictionary `page`, or in its nearest ancestor that has it;
    // null when none has it (and for a key other than the four, which only the page's own entry
    // gives). resolve: a reference is replaced by the object it names. False, with the reason in
    // problem, when a node or the value cannot be read.
    bool value(SourceDocument& document, const Value& page, std::string_view key, Value& out,
               std::string& problem, bool resolve = true);

private:
    static constexpr int keys = 4;
    static constexpr std::int64_t unknown = -2, none = -1;
    struct Node {
        std::int64_t parent = none;   // the Parent reference's object number
        std::array<Value, keys> own;  // the node's own entries (null when absent)
        // For each key, the node up the chain that gives it, none, or unknown until asked.
        std::array<std::int64_t, keys> from = {unknown, unknown, unknown, unknown};
    };
    // The node of object n, read when it is not kept yet.
    Node* node(SourceDocument& document, std::int64_t n, std::string& problem);

    std::unordered_map<std::int64_t, Node> nodes_;
};

}  // namespace pdf
