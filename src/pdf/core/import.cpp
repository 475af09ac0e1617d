// Reading existing PDF files and importing their pages: GetInfo enters a file in the import cache
// (import_cache.h) once, GetInfoPage reports a page's size, and ImportPage copies a page into the
// document as a form XObject the first time and draws that XObject every time.
//
// The first import of a page reads everything it needs before it writes anything (import_copy.h),
// so that a page that cannot be read leaves nothing behind in the document but the error.

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "pdf/core/Marlpen.h"
#include "pdf/core/import_copy.h"
#include "pdf/core/pdf_name.h"
#include "pdf/core/reader_pages.h"

namespace {

constexpr char CR = '\r';
constexpr int subscriptOutOfRange = 9;
constexpr int invalidFileFormat = 321;

// " /Key value" for every entry of a dictionary: the body of a stream's dictionary, which the
// writer's stream procedure closes with its own Length.
std::string DictionaryEntries(const pdf::Value& dictionary, const pdf::ValueWriter& writer) {
    std::string out;
    for (std::size_t i = 0; i + 1 < dictionary.items.size(); i += 2) {
        out += ' ';
        out += '/';
        out += pdf::NameText(dictionary.items[i].text);
        out += ' ';
        pdf::WriteValue(dictionary.items[i + 1], out, writer);
    }
    return out;
}

}  // namespace

std::string Marlpen::ImportedPageName(int f, int p) const {
    std::string name;
    {
        pdf::Appender a(name, ImportedPageNameRoom());
        a.done(PutImportedPageName(a.at(), f, p));
    }
    return name;
}

char* Marlpen::PutImportedPageName(char* at, int f, int p) const {
    at = pdf::Put(at, m_NameTag);
    at = pdf::Put(at, "PDF_");
    at = std::to_chars(at, at + 11, f).ptr;
    at = pdf::Put(at, '.');
    return std::to_chars(at, at + 11, p).ptr;
}

int Marlpen::GetInfo(const std::string& Filename) {
    std::string title, subject, author;
    bool encrypted = false, pdfa = false;
    return GetInfo(Filename, title, subject, author, encrypted, pdfa);
}

int Marlpen::GetInfo(const std::string& Filename, std::string& PDFTitle, std::string& PDFSubject,
                     std::string& PDFAuthor, bool& PDFEncrypted, bool& PDFa) {
    const int index = OpenImportFile(Filename, "GetInfo");
    if (index == 0) return 0;
    const pdf::ImportFileRecord& f = m_ImportFiles[static_cast<std::size_t>(index)];
    PDFTitle = f.Title;
    PDFSubject = f.Subject;
    PDFAuthor = f.Author;
    PDFEncrypted = f.Encrypted;
    PDFa = f.PDFa;
    return f.PageCount;
}

int Marlpen::OpenImportFile(const std::string& Filename, std::string_view method) {
    m_ImportFileIndex = 0;
    int index = 0;
    if (const ImportName* known = KnownImport(Filename)) {
        // A name found before, as a print gives its models on every page. Mapping a name walks
        // every folder of its path; while the file it reached is there, the walk would reach it
        // again (unless a folder has meanwhile gained an entry that differs from one on the path
        // only in letter case), so one look at the file does. When the file is gone, the whole way
        // records why.
        std::error_code ec;
        const std::filesystem::file_status status = std::filesystem::status(known->host, ec);
        if (std::filesystem::exists(status) && !std::filesystem::is_directory(status)) index = known->index;
    }
    if (index == 0) index = FindImportFile(Filename, method);
    m_ImportFileIndex = index;
    return index;
}

int Marlpen::FindImportFile(const std::string& Filename, std::string_view method) {
    std::filesystem::path host;
    if (platform::FileError e = m_Host.files.map(Filename, host)) {
        StoreError(method, Filename, e.number, e.description);
        return 0;
    }
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(host, ec);
    if (!std::filesystem::exists(status)) {
        StoreError(method, Filename, platform::err::fileNotFound, {});
        return 0;
    }
    if (std::filesystem::is_directory(status)) {
        StoreError(method, Filename, platform::err::pathFileAccess, {});
        return 0;
    }

    // The cache key is the file as the platform finds it, whatever the spelling of its name.
    const std::string key = host.lexically_normal().string();
    int index = 0;
    for (int i = 1; i <= m_ImportFileCount && index == 0; ++i)
        if (m_ImportFiles[static_cast<std::size_t>(i)].Name == key) index = i;

    if (index == 0) {
        pdf::ImportFileRecord record;
        record.Name = key;
        std::string problem;
        if (platform::FileError e = pdf::LoadImportFile(record, key, problem)) {
            StoreError(method, Filename, e.number, e.description);
            return 0;
        }
        if (record.Encrypted) {
            // An encrypted file is never kept: its objects could not be read.
            StoreError(method, Filename, invalidFileFormat, "Invalid file format: the file is encrypted");
            return 0;
        }
        if (!problem.empty())
            StoreError(method, Filename, invalidFileFormat, "Invalid file format: " + problem);
        ++m_ImportFileCount;
        GrowTable(m_ImportFiles, m_ImportFileCount);
        m_ImportFiles[static_cast<std::size_t>(m_ImportFileCount)] = std::move(record);
        index = m_ImportFileCount;
    }

    // Remembered under this name, in place of what the name reached before.
    if (ImportName* known = KnownImport(Filename)) {
        known->host = std::move(host);
        known->index = index;
    } else {
        m_ImportNames.push_back({Filename, std::move(host), index});
    }
    return index;
}

