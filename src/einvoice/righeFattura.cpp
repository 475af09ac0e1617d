/*
 * Breaks invoice text into cleaned lines and turns the raw text after a tag into Windows-1252
 * bytes. The root is sought in the raw text, wherever it stands in a line, and the resulting
 * offset can bound a Passata, which then hands out one line per leggiRiga call. A line goes
 * through pulisciRiga before its tag is looked up; estraiValore cuts the still encoded value and
 * passes it to decodificaTesto. Cleaned lines are views into the caller's text, which must outlive
 * the Passata, and before the first leggiRiga the line number is 0.
 */
#include "einvoice/righeFattura.h"

#include <cstdint>

#include "platform/cp1252.h"

namespace einvoice {

namespace {

// A character of an XML name (ASCII only: the prefixes of the exchange format are plain).
bool carattereNome(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-' || c == '.';
}
bool iniziaNome(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

bool prefissoValido(std::string_view p) {
    if (p.empty() || !iniziaNome(p.front())) return false;
    for (char c : p)
        if (!carattereNome(c)) return false;
    return true;
}

constexpr std::string_view radice = "FatturaElettronica";

// The element name of the root, with or without its prefix.
bool nomeRadice(std::string_view nome) {
    if (nome == radice) return true;
    // At least one prefix character and the ":" must precede the name, so ":FatturaElettronica" is
    // refused here.
    if (nome.size() <= radice.size() + 1 || !nome.ends_with(radice)) return false;
    const std::string_view prefisso = nome.substr(0, nome.size() - radice.size());
    return prefisso.back() == ':' && prefissoValido(prefisso.substr(0, prefisso.size() - 1));
}

// Characters XML allows in a document, and so through a character reference.
bool carattereXml(std::uint32_t cp) {
    return cp == 0x9 || cp == 0xA || cp == 0xD || (cp >= 0x20 && cp <= 0xD7FF) ||
           (cp >= 0xE000 && cp <= 0xFFFD) || (cp >= 0x10000 && cp <= 0x10FFFF);
}

void aggiungi(std::string& out, std::int64_t cp) {
    // A negative code point is caught before the cast to char32_t. Either way exactly one byte is
    // appended, which decodificaTesto counts on for its limit.
    const int byte = cp < 0 ? -1 : platform::cp1252::fromUnicode(static_cast<char32_t>(cp));
    out += byte < 0 ? '?' : static_cast<char>(byte);
}

// A reference at testo[i] (which is "&"): the bytes it takes and its code point (-1 for one XML
// does not allow), or 0 bytes when it is not one of the references the reader knows.
std::size_t riferimento(std::string_view testo, std::size_t i, std::int64_t& cp) {
    static constexpr struct {
        std::string_view nome;
        char carattere;
    } predefiniti[] = {{"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
    const std::string_view resto = testo.substr(i);
    for (const auto& p : predefiniti) {
        if (resto.starts_with(p.nome)) {
            cp = p.carattere;
            return p.nome.size();
        }
    }
    if (!resto.starts_with("&#")) return 0;
    std::size_t k = 2;
    const bool esadecimale = k < resto.size() && resto[k] == 'x';
    if (esadecimale) ++k;
    const std::size_t cifre = k;
    std::uint64_t valore = 0;
    for (; k < resto.size(); ++k) {
        const char c = resto[k];
        int cifra;
        if (c >= '0' && c <= '9')
            cifra = c - '0';
        else if (esadecimale && c >= 'a' && c <= 'f')
            cifra = c - 'a' + 10;
        else if (esadecimale && c >= 'A' && c <= 'F')
            cifra = c - 'A' + 10;
        else
            break;
        valore = valore * (esadecimale ? 16 : 10) + static_cast<std::uint64_t>(cifra);
        // The clamp also keeps the later cast to 32 bits exact: without it "&#x100000041;" would
        // shrink to 0x41 and come out as "A".
        if (valore > 0x10FFFF) valore = 0x110000;  // stays out of range, never overflows
    }
    // No digits ("&#;", "&#x;") or no closing ";" means no reference at all, so the caller keeps
    // the "&" as plain text.
    if (k == cifre || k >= resto.size() || resto[k] != ';') return 0;
    cp = carattereXml(static_cast<std::uint32_t>(valore)) ? static_cast<std::int64_t>(valore) : -1;
    return k + 1;
}

}  // namespace

std::string_view pulisciRiga(std::string_view riga) {
    const std::size_t inizio = riga.find_first_not_of(' ');
    if (inizio == std::string_view::npos) return {};
    riga = riga.substr(inizio, riga.find_last_not_of(' ') - inizio + 1);
    // A leading tab is not a blank here, but it goes with this cut: a tab before "<Numero>1"
    // leaves "<Numero>1". Trailing tabs stay.
    if (riga.front() != '<') {
        const std::size_t apre = riga.find('<');
        if (apre != std::string_view::npos) riga.remove_prefix(apre);
    }
    return riga;
}

std::optional<std::string> estraiValore(std::string_view riga, std::string_view tag) {
    const std::size_t p = riga.find(tag);
    if (p == std::string_view::npos) return std::string();
    std::string_view s = riga.substr(p + tag.size());
    const std::size_t inizio = s.find_first_not_of(' ');
    // No value differs from an empty one: "<Natura>" alone gives nullopt, while
    // "<Natura></Natura>" gives an empty string.
    if (inizio == std::string_view::npos) return std::nullopt;
    s.remove_prefix(inizio);
    // The cut comes before decoding, so "&lt;" inside a value does not end it. Blanks just before
    // the "<" are kept.
    const std::size_t apre = s.find('<');
    if (apre != std::string_view::npos)
        s = s.substr(0, apre);
    else
        s = s.substr(0, s.find_last_not_of(' ') + 1);
    return decodificaTesto(s, lunghezzaMassimaValore);
}

std::string decodificaTesto(std::string_view testo, std::size_t massimo) {
    std::string out;
    std::size_t i = 0;
    while (i < testo.size() && out.size() < massimo) {
        const auto c = static_cast<unsigned char>(testo[i]);
        if (c == '&') {
            std::int64_t cp = 0;
            if (const std::size_t n = riferimento(testo, i, cp)) {
                aggiungi(out, cp);
                // Skipping the whole reference means its result is not decoded again: "&amp;lt;"
                // comes out as "&lt;".
                i += n;
                continue;
            }
        }
        if (c < 0x80) {
            out += static_cast<char>(c);
            ++i;
            continue;
        }
        std::int32_t cp = -1;
        // The loop advances by the length returned here, so it relies on that length being at
        // least 1.
        i += platform::cp1252::decodeUtf8(testo, i, cp);
        aggiungi(out, cp);
    }
    return out;
}

bool chiudeRadice(std::string_view riga) {
    if (!riga.starts_with("</") || !riga.ends_with('>')) return false;
    // The two tests above guarantee at least three characters, so size() - 3 cannot wrap; "</>"
    // gives an empty name, which nomeRadice refuses.
    std::string_view nome = riga.substr(2, riga.size() - 3);
    while (!nome.empty() && (nome.back() == ' ' || nome.back() == '\t')) nome.remove_suffix(1);
    return nomeRadice(nome);
}

namespace {

bool spazioXml(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Where the root's name found at testo[i] begins with its prefix, if any: i itself, or the start of
// a valid prefix and its ":" before it; npos when the characters before the ":" are no prefix.
std::size_t inizioNomeRadice(std::string_view testo, std::size_t i) {
    if (i == 0 || testo[i - 1] != ':') return i;
    // Walks back from the ":" over name characters. In "<p:FatturaElettronica" i is 3 and k goes
    // from 2 to 1, the offset of "p".
    std::size_t k = i - 1;
    while (k > 0 && carattereNome(testo[k - 1])) --k;
    return prefissoValido(testo.substr(k, i - 1 - k)) ? k : std::string_view::npos;
}

}  // namespace

std::size_t aperturaRadice(std::string_view testo) {
    for (std::size_t i = testo.find(radice); i != std::string_view::npos; i = testo.find(radice, i + 1)) {
        const std::size_t dopo = i + radice.size();
        if (dopo >= testo.size()) break;
        const char c = testo[dopo];
        // Refuses longer names that start alike, such as "FatturaElettronicaHeader".
        if (!spazioXml(c) && c != '>' && c != '/') continue;
        const std::size_t j = inizioNomeRadice(testo, i);
        if (j != std::string_view::npos && j > 0 && testo[j - 1] == '<') return j - 1;
    }
    return std::string_view::npos;
}

std::size_t chiusuraRadice(std::string_view testo, std::size_t da) {
    for (std::size_t i = testo.find(radice, da); i != std::string_view::npos; i = testo.find(radice, i + 1)) {
        std::size_t dopo = i + radice.size();
        while (dopo < testo.size() && spazioXml(testo[dopo])) ++dopo;
        if (dopo >= testo.size() || testo[dopo] != '>') continue;
        const std::size_t j = inizioNomeRadice(testo, i);
        // Requiring j >= da + 2 keeps the "</" from starting before da and j - 2 from wrapping
        // below zero.
        if (j != std::string_view::npos && j >= da + 2 && testo.substr(j - 2, 2) == "</") return j - 2;
    }
    return std::string_view::npos;
}

bool Passata::leggiRiga() {
    // A line end at the very end of the text opens no further line: "a" and a line feed make one
    // line. On false the previous line stays current.
    if (posizione_ >= testo_.size()) return false;
    inizio_ = posizione_;
    const char* inizio = testo_.data() + posizione_;
    const char* fine = testo_.data() + testo_.size();
    const char* p = inizio;
    while (p < fine && !finisceRiga(*p)) ++p;
    riga_ = pulisciRiga(std::string_view(inizio, static_cast<std::size_t>(p - inizio)));
    if (p < fine && *p == '\r' && p + 1 < fine && p[1] == '\n') ++p;
    posizione_ = static_cast<std::size_t>(p - testo_.data()) + (p < fine ? 1 : 0);
    ++numero_;
    return true;
}

std::size_t numeroRigaDi(std::string_view testo, std::size_t offset) {
    std::size_t numero = 1;
    for (std::size_t i = 0; i < offset && i < testo.size(); ++i) {
        // In a CR LF pair only the line feed counts, so the numbers agree with those of Passata.
        if (testo[i] == '\n' || (testo[i] == '\r' && (i + 1 >= testo.size() || testo[i + 1] != '\n')))
            ++numero;
    }
    return numero;
}

}  // namespace einvoice
