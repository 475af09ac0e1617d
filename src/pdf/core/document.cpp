// The document object and its output: construction and restart, BeginDoc, the line and object
// writers every part of the class uses, the error record and the small public queries.

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "pdf/core/Marlpen.h"
#include "pdf/core/appender.h"

#ifndef CU770_PDF_AUTHOR
#define CU770_PDF_AUTHOR "Certificazione Unica e Modello 770"
#endif
#ifndef CU770_PDF_CREATOR
#define CU770_PDF_CREATOR "Certificazione Unica e Modello 770 Versione 2021"
#endif

namespace {

// Run-time error 5, invalid procedure call or argument: a call the object cannot carry out as asked.
constexpr int invalidCall = 5;

// The longest head of a text stream that goes out in one piece with the line before it.
constexpr std::size_t shortHead = 128;

// The run-time texts of the file errors the platform reports, as the user knows them.
std::string_view ErrorText(int number) {
    namespace err = platform::err;
    switch (number) {
        case err::badFileNumber:
            return "Bad file name or number";
        case err::fileNotFound:
            return "File not found";
        case err::deviceIo:
            return "Device I/O error";
        case err::diskFull:
            return "Disk full";
        case err::badFileName:
            return "Bad file name";
        case err::permissionDenied:
            return "Permission denied";
        case err::pathFileAccess:
            return "Path/File access error";
        case err::pathNotFound:
            return "Path not found";
        default:
            return {};
    }
}

// "D:yyyymmddhhmmss" and the offset of local time from UTC as "+hh'mm'" (or "-hh'mm'").
std::string CreationDate(const platform::DateTime& t) {
    const int offset = std::abs(t.utcOffsetMinutes);
    char text[32];
    std::snprintf(text, sizeof text, "D:%04d%02d%02d%02d%02d%02d%c%02d'%02d'", t.year % 10000, t.month % 100,
                  t.day % 100, t.hour % 100, t.minute % 100, t.second % 100,
                  t.utcOffsetMinutes < 0 ? '-' : '+', offset / 60 % 100, offset % 60);
    return text;
}

// The byte behind the backslash of each byte that a literal string escapes, 0 for the others.
constexpr std::array<char, 256> escapes = [] {
    std::array<char, 256> table{};
    table['\\'] = '\\';
    table['('] = '(';
    table[')'] = ')';
    table['\r'] = 'r';
    table['\n'] = 'n';
    return table;
}();

std::string UpperHex(unsigned value) {
    char text[16];
    std::snprintf(text, sizeof text, "%X", value);
    return text;
}

}  // namespace

Marlpen::Marlpen(const platform::Services& host) : m_Host(host) {
    Abort();
}

Marlpen::~Marlpen() = default;

void Marlpen::Abort() {
    // An unfinished document is abandoned: its work file goes, and the file of its name is as it
    // was.
    m_File.abandon();
    m_Work.reset();
    static_cast<MarlpenState&>(*this) = MarlpenState{};
    m_TextHead = {};
    m_TextColours = {};
    SetPaperSize(0);
    SetScale(0, 1);
    m_Author = CU770_PDF_AUTHOR;
    m_Creator = CU770_PDF_CREATOR;
    m_CreationDate = CreationDate(m_Host.clock.now());
    m_FileId = m_CreationDate;
    // A prefix of its own for each document, so that its resource names never clash with those
    // inside a page imported from another file.
    m_NameTag = "A" + UpperHex(static_cast<unsigned>(RandomNumber())) + "+";
    // The root of the outline, with the title as its caption.
    AddBookmark(m_Title, 0, 0);
}

int Marlpen::RandomNumber() {
    return static_cast<int>(std::nearbyint(m_Host.random.next() * 16777215.0));
}

std::string Marlpen::BeginDoc(const std::string& strFileName) {
    if (m_DocumentBegun) {
        // One object writes one document: the pages, objects and resources of the first would
        // make a second a corrupt file. A document still open is abandoned (its work file goes),
        // and no new file is made until Abort has returned the object to its start.
        m_File.abandon();
        m_Work.reset();
        m_Complete = m_Named = false;  // the document asked for was never made
        StoreError(
            "BeginDoc", strFileName, invalidCall,
            "Invalid procedure call or argument: a document was begun on this object, call Abort first");
        return {};
    }
    const int r = RandomNumber();
    m_File.abandon();
    m_Work.reset();
    m_Complete = m_Named = false;
    std::string name = strFileName;
    if (name.empty()) {
        const std::string digits = "000000" + UpperHex(static_cast<unsigned>(r));
        name = "~" + digits.substr(digits.size() - 6) + ".pdf";
    }
    // The document is written under a work name beside its file, which it takes at EndDoc. A file
    // of that name that cannot be written is refused now, as writing over it would be.
    platform::FileError e = m_Host.files.writable(name);
    if (!e) e = m_Host.files.createWork(name, m_Work);
    if (!e) e = m_File.open(m_Host.files, m_Work->path());
    if (e) {
        m_File.abandon();
        m_Work.reset();
        StoreError("BeginDoc", name, e);
        m_FileName.clear();
        return {};
    }
    m_FileName = name;
    m_DocumentBegun = true;
    // The second line's four bytes above 127 tell transfer programs that the file is binary.
    WriteLine("%PDF-1.3\n%\xFF\xFF\xFF\xFF\n% Marlpen Library 2017.1");
    // 1 is the page tree, 2 and 3 the shared resource dictionaries: EndDoc writes them last.
    m_ObjectCount = 3;
    CheckOutput("BeginDoc");
    return m_FileName;
}