MarlpenState::ImportName* Marlpen::KnownImport(const std::string& name) {
    for (ImportName& known : m_ImportNames)
        if (known.name == name) return &known;
    return nullptr;
}

bool Marlpen::GetInfoPage(const std::string& Filename, int PageNumber, float& Width, float& Height,
                          int& Rotate) {
    if (OpenImportFile(Filename, "GetInfoPage") == 0) return false;
    pdf::ImportFileRecord& f = m_ImportFiles[static_cast<std::size_t>(m_ImportFileIndex)];
    if (PageNumber < 0) {
        StoreError("GetInfoPage", Filename, subscriptOutOfRange, "Subscript out of range");
        return false;
    }
    if (f.Encrypted || f.PageCount < PageNumber) return false;
    if (PageNumber == 0) {
        Width = 0;
        Height = 0;
        Rotate = 0;
        return true;
    }
    pdf::ImportPageRecord& page = f.Pages[static_cast<std::size_t>(PageNumber)];
    if (!page.BoxKnown) {
        std::string problem;
        bool ok = false;
        if (platform::FileError e = f.Document->open(f.Name)) {
            problem = "the file cannot be read again";
        } else {
            ok = pdf::ReadPageBox(f, PageNumber, nullptr, problem);
            f.Document->close();
        }
        if (!ok) {
            StoreError("GetInfoPage", Filename, invalidFileFormat, "Invalid file format: " + problem);
            return false;
        }
    }
    // In the current unit, cut down to one decimal.
    Width = std::floor(page.Width * 10 / m_UnitFactor) / 10;
    Height = std::floor(page.Height * 10 / m_UnitFactor) / 10;
    Rotate = page.Rotate;
    return true;
}

