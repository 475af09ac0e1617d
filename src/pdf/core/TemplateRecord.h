#pragma once
// One template of a document (Marlpen::m_Templates): content recorded once between BeginObject and
// EndObject and drawn as a form XObject by name or placed on pages automatically.

#include <cstdint>
#include <string>

struct TemplateRecord {
    std::string Alias;         // the name given to BeginObject, as given (case and blanks kept)
    std::string Name;          // the resource name after the document's tag; unique among the XObjects
    std::string Annots;        // references of the annotations recorded with it, each number + " 0 R "
    std::int32_t Options = 0;  // automatic placement bits; 0 = drawn only by DrawObject
    bool Written = false;      // EndObject wrote its form XObject
};

// A template drawn by name before any template bore its alias: the resource name its drawing uses,
// which the first template of that alias takes over.
struct DrawnTemplateName {
    std::string Alias;
    std::string Name;
};
