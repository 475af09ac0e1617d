#pragma once
// The page tree of a file opened for reading: its leaves in document order, and the attributes a
// page inherits from the nodes above it (MediaBox, Resources, Rotate, CropBox).
//
// Both walks remember the nodes they have been to: a Kids array or a Parent chain that leads
// back to a node already seen ends there, and a page listed twice counts once.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "pdf/core/reader_document.h"

namespace pdf {

// Appends to pages the page objects under page-tree node `root`, depth-first through the Kids
// arrays, in their order. A kid without a Type is a node when it has Kids, else a page. False,
// with the reason in problem, when a node cannot be read; the pages found before stay.
bool CollectPages(SourceDocument& document, std::int64_t root, std::vector<std::int64_t>& pages,
                  std::string& problem);

// The value of key in the page dictionary `page`, or in its nearest ancestor that has it; null
// when none has it. resolve: a reference is replaced by the object it names.
bool InheritedValue(SourceDocument& document, const Value& page, std::string_view key, Value& out,
                    std::string& problem, bool resolve = true);

}  // namespace pdf
