#pragma once
// The layers (optional content groups) of a document and its conditional layers (membership
// dictionaries), collected while pages are drawn and written at the document's close.

#include <cstdint>
#include <string>

struct LayerRecord {
    std::string Name;         // as first given: the written /Name
    bool StartState = false;  // visible when the document opens
    bool ShowInList = false;  // listed at the top level of the viewer's layer panel
    int Object = 0;           // the group's object number, set at the close
    std::string Parent;       // the parent layer's name in the panel; empty at the top level
    std::string Children;     // the panel order of its children, set at the close
};

struct LayerGroupRecord {
    std::int16_t Visibility = 0;  // 0 any on, 1 any off, 2 all on, 3 all off
    std::string Layers;           // layer names separated by ","
};