std::int64_t Marlpen::FileSize() const {
    // While open, the growing length; after a failed write, the bytes the file really holds.
    if (m_File.isOpen()) return m_File.error() ? m_File.written() : m_File.offset();
    return m_FileSize;
}

bool Marlpen::OpenDoc() {
    if (m_FileName.empty()) {
        StoreError("OpenDoc", "", platform::err::badFileNumber, {});
        return false;
    }
    // A document that is not there is the document's fault; one that is there and does not open
    // is the viewer's.
    if (!m_Host.files.isFile(m_FileName)) {
        StoreError("OpenDoc", m_FileName, platform::err::fileNotFound, {});
        return false;
    }
    if (!m_Host.programs.openDocument(m_FileName)) {
        StoreError("OpenDoc", m_FileName, invalidCall, "The PDF viewer could not be started");
        return false;
    }
    return true;
}

// ---- Errors

void Marlpen::StoreError(std::string_view method, std::string_view detail, int number,
                         std::string_view description) {
    std::string text(ErrorText(number));
    if (text.empty()) text = description;
    if (!detail.empty()) text.append(" - ").append(detail);
    m_ErrNumber = number;
    m_ErrSource = "Marlpen.";
    m_ErrSource.append(method);
    m_ErrDescription = std::move(text);
    m_ErrCause = platform::Cause::unknown;
    m_ErrEntries.clear();
}

void Marlpen::StoreError(std::string_view method, std::string_view detail, const platform::FileError& e) {
    StoreError(method, detail, e.number, e.description);
    m_ErrCause = e.cause;
    m_ErrEntries = e.entries;
}

bool Marlpen::DocumentOpen(std::string_view method) {
    if (m_File.isOpen()) return true;
    StoreError(method, m_FileName, platform::err::badFileNumber, {});
    return false;
}

void Marlpen::CheckOutput(std::string_view method) {
    if (const platform::FileError& e = m_File.error()) StoreError(method, m_FileName, e);
}

// ---- Lines and objects

void Marlpen::WriteLine(std::string_view text) {
    m_File.write(text);
    m_File.write("\n");
}

int Marlpen::OpenObj(int number) {
    number = StartObject(number);
    char line[objectLineRoom];
    m_File.write(std::string_view(line, static_cast<std::size_t>(PutObjectLine(line, number) - line)));
    return number;
}

int Marlpen::StartObject(int number) {
    if (number == 0) number = m_ObjectCount + 1;
    if (number > m_ObjectCount) m_ObjectCount = number;
    // The cross-reference table starts with entry 0 alone and grows to n x m / 5 (rounded down)
    // + n + 10.
    const int n = m_ObjectCount;
    if (n >= static_cast<int>(m_XrefEntries.size())) {
        const std::size_t upper = static_cast<std::size_t>(n * m_MemoryUsage / 5 + n + 10);
        ReserveTable(m_XrefEntries, upper + 1);
        m_XrefEntries.resize(upper + 1, -1);
    }
    m_XrefEntries[static_cast<std::size_t>(number)] = m_File.offset();
    m_CurrentObject = number;
    return number;
}

void Marlpen::CloseObj() {
    m_File.write("endobj\n");  // WriteLine("endobj") in one piece
}

