// The line steps of the invoice reader: cleaning a line, taking the value after a tag, decoding
// the text, and knowing the root's lines.

#include "einvoice/righeFattura.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace einvoice {
namespace {

// An empty string and nullopt differ: "<Numero></Numero>" has an empty value because another "<"
// follows, while a line ending at the tag has none. Blanks after the tag are dropped, but those
// before the next "<" stay, so "   12/A  " gives "12/A  ".
TEST(EstraiValore, TheTextAfterTheTagToTheNextOpeningAtMost79Characters) {
    const std::string settantanove(79, 'X');
    struct Caso {
        std::string riga;  // as the file holds it, before pulisciRiga
        const char* tag;
        std::optional<std::string> atteso;
    } casi[] = {
        {"<Indirizzo>VIA ROMA 1</Indirizzo>", "<Indirizzo>", "VIA ROMA 1"},
        {"      <Indirizzo>VIA ROMA 1</Indirizzo>   ", "<Indirizzo>", "VIA ROMA 1"},
        {"\t\t<Indirizzo>VIA ROMA 1</Indirizzo>", "<Indirizzo>", "VIA ROMA 1"},
        {"<Numero>   12/A  </Numero>", "<Numero>", "12/A  "},
        {"<Sede><Indirizzo>VIA ROMA 1</Indirizzo>", "<Indirizzo>", "VIA ROMA 1"},
        {"<ab><CAP>00100</CAP>", "<CAP>", "00100"},
        {"<abc><CAP>00100</CAP>", "<CAP>", "00100"},
        {"<Descrizione>" + settantanove + "</Descrizione>", "<Descrizione>", settantanove},
        {"<Descrizione>" + settantanove + "YZ</Descrizione>", "<Descrizione>", settantanove},
        {"<Descrizione>" + settantanove + "YZ", "<Descrizione>", settantanove},
        {"<Numero>123", "<Numero>", "123"},
        {"<Numero>123   ", "<Numero>", "123"},
        {"<Numero></Numero>", "<Numero>", ""},
        {"<Numero>   </Numero>", "<Numero>", ""},
        {"<Numero><Numero>5</Numero>", "<Numero>", ""},
        {"<Numero>", "<Numero>", std::nullopt},
        {"   <Numero>    ", "<Numero>", std::nullopt},
        {"<Sede><Indirizzo>", "<Indirizzo>", std::nullopt},
        {"<Denominazione>A &amp; B &lt;C&gt;</Denominazione>", "<Denominazione>", "A & B <C>"},
        // 80 references decode to 80 characters, of which the first 79 are kept.
        {"<Descrizione>" +
             [] {
                 std::string s;
                 // Each reference takes five bytes, 400 in all, so a limit applied before decoding
                 // would keep only 15 whole ones.
                 for (int i = 0; i < 80; ++i) s += "&amp;";
                 return s;
             }() +
             "</Descrizione>",
         "<Descrizione>", std::string(79, '&')},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.riga);
        // Cleaning comes first, and that is what removes the blanks after "<Numero>123   ", where
        // no "<" ends the value.
        EXPECT_EQ(estraiValore(pulisciRiga(c.riga), c.tag), c.atteso);
    }
}

// The two ends are treated differently: a leading tab goes with everything before the first "<",
// but a trailing tab stays because only blanks are cut there. A line without "<" keeps its text.
TEST(PulisciRiga, DropsTheBlanksAroundAndWhatStandsBeforeTheFirstOpening) {
    const struct {
        const char* riga;
        const char* atteso;
    } casi[] = {
        {"   <CAP>00100</CAP>   ", "<CAP>00100</CAP>"},
        {"\t<CAP>00100</CAP>\t", "<CAP>00100</CAP>\t"},
        {"abc <CAP>", "<CAP>"},
        {"  senza tag  ", "senza tag"},
        {"     ", ""},
        {"", ""},
    };
    for (const auto& c : casi) EXPECT_EQ(pulisciRiga(c.riga), c.atteso) << c.riga;
}