void Marlpen::ImportPage(const std::string& Filename, int PageNumber, float DestX, float DestY, float xDim,
                         float YDim) {
    // A page this document holds already (a print draws its model on every page) is drawn from its
    // form: the file is not needed again, so it is not looked at again. The first import of a page
    // goes through GetInfo, which looks at the file as it is now.
    m_ImportFileIndex = 0;
    if (const ImportName* known = KnownImport(Filename)) {
        const pdf::ImportFileRecord& f = m_ImportFiles[static_cast<std::size_t>(known->index)];
        if (PageNumber >= 1 && PageNumber <= f.PageCount &&
            f.Pages[static_cast<std::size_t>(PageNumber)].Imported)
            m_ImportFileIndex = known->index;
    }
    if (m_ImportFileIndex == 0) OpenImportFile(Filename, "ImportPage");
    if (m_ImportFileIndex == 0) return;
    const int fileIndex = m_ImportFileIndex;
    pdf::ImportFileRecord& f = m_ImportFiles[static_cast<std::size_t>(fileIndex)];
    if (PageNumber < 0) {
        StoreError("ImportPage", Filename, subscriptOutOfRange, "Subscript out of range");
        return;
    }
    if (f.Encrypted || PageNumber == 0) return;
    if (PageNumber > f.PageCount) {
        // A page the file does not have cannot be imported: the caller is told.
        StoreError("ImportPage", Filename, subscriptOutOfRange, "Subscript out of range");
        return;
    }
    pdf::ImportPageRecord& page = f.Pages[static_cast<std::size_t>(PageNumber)];
    if (page.Failed) {
        StoreError("ImportPage", Filename, invalidFileFormat, "Invalid file format: " + page.Problem);
        return;
    }
    if (!page.Imported) {
        if (!DocumentOpen("ImportPage")) return;
        std::string problem;
        if (!ImportPageObject(f, PageNumber, problem)) {
            page.Failed = true;
            page.Problem = problem;
            StoreError("ImportPage", Filename, invalidFileFormat, "Invalid file format: " + problem);
            return;
        }
        page.Imported = true;
    }

    // Draw the form as the readers show the page: its visible box, turned clockwise by its
    // rotation (a rotation that is no quarter turn they ignore), fills the area xDim x YDim whose
    // top-left corner is at DestX, DestY. w and h are the page's size as shown.
    const int turn = page.Rotate % 90 == 0 ? page.Rotate / 90 : 0;
    const bool sideways = turn % 2 == 1;
    const float u = m_UnitFactor;
    SetXY(DestX, DestY);
    const float w = sideways ? page.Height : page.Width, h = sideways ? page.Width : page.Height;
    if (xDim == 0 && YDim == 0) {
        xDim = w / u;
        YDim = h / u;
    } else if (xDim == 0) {
        xDim = YDim * w / h;
    } else if (YDim == 0) {
        YDim = xDim * h / w;
    }
    const float sx = xDim * u / w;
    const float sy = YDim * u / h;
    // The form's point (x, y) goes to the area's bottom-left corner plus (sx x', sy y'), where
    // (x', y') is the point measured on the shown page from its lower-left corner: (x - x1, y -
    // y1) unturned, (y - y1, x2 - x) a quarter turn, (x2 - x, y2 - y) half a turn, (y2 - y, x -
    // x1) three quarters. Content space runs downwards, so the shown y counts negatively.
    const float left = DestX * u, bottom = (DestY + YDim) * u;
    const float x1 = page.X1, y1 = page.Y1, x2 = page.X1 + page.Width, y2 = page.Y1 + page.Height;
    float m[6] = {sx, 0, 0, -sy, left - sx * x1, bottom + sy * y1};
    if (turn == 1) {
        const float q[6] = {0, sy, sx, 0, left - sx * y1, bottom - sy * x2};
        std::copy(q, q + 6, m);
    } else if (turn == 2) {
        const float q[6] = {-sx, 0, 0, sy, left + sx * x2, bottom - sy * y2};
        std::copy(q, q + 6, m);
    } else if (turn == 3) {
        const float q[6] = {0, -sy, -sx, 0, left + sx * y2, bottom + sy * x1};
        std::copy(q, q + 6, m);
    }
    // The four lines go into the content in one piece, as a print imports on every page; the
    // matrix line is written again only when the matrix or the precision changed.
    if (m_ImportMatrixPrecision != m_Precision || std::memcmp(m, m_ImportMatrix.data(), sizeof m) != 0) {
        std::string text;
        {
            pdf::Appender a(text, 8 + 6 * numberTextMax);
            using pdf::Put;
            char* at = Put(a.at(), "\rq\r");
            for (int i = 0; i < 6; ++i) {
                if (i > 0) at = Put(at, ' ');
                at = PutNumber(at, m[i]);
            }
            a.done(Put(at, " cm\r/"));
        }
        m_ImportMatrixText = std::move(text);
        std::memcpy(m_ImportMatrix.data(), m, sizeof m);
        m_ImportMatrixPrecision = m_Precision;
    }
    {
        pdf::Appender a(ContentBuffer(), m_ImportMatrixText.size() + ImportedPageNameRoom() + 8);
        using pdf::Put;
        char* at = Put(a.at(), std::string_view(m_ImportMatrixText));
        at = PutImportedPageName(at, fileIndex, PageNumber);
        at = Put(at, " Do\rQ");
        a.done(at);
    }
    SetLastRect(m_CurrentX, m_PageHeight - m_CurrentY, m_CurrentX + xDim * u,
                m_PageHeight - m_CurrentY - YDim * u);
    RequireVersion(f.VersionStep);
}

