#pragma once
// The navigation of a document, collected while it is built and written at its close: the outline
// entries (bookmarks) and the named destinations that links and DefineRef make; and the form fields
// of the open page, written as widgets when the page ends.

#include <cstdint>
#include <string>

// One outline entry. Entry 1 is the root, which Abort makes; every other entry hangs below it.
struct BookmarkRecord {
    std::int32_t TypeOfBookmark = 0;  // 0 to 4 a view of its page, 5 an action; the root has 0
    std::string Caption;
    std::int16_t Level = 0;  // 0 the root, 1 directly below it, at most 254
    std::int32_t Page = 1;   // the page position current when the entry was added
    // The page record the entry was made on, so that it opens that page wherever it finally
    // stands; 0 for the root, which stays on the first page.
    int SourceRecord = 0;
    std::string Color;       // the RGB components of /C, empty when none
    std::int16_t Flags = 0;  // /F: 1 italic, 2 bold, 3 both
    std::string Target;      // the view (types 0 to 4) or the action entry (type 5); empty: none
    // Object numbers, set by the outline writer; 0 when there is none.
    int ParentObject = 0, Object = 0, FirstObject = 0, LastObject = 0, NextObject = 0, PrevObject = 0;
};

// One named destination.
struct DestRecord {
    std::int32_t Page = 0;  // the page position it points at, resolved at the close
    std::string Target;     // the view after the page reference
    std::string Name;       // the PDF name, with its leading "/"
    // A link's page relative to its own ("#" and a word, or a sign and a whole number), resolved
    // at the close; empty otherwise.
    std::string PageSpec;
    // The page record it was made on (0: none, a page given by its position), so that it opens
    // that page, or counts a relative page from it, wherever that page finally stands.
    int SourceRecord = 0;
};

// A form field of the open page.
struct FieldRecord {
    std::string Name;             // /T
    std::string Dictionary;       // the widget dictionary DrawField built
    std::string Action;           // " /A " and a script reference, empty when none
    std::string Triggers;         // the entries of the additional-actions dictionary
    bool Calculated = false;      // it has a calculate script: it belongs to the calculation order
    std::string Caption;          // the check character, or a push button's caption (/MK /CA)
    std::string Appearance;       // /DA
    std::string Characteristics;  // border and background colours and rotation of /MK
    std::string Tooltip;          // /TU, empty when none
    std::string Value;            // a text field's value; the items of a list separated by "|"
    std::int16_t Selected = 0;    // the chosen item of a list or combo box, from 1; 0 none
    std::int32_t FieldType = 0;   // 0 text, 1 check box, 2 list, 3 combo, 4 radio, 5 push button
};