// A character or number that the code page or XML cannot hold becomes one "?", so the text around
// it survives. A reference that is unknown, has no digits or lacks its semicolon stays as written.
// The euro sign is byte 0x80 whether it comes as UTF-8, as &#x20AC; or as &#8364;.
TEST(DecodificaTesto, Utf8AndCharacterReferencesBecomeWindows1252) {
    const struct {
        const char* testo;
        const char* atteso;
    } casi[] = {
        {"citt\xC3\xA0 \xE2\x82\xAC \xE2\x80\x9C"
         "x\xE2\x80\x9D \xE2\x80\x99",
         "citt\xE0 \x80 \x93x\x94 \x92"},
        {"\xC5\x81\xC3\xB3"
         "d\xC5\xBA",
         "?\xF3"
         "d?"},                       // Ł and ź are not in the code page
        {"\xF0\x9F\x98\x80!", "?!"},  // nor is an emoji
        {"\xE0 \xC3", "? ?"},         // bytes that are no UTF-8
        {"&amp;&lt;&gt;&quot;&apos;", "&<>\"'"},
        {"&#233;&#xE8;&#xe8;&#x20AC;&#8364;", "\xE9\xE8\xE8\x80\x80"},
        {"&#x1F600;&#0;&#xD800;&#1114112;&#99999999999999999999;", "?????"},     // not characters of XML
        {"&nbsp; &foo; &#12 &#; &#x; &amp", "&nbsp; &foo; &#12 &#; &#x; &amp"},  // no other entity
    };
    // 79 exceeds the length of every expected text here, so nothing is cut and only the decoding
    // is tested.
    for (const auto& c : casi) EXPECT_EQ(decodificaTesto(c.testo, 79), c.atteso) << c.testo;
    // Three two-byte letters with a limit of 2 give two letters; a limit in bytes would give one.
    EXPECT_EQ(decodificaTesto("\xC3\xA0\xC3\xA0\xC3\xA0", 2), "\xE0\xE0");  // the limit counts characters
}

TEST(Radice, ItsOpeningAndClosingLinesWithAnyPrefixOrNone) {
    // The prefix may contain dots, hyphens, digits and underscores, and blanks may stand before
    // ">".
    for (const char* riga : {"</p:FatturaElettronica>", "</ns3:FatturaElettronica>", "</FatturaElettronica>",
                             "</p:FatturaElettronica  >", "</a.b-c_1:FatturaElettronica>"})
        EXPECT_TRUE(chiudeRadice(riga)) << riga;
    // Refused are longer names, the opening tag, an empty prefix, a prefix that starts with a
    // digit, and another case. The closing tag must also begin the line: after
    // "</DatiBeniServizi>" it does not count here.
    for (const char* riga : {"</p:FatturaElettronicaBody>", "</FatturaElettronicaHeader>",
                             "<p:FatturaElettronica>", "</:FatturaElettronica>", "</1p:FatturaElettronica>",
                             "</p:fatturaelettronica>", "</DatiBeniServizi></p:FatturaElettronica>"})
        EXPECT_FALSE(chiudeRadice(riga)) << riga;

    // The expected value is the offset of the root's "<": the XML declaration takes 21 characters
    // and its line feed one, hence 22. The name must be followed by a character that ends it, so
    // text stopping right after "FatturaElettronica" gives npos.
    const struct {
        const char* testo;
        std::size_t atteso;
    } aperture[] = {
        {"<?xml version=\"1.0\"?>\n<p:FatturaElettronica versione=\"FPR12\">", 22},
        {"<FatturaElettronica>", 0},
        {"<ns2:FatturaElettronica\n xmlns:ns2=\"x\">", 0},
        {"x<q:FatturaElettronica/>", 1},
        {"<FatturaElettronicaHeader>", std::string_view::npos},
        {"<p:FatturaElettronicaBody> FatturaElettronica>", std::string_view::npos},
        {"<p:fatturaelettronica>", std::string_view::npos},
        {"<:FatturaElettronica>", std::string_view::npos},
        {"<FatturaElettronica", std::string_view::npos},
    };
    for (const auto& c : aperture) EXPECT_EQ(aperturaRadice(c.testo), c.atteso) << c.testo;
}

TEST(Passata, LinesEndAtCarriageReturnLineFeedOrBoth) {
    // Mixes all three line ends. "\r\n" counts once, while the second "\n" in a row makes an empty
    // line that is delivered and counted. The last line has no end of its own and is still read.
    const std::string testo = "<a>1</a>\r\n<b>2</b>\n<c>3</c>\r<d>4</d>\n\n  <e>5</e>";
    Passata p(testo, testo.size());
    std::vector<std::string> righe;
    while (p.leggiRiga()) righe.emplace_back(p.riga());
    EXPECT_EQ(righe,
              (std::vector<std::string>{"<a>1</a>", "<b>2</b>", "<c>3</c>", "<d>4</d>", "", "<e>5</e>"}));
    EXPECT_EQ(p.numeroRiga(), 6u);
    EXPECT_EQ(numeroRigaDi(testo, testo.find("<e>")), 6u);
    EXPECT_EQ(numeroRigaDi(testo, testo.find("<c>")), 3u);

    Passata breve(testo, testo.find("<c>"));  // a pass ends where it is told
    int n = 0;
    while (breve.leggiRiga()) ++n;
    EXPECT_EQ(n, 2);
}

}  // namespace
}  // namespace einvoice