void Marlpen::WriteStream(std::string& data, int number, std::string_view filter, int length1, int kind,
                          std::string_view decodeParms) {
    // The stream filters of the stream's kind apply to streams of two bytes or more (EncodeStream);
    // a shorter stream (an empty template, say) is written as it is, still as a complete stream
    // object: its caller has begun the object already. A protected document then encrypts every
    // stream, short ones too (a reader decrypts them all), under the key of object `number`.
    int added = 0;
    std::string f = EncodeStream(data, filter, kind, added);
    if (!f.empty() && f != "none") {
        if (f.find(' ') != std::string::npos) f = "[" + f + "]";
        WriteLine("/Filter " + f);
        // The caller's parameters belong to the caller's filters, which stand last.
        if (!decodeParms.empty() && !filter.empty() && filter != "none")
            WriteLine("/DecodeParms " + AlignedDecodeParms(decodeParms, added));
    }
    if (length1 > 0) WriteLine("/Length1 " + std::to_string(length1));
    WriteLine("/Length " + std::to_string(data.size()) + " >>\rstream");
    WriteStreamData(data, {}, number);
    WriteLine("endstream");
}

void Marlpen::WriteStreamData(std::string_view head, std::string_view body, int number) {
    if (head.empty() && body.empty()) return;
    if (m_Protected) {
        // Encrypted by the output file, as one keystream, while the document goes on.
        m_File.writeEncrypted(ObjectKey(number), head, body);
    } else {
        m_ClearWritten = true;
        m_File.write(head);
        m_File.write(body);
    }
    m_File.write("\n");
}

void Marlpen::WriteStream(std::string_view head, std::string_view body) {
    if (TextFiltered() && head.size() + body.size() >= 1) {
        // The filters take the content in one piece: joined once, into room kept for it.
        m_JoinedStream.assign(head);
        m_JoinedStream.append(body);
        WriteStream(m_JoinedStream);
        return;
    }
    // A text stream with neither filter nor Length1, as WriteStream(data) writes it.
    char line[48 + shortHead];
    char* end = pdf::Put(line, "/Length ");
    end = std::to_chars(end, line + 48, head.size() + body.size()).ptr;
    end = pdf::Put(end, " >>\rstream");
    if (m_Protected || head.size() > shortHead || (head.empty() && body.empty())) {
        WriteLine(std::string_view(line, static_cast<std::size_t>(end - line)));
        WriteStreamData(head, body, 0);
        WriteLine("endstream");
        return;
    }
    // In clear, the lines around a page's content go out in one piece each: the head (the page's
    // opening lines) with the line before it, the line end and "endstream" after it.
    end = pdf::Put(end, '\n');
    end = pdf::Put(end, head);
    m_ClearWritten = true;
    m_File.write(std::string_view(line, static_cast<std::size_t>(end - line)));
    m_File.write(body);
    m_File.write("\nendstream\n");
}

int Marlpen::WriteJavaScript(const std::string& script) {
    const int n = OpenObj(0);
    WriteLine("<<");
    std::string bytes = script;
    WriteStream(bytes);
    CloseObj();
    return n;
}

// ---- Small shared procedures

std::vector<std::string> Marlpen::SplitText(const std::string& text, const std::string& delimiter) {
    std::vector<std::string> pieces;
    if (text.empty() || delimiter.empty()) {
        pieces.push_back(text);
        return pieces;
    }
    std::size_t from = 0;
    for (std::size_t at; (at = text.find(delimiter, from)) != std::string::npos; from = at + delimiter.size())
        pieces.push_back(text.substr(from, at - from));
    pieces.push_back(text.substr(from));
    return pieces;
}

std::string Marlpen::EscapeText(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 8);
    AppendEscaped(out, text);
    return out;
}

void Marlpen::AppendEscaped(std::string& out, std::string_view text) {
    pdf::Appender a(out, 2 * text.size());
    a.done(PutEscaped(a.at(), text));
}

char* Marlpen::PutEscaped(char* at, std::string_view text) {
    // Most texts need no escape at all: the bytes before the first that does go out in one piece.
    // They are looked for four at a time, then one by one.
    const auto escapeOf = [&text](std::size_t i) { return escapes[static_cast<unsigned char>(text[i])]; };
    std::size_t plain = 0;
    while (plain + 4 <= text.size() &&
           (escapeOf(plain) | escapeOf(plain + 1) | escapeOf(plain + 2) | escapeOf(plain + 3)) == 0)
        plain += 4;
    while (plain < text.size() && escapeOf(plain) == 0) ++plain;
    at = pdf::Put(at, text.substr(0, plain));
    for (const char c : text.substr(plain)) {
        const char escape = escapes[static_cast<unsigned char>(c)];
        if (escape == 0) {
            *at++ = c;
        } else {
            *at++ = '\\';
            *at++ = escape;
        }
    }
    return at;
}

std::string Marlpen::LiteralString(std::string_view text) const {
    // A protected document encrypts the text here, under the key of the object being written,
    // before the escapes, so that the encrypted bytes survive in the file as they are.
    if (text.empty()) return "()";
    std::string bytes(text);
    EncryptForObject(bytes, 0);
    return "(" + EscapeText(bytes) + ")";
}