bool Marlpen::ImportPageObject(pdf::ImportFileRecord& f, int p, std::string& problem) {
    pdf::SourceDocument& doc = *f.Document;
    if (doc.open(f.Name)) {
        problem = "the file cannot be read again";
        return false;
    }
    struct Closer {
        pdf::SourceDocument& doc;
        ~Closer() { doc.close(); }
    } closer{doc};

    const pdf::ImportPageRecord& page = f.Pages[static_cast<std::size_t>(p)];
    pdf::SourceObject pageObject;
    if (!doc.object(page.ObjectNumber, pageObject, false, problem)) return false;
    const pdf::Value& dictionary = pageObject.value;
    if (!pdf::ReadPageBox(f, p, &dictionary, problem)) return false;

    // Resources, kept as a reference when they are one, so that pages sharing them share the copy.
    // A page without resources gets an empty dictionary.
    pdf::Value resources;
    if (!f.Inherited.value(doc, dictionary, "Resources", resources, problem, false)) return false;
    bool isDictionary = resources.isDictionary();
    if (resources.isReference()) {
        const auto known = f.ResourceDictionaries.find(resources.integer);
        if (known != f.ResourceDictionaries.end()) {
            isDictionary = known->second;
        } else {
            pdf::Value direct;
            if (!doc.resolve(resources, direct, problem)) return false;
            isDictionary = direct.isDictionary();
            f.ResourceDictionaries.emplace(resources.integer, isDictionary);
        }
    }
    if (!isDictionary) {
        resources = pdf::Value();
        resources.kind = pdf::Value::Kind::Dictionary;
    }

    // Content: one stream, or an array of them (given directly or by reference).
    std::vector<pdf::SourceObject> streams;
    const auto addStream = [&](const pdf::Value& ref, pdf::SourceObject* known) {
        pdf::SourceObject s;
        if (known) {
            s = std::move(*known);
        } else if (!ref.isReference() || !doc.object(ref.integer, s, true, problem)) {
            return problem.empty();  // a direct value in Contents is no stream: nothing to draw
        }
        if (s.stream) streams.push_back(std::move(s));
        return true;
    };
    if (const pdf::Value* contents = dictionary.get("Contents")) {
        if (contents->isArray()) {
            for (const pdf::Value& item : contents->items)
                if (!addStream(item, nullptr)) return false;
        } else if (contents->isReference()) {
            pdf::SourceObject c;
            if (!doc.object(contents->integer, c, true, problem)) return false;
            if (c.stream) {
                if (!addStream(*contents, &c)) return false;
            } else if (c.value.isArray()) {
                for (const pdf::Value& item : c.value.items)
                    if (!addStream(item, nullptr)) return false;
            }
        }
    }

    std::string data;
    pdf::Value filter, parms;
    if (streams.size() == 1) {
        // A single stream is copied as it is stored, with its filters and their parameters.
        data = std::move(streams[0].data);
        if (const pdf::Value* v = streams[0].value.get("Filter"); v && !doc.resolve(*v, filter, problem))
            return false;
        if (const pdf::Value* v = streams[0].value.get("DecodeParms"); v && !doc.resolve(*v, parms, problem))
            return false;
    } else {
        // Several streams are one content: each is decoded by its own filters, and a line end
        // between two of them keeps the last token of one apart from the first of the next.
        for (std::size_t i = 0; i < streams.size(); ++i) {
            std::string piece;
            if (!doc.decode(streams[i], piece, problem)) {
                problem = "content stream " + std::to_string(i + 1) + " of the page: " + problem;
                return false;
            }
            if (i > 0) data += '\n';
            data += piece;
        }
    }

    pdf::ObjectCopier copier(doc, f.CopiedAs, m_ObjectCount + 1);
    if (!copier.rewrite(resources, problem)) return false;
    if (!copier.rewrite(filter, problem) || !copier.rewrite(parms, problem)) return false;

    // Everything is read: now the copies, then the form.
    const pdf::ValueWriter writer{{}, [this](std::string_view bytes) { return LiteralString(bytes); }};
    for (std::size_t i = 0; i < copier.objects().size(); ++i) {
        const pdf::CopiedObject& o = copier.objects()[i];
        OpenObj(o.number);
        if (o.stream) {
            // The data goes as it is stored; the dictionary keeps its Filter and DecodeParms.
            std::string bytes = o.data;
            WriteLine("<<" + DictionaryEntries(o.value, writer));
            WriteStream(bytes, o.number, "none");
        } else {
            WriteLine(pdf::ValueText(o.value, writer));
        }
        CloseObj();
        f.CopiedAs[copier.sources()[i]] = o.number;
    }
    for (std::int64_t n : copier.nulls()) f.CopiedAs[n] = 0;

    const int n = OpenObj(0);
    WriteLine("<< /Type /XObject /Subtype /Form /FormType 1");
    WriteLine("   /BBox [" + FormatNumber(page.X1) + " " + FormatNumber(page.Y1) + " " +
              FormatNumber(page.X1 + page.Width) + " " + FormatNumber(page.Y1 + page.Height) + " ]");
    WriteLine("   /Resources " + pdf::ValueText(resources, writer));
    if (!filter.isNull()) WriteLine("   /Filter " + pdf::ValueText(filter, writer));
    if (!parms.isNull()) WriteLine("   /DecodeParms " + pdf::ValueText(parms, writer));
    WriteStream(data, n, filter.isNull() && streams.size() != 1 ? "" : "none");
    CloseObj();
    m_XObjectResources +=
        "/" + ImportedPageName(m_ImportFileIndex, p) + " " + std::to_string(n) + " 0 R " + CR;
    CheckOutput("ImportPage");
    return true;
}
