#include "pdf/core/import_cache.h"

#include <algorithm>
#include <cmath>

#include "pdf/core/reader_pages.h"
#include "pdf/core/text_string.h"

namespace pdf {

namespace {

// Keeps the first problem met: the later ones are mostly its consequences.
void Note(std::string& problem, const std::string& p) {
    if (problem.empty()) problem = p;
}

// Whether the catalog declares PDF/A conformance: its XMP metadata names the PDF/A schema, or,
// without metadata, its first output intent is of the PDF/A kind.
bool DeclaresPdfA(SourceDocument& doc, const Value& catalog, std::string& problem) {
    if (const Value* m = catalog.get("Metadata"); m && m->isReference()) {
        SourceObject o;
        if (!doc.object(m->integer, o, true, problem) || !o.stream) return false;
        std::string packet;
        std::string ignored;
        if (!doc.decode(o, packet, ignored)) packet = o.data;
        return packet.find("xmlns:pdfaid=") != std::string::npos;
    }
    const Value* intents = catalog.get("OutputIntents");
    if (!intents) return false;
    Value list, first;
    if (!doc.resolve(*intents, list, problem) || !list.isArray() || list.items.empty()) return false;
    if (!doc.resolve(list.items[0], first, problem)) return false;
    const Value* s = first.get("S");
    return s && s->isName("GTS_PDFA1");
}

// The corners of a box (MediaBox, CropBox): lower-left x, y and upper-right x, y, whichever two
// opposite corners the array gives. usable: it is an array of four finite numbers enclosing some
// area, of sizes a page can have. False, with the reason, when an element cannot be read.
bool BoxCorners(SourceDocument& doc, const Value& box, double corners[4], bool& usable,
                std::string& problem) {
    usable = box.isArray() && box.items.size() == 4;
    for (std::size_t i = 0; usable && i < 4; ++i) {
        Value v;
        if (!doc.resolve(box.items[i], v, problem)) return false;
        usable = v.isNumber() && std::isfinite(v.number());
        corners[i] = v.number();
    }
    if (!usable) return true;
    const double x1 = std::min(corners[0], corners[2]), x2 = std::max(corners[0], corners[2]);
    const double y1 = std::min(corners[1], corners[3]), y2 = std::max(corners[1], corners[3]);
    usable = x2 - x1 > 0 && y2 - y1 > 0 && x2 - x1 <= 1e7 && y2 - y1 <= 1e7;
    corners[0] = x1;
    corners[1] = y1;
    corners[2] = x2;
    corners[3] = y2;
    return true;
}

// A file a read of which failed on the way: what was read is not the file, so nothing of it is
// kept (no version, no page list); the host's cause is the result.
platform::FileError Unreadable(SourceDocument& doc, platform::FileError e) {
    doc.close();
    return e;
}

}  // namespace

std::string TextOf(const Value& v) {
    switch (v.kind) {
        case Value::Kind::String:
            break;
        case Value::Kind::Name:
            return "/" + v.text;
        case Value::Kind::Integer:
            return std::to_string(v.integer);
        case Value::Kind::Real:
            return std::to_string(static_cast<long long>(std::nearbyint(v.real)));
        default:
            return {};
    }
    return Windows1252FromTextString(v.text);
}

platform::FileError LoadImportFile(ImportFileRecord& record, const std::filesystem::path& host,
                                   std::string& problem) {
    record.Document = std::make_unique<SourceDocument>();
    SourceDocument& doc = *record.Document;
    if (platform::FileError e = doc.open(host)) return e;
    std::string p;
    const bool loaded = doc.load(p);
    if (const platform::FileError e = doc.readError()) return Unreadable(doc, e);
    if (!loaded) Note(problem, p);
    record.VersionStep = doc.versionDigit() < 0 ? 0 : doc.versionDigit() - 3;
    const TrailerFacts& facts = doc.facts();
    if (facts.encrypted) {
        record.Encrypted = true;
        doc.close();
        return {};
    }

    if (facts.info != 0) {
        SourceObject info;
        p.clear();
        if (doc.object(facts.info, info, false, p)) {
            const std::pair<const char*, std::string*> fields[] = {{"Title", &record.Title},
                                                                   {"Author", &record.Author},
                                                                   {"Creator", &record.Creator},
                                                                   {"Producer", &record.Producer},
                                                                   {"Subject", &record.Subject}};
            for (const auto& [key, field] : fields) {
                Value v;
                if (const Value* entry = info.value.get(key); entry && doc.resolve(*entry, v, p))
                    *field = TextOf(v);
            }
        }
        if (!p.empty()) Note(problem, p);
    }

    record.Pages.assign(1, ImportPageRecord{});
    if (facts.root == 0) {
        if (loaded) Note(problem, "the file has no document catalog");
    } else {
        SourceObject catalog;
        p.clear();
        if (!doc.object(facts.root, catalog, false, p)) {
            Note(problem, p);
        } else if (const Value* tree = catalog.value.get("Pages"); tree && tree->isReference()) {
            std::vector<std::int64_t> pages;
            if (!CollectPages(doc, tree->integer, pages, p)) Note(problem, p);
            for (std::int64_t n : pages) {
                ImportPageRecord page;
                page.ObjectNumber = n;
                record.Pages.push_back(page);
            }
            p.clear();
            record.PDFa = DeclaresPdfA(doc, catalog.value, p);
            if (!p.empty()) Note(problem, p);
        } else {
            Note(problem, "the document catalog has no page tree");
        }
    }
    record.PageCount = static_cast<int>(record.Pages.size()) - 1;
    if (const platform::FileError e = doc.readError()) return Unreadable(doc, e);
    doc.close();
    return {};
}

bool ReadPageBox(ImportFileRecord& record, int p, const Value* page, std::string& problem) {
    ImportPageRecord& entry = record.Pages[static_cast<std::size_t>(p)];
    if (entry.BoxKnown) return true;
    SourceDocument& doc = *record.Document;
    SourceObject o;
    if (!page) {
        if (!doc.object(entry.ObjectNumber, o, false, problem)) return false;
        page = &o.value;
    }
    Value media;
    double m[4] = {};
    bool usable = false;
    if (!record.Inherited.value(doc, *page, "MediaBox", media, problem) ||
        !BoxCorners(doc, media, m, usable, problem))
        return false;
    if (!usable) {
        problem = media.isNull() ? "the page has no media box" : "the page has no usable media box";
        return false;
    }
    // The crop box shows the part of the media box inside it; one that shows nothing, or is no
    // box, is no crop box.
    Value crop;
    double c[4] = {};
    if (!record.Inherited.value(doc, *page, "CropBox", crop, problem) ||
        !BoxCorners(doc, crop, c, usable, problem))
        return false;
    if (usable) {
        c[0] = std::max(c[0], m[0]);
        c[1] = std::max(c[1], m[1]);
        c[2] = std::min(c[2], m[2]);
        c[3] = std::min(c[3], m[3]);
        if (c[2] - c[0] > 0 && c[3] - c[1] > 0) std::copy(c, c + 4, m);
    }
    Value rotate;
    if (!record.Inherited.value(doc, *page, "Rotate", rotate, problem)) return false;
    long long r = rotate.isNumber() && std::fabs(rotate.number()) < 1e9 ? std::llround(rotate.number()) : 0;
    r %= 360;
    if (r < 0) r += 360;
    entry.X1 = static_cast<float>(m[0]);
    entry.Y1 = static_cast<float>(m[1]);
    entry.Width = static_cast<float>(m[2] - m[0]);
    entry.Height = static_cast<float>(m[3] - m[1]);
    entry.Rotate = static_cast<int>(r);
    entry.BoxKnown = true;
    return true;
}

}  // namespace pdf
