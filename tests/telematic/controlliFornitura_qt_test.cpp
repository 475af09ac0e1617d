// What both supplies check before they are written, through their windows on the real screen (Qt's
// offscreen platform): a fiscal code, a value of a closed list or a certification that the Agency
// would refuse or that the file would carry without its amounts stops the run with a box naming
// the agent, the intermediary or the payee and the field, and every file of the root stays as it
// was; the clean case beside each goes through, and its file is judged at the positions of the
// record tables. Before, each of these supplies said "Memorizazione regolarmente effettuata...".

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../shell/cu_fixture.h"
#include "autonomi_fixture.h"
#include "certificazioni_fixture.h"
#include "fornitura_fixture.h"
#include "guasti.h"
#include "qt_driver.h"
#include "qt_script_runner.h"
#include "recordfiles/controlli.h"
#include "schermo.h"
#include "shell/catena.h"
#include "telematic/controlliFornitura.h"
#include "telematic/createl.h"
#include "telematic/createl2.h"
#include "ui/controls.h"

namespace {

using namespace testing_support;
using autonomi_fixture::Autonomo;
using fornitura_fixture::b;
using fornitura_fixture::Frontespizio;

const std::string dati = "D:\\vrel\\vr770\\2020\\DATI";
const std::string dcu = dati + "\\DCU7.020";
const std::string intermediario = "CRSGNN70A01F205K";
const std::string fine = "Memorizazione regolarmente effettuata...";

// A text with `t` at 1-based position `p`.
void metti(std::string& r, int p, const std::string& t) {
    r.replace(static_cast<std::size_t>(p - 1), t.size(), t);
}

// What a case changes in the stored records of CU 7 (both kinds): the frontispiece, employee 1 of
// the employee file (NERI LUCA, with income and IRPEF withheld; employee 2 GIALLI LUCA is clean),
// self-employed payee 1 (VERDI LUIGI; payee 2 NERI PAOLA is clean); and what the clerk types before
// "Elabora".
struct Caso {
    const char* finestra;
    std::function<void(Frontespizio&)> frontespizio = [](Frontespizio&) {};
    std::function<void(std::string&)> dipendente = [](std::string&) {};
    std::function<void(Autonomo&)> autonomo = [](Autonomo&) {};
    std::function<void(ui::Driver&)> boxes = [](ui::Driver&) {};
    std::string avviso = "";  // the stop, or "" for a supply that goes through
    // Of a supply that goes through: whether payee 1 is in it, and the commitment type it sends.
    bool primoInviato = true;
    const char* impegno = "1";
    // What else the records of a supply that goes through must hold.
    std::function<void(const std::vector<std::string>&)> inoltre = [](const std::vector<std::string>&) {};
};

struct Radice : Schermo {
    explicit Radice(const Caso& c) {
        m.anno = "2020";
        m.finestre.registra("createl", [](Modulo& mod) { return std::make_unique<createl>(mod); });
        m.finestre.registra("createl2", [](Modulo& mod) { return std::make_unique<createl2>(mod); });
        scrivi("c:\\disco.ute", "D:        ");
        scrivi("D:\\vrel\\dcu.dat", "$7");
        Frontespizio f = autonomi_fixture::frontespizio();
        c.frontespizio(f);
        // Record 2: employees and self-employed, two of each.
        scrivi(autonomi_fixture::fcu, f.s + "$3" + "2   " + "2   " + "0   ");
        std::string primo = certificazioni_fixture::dipendente(certificazioni_fixture::neri, "NERI");
        c.dipendente(primo);
        scrivi(dcu, primo + certificazioni_fixture::dipendente(certificazioni_fixture::gialli, "GIALLI"));
        Autonomo verdi = autonomi_fixture::verdi();
        c.autonomo(verdi);
        scrivi(autonomi_fixture::acu, verdi.s + autonomi_fixture::neri().s);
    }
};

// The supply file of a clean case judged at the record tables' positions: record A's supplier
// type (21-22) and code (23-38); record B's agent (2-17), intermediary (412-427) and commitment
// type (428); the agent (2-17) and the payee (26-41) of every head of records D, G and H, and the
// payee's block DA002001 of record D.
void giudica(const std::string& file, const std::string& agente, const Caso& c,
             const std::vector<std::string>& percipienti) {
    const std::string impegno = c.impegno;
    const auto r = fornitura_fixture::records(file);
    ASSERT_GE(r.size(), 4u);
    EXPECT_EQ(r[0].substr(20, 2), "10");
    EXPECT_EQ(r[0].substr(22, 16), intermediario);
    EXPECT_EQ(r[1].substr(1, 16), agente);
    EXPECT_EQ(r[1].substr(411, 16), intermediario);
    EXPECT_EQ(r[1].substr(427, 1), impegno);
    std::vector<std::string> visti;
    for (const std::string& k : r) {
        if (k[0] != 'D' && k[0] != 'G' && k[0] != 'H') continue;
        EXPECT_EQ(k.substr(1, 16), agente);
        EXPECT_TRUE(telematico::codiceFornibile(k.substr(25, 16))) << k.substr(0, 89);
        if (k[0] != 'D') continue;
        visti.push_back(k.substr(25, 16));
        bool trovato = false;
        for (const std::string& blocco : fornitura_fixture::blocchi(k))
            if (blocco.substr(0, 8) == "DA002001") trovato = blocco.substr(8) == k.substr(25, 16);
        EXPECT_TRUE(trovato) << "DA002001 carries the payee of the head";
    }
    EXPECT_EQ(visti, percipienti);
    c.inoltre(r);
}

void esegui(const Caso& c) {
    Radice s(c);
    const Istantanea prima = istantanea(s.root.path());
    QtScriptRunner runner(s.desktop);
    const bool pulito = c.avviso.empty();
    runner.onModal(c.finestra, [&c, pulito](ui::Driver& d) {
        c.boxes(d);
        d.click("Command2");
        if (!pulito) d.click("Command3");
    });
    if (pulito) {
        runner.onModal(c.finestra, [](ui::Driver& d) { d.click("Command3"); });
        runner.expect(fine, "Creazione Telematico", ui::mb::OK);
        runner.expect(certificazioni_fixture::avvisoReportDi(
                          std::string(c.finestra) == "createl" ? "rept7.txt" : "repa7.txt"),
                      "rp2020", ui::mb::OK);
    } else {
        runner.expect(c.avviso, "Accesso", ui::mb::OK);
    }
    mostraCatena(s.m, c.finestra);
    EXPECT_EQ(runner.pendingScripts(), 0u);
    EXPECT_EQ(runner.pendingAnswers(), 0u);
    if (!pulito) {
        EXPECT_EQ(istantanea(s.root.path()), prima) << "nothing is written";
        return;
    }
    Frontespizio f = autonomi_fixture::frontespizio();
    c.frontespizio(f);
    const std::string agente = f.s.substr(3, 16);
    if (std::string(c.finestra) == "createl") {
        std::string primo = certificazioni_fixture::dipendente(certificazioni_fixture::neri, "NERI");
        c.dipendente(primo);
        std::vector<std::string> inviati{primo.substr(1, 16), certificazioni_fixture::gialli};
        if (!c.primoInviato) inviati.erase(inviati.begin());
        giudica(s.leggi(dati + "\\TCU7"), agente, c, inviati);
    } else {
        Autonomo verdi = autonomi_fixture::verdi();
        c.autonomo(verdi);
        std::vector<std::string> inviati{verdi.s.substr(1, 16), "NREPLA80A41H501F"};
        if (!c.primoInviato) inviati.erase(inviati.begin());
        giudica(s.leggi(dati + "\\CUA721"), agente, c, inviati);
    }
}

const std::string neri = "Dipendente NERI LUCA del record 1 dell'archivio dipendenti, ";
const std::string verdi = "Percipiente VERDI LUIGI del record 1 dell'archivio lavoratori autonomi, ";
const std::string frontespizio = "Frontespizio della CU, ";

// A cancellation (item 1 of Combo1) or a replacement (item 2) of record 1 with the protocol numbers
// typed.
std::function<void(ui::Driver&)> annulla(const std::string& p1, const std::string& p2, int voce = 1) {
    return [p1, p2, voce](ui::Driver& d) {
        d.choose(d.as<ui::ComboBox>("Combo1"), voce);
        cu_fixture::sostituisci(d, "tx", 2, p1);
        cu_fixture::sostituisci(d, "tx", 3, p2);
        cu_fixture::sostituisci(d, "tx", 4, "1");
    };
}

TEST(ControlliFornituraQt, EachFaultStopsTheRunNamedAndTheCleanCaseBesideItGoesThrough) {
    const Caso casi[] = {
        // The employee's fiscal code, in record D's head, DA002001 and every G head.
        {.finestra = "createl",
         .dipendente = [](std::string& r) { metti(r, 2, "RSSMRA80A01H501A"); },
         .avviso = neri + "Codice fiscale: codice non valido (RSSMRA80A01H501A)"},
        {.finestra = "createl",
         .dipendente = [](std::string& r) { metti(r, 2, "0" + b(15)); },
         .avviso = neri + "Codice fiscale: codice non valido (0)"},
        {.finestra = "createl",
         .dipendente = [](std::string& r) { metti(r, 2, b(16)); },
         .avviso = neri + "Codice fiscale: codice non valido ()"},
        // An omocodic code (its last digit a letter) is a code.
        {.finestra = "createl", .dipendente = [](std::string& r) { metti(r, 2, "RSSMRA80A01H50MM"); }},
        // The closed lists of record D: the sex, the foreign state.
        {.finestra = "createl",
         .dipendente = [](std::string& r) { metti(r, 66, "X"); },
         .avviso = neri + "Sesso: valore non ammesso (X)"},
        {.finestra = "createl", .dipendente = [](std::string& r) { metti(r, 66, "F"); }},
        {.finestra = "createl",
         .dipendente = [](std::string& r) { metti(r, 231, "001"); },
         .avviso = neri + "Codice stato estero: valore non ammesso (001)"},
        {.finestra = "createl", .dipendente = [](std::string& r) { metti(r, 231, "999"); }},
        // An employee in use with income and no birth date, whom the walk passes over; one with
        // nothing to certify is passed over as before.
        {.finestra = "createl",
         .dipendente = [](std::string& r) { metti(r, 67, b(8)); },
         .avviso = neri +
                   "Data di nascita mancante: la fornitura non certificherebbe DB001001 (campo 22: 30000), "
                   "DB001021 (campo 33: 6000.5)"},
        // Exclusion cause "2" without employment income: the gate would pass over the pension and
        // the IRPEF withheld. With the income, or with nothing behind the gate, it goes through.
        {.finestra = "createl",
         .dipendente =
             [](std::string& r) {
                 metti(r, 105, "2");
                 metti(r, 234, b(12));
                 metti(r, 258, "20000.00");
                 metti(r, 318, "4000.00     ");
             },
         .avviso = neri +
                   "Casi di esclusione 2 senza redditi di lavoro dipendente: la fornitura non invierebbe "
                   "DB001003 (campo 24: 20000.00), DB001021 (campo 33: 4000.00)"},
        // The same in a replacement of that employee: stopped before its question.
        {.finestra = "createl",
         .dipendente =
             [](std::string& r) {
                 metti(r, 105, "2");
                 metti(r, 234, b(12));
                 metti(r, 258, "20000.00");
             },
         .boxes = annulla("123", "1", 2),
         .avviso = neri +
                   "Casi di esclusione 2 senza redditi di lavoro dipendente: la fornitura non invierebbe "
                   "DB001003 (campo 24: 20000.00), DB001021 (campo 33: 6000.5)"},
        {.finestra = "createl", .dipendente = [](std::string& r) { metti(r, 105, "2"); }},
        {.finestra = "createl",
         .dipendente =
             [](std::string& r) {
                 metti(r, 105, "2");
                 metti(r, 234, b(12));
                 metti(r, 318, b(12));
             }},
        // The frontispiece: the agent (record B, the heads, DA001001), the supplier (record A) and
        // the commitment (record B), in both supplies.
        {.finestra = "createl",
         .frontespizio = [](Frontespizio& f) { f.a(4, "RSSMRA80A01H501A"); },
         .avviso = frontespizio + "Codice fiscale del sostituto: codice non valido (RSSMRA80A01H501A)"},
        {.finestra = "createl2",
         .frontespizio = [](Frontespizio& f) { f.a(4, "0" + b(15)); },
         .avviso = frontespizio + "Codice fiscale del sostituto: codice non valido (0)"},
        // A company's numeric code is a code.
        {.finestra = "createl2",
         .frontespizio = [](Frontespizio& f) { f.a(3, "S").a(4, "01234567897" + b(5)); }},
        {.finestra = "createl",
         .frontespizio = [](Frontespizio& f) { f.a(4, "01234567890" + b(5)); },
         .avviso = frontespizio + "Codice fiscale del sostituto: codice non valido (01234567890)"},
        {.finestra = "createl",
         .frontespizio = [](Frontespizio& f) { f.a(207, b(16)); },
         .avviso = frontespizio + "Codice fiscale dell'intermediario: codice non valido ()"},
        {.finestra = "createl2",
         .frontespizio = [](Frontespizio& f) { f.a(207, "CRSGNN70A01F205Y"); },
         .avviso = frontespizio + "Codice fiscale dell'intermediario: codice non valido (CRSGNN70A01F205Y)"},
        {.finestra = "createl",
         .frontespizio = [](Frontespizio& f) { f.a(205, "99"); },
         .avviso = frontespizio + "Tipo fornitore: valore non ammesso (99)"},
        {.finestra = "createl2",
         .frontespizio = [](Frontespizio& f) { f.a(223, "9"); },
         .avviso = frontespizio + "Tipo impegno: valore non ammesso (9)"},
        // Without the frontispiece's, the type typed in tx 8 is sent ("3" there is refused by the
        // box itself: createl_qt_test).
        {.finestra = "createl",
         .frontespizio = [](Frontespizio& f) { f.a(223, " "); },
         .boxes = [](ui::Driver& d) { cu_fixture::sostituisci(d, "tx", 8, "2"); },
         .impegno = "2"},
        // The protocol numbers of a cancellation, zero-filled into the head of record D.
        {.finestra = "createl",
         .boxes = annulla("ABC", "1"),
         .avviso = "1-Protocollo Identificativo della CU: valore non ammesso (ABC)"},
        {.finestra = "createl2",
         .boxes = annulla("12345", "X1"),
         .avviso = "2-Protocollo assegnato alla CU: valore non ammesso (X1)"},
        // The self-employed payee's code (fiscal code or VAT number), sex and foreign state.
        {.finestra = "createl2",
         .autonomo = [](Autonomo& p) { p.a(2, "BNCLCU75B02F200A"); },
         .avviso = verdi + "Codice fiscale: codice non valido (BNCLCU75B02F200A)"},
        {.finestra = "createl2",
         .autonomo = [](Autonomo& p) { p.a(2, "ABC" + b(13)); },
         .avviso = verdi + "Codice fiscale: codice non valido (ABC)"},
        {.finestra = "createl2",
         .autonomo = [](Autonomo& p) { p.a(66, "X"); },
         .avviso = verdi + "Sesso: valore non ammesso (X)"},
        {.finestra = "createl2",
         .autonomo = [](Autonomo& p) { p.a(231, "001"); },
         .avviso = verdi + "Codice stato estero: valore non ammesso (001)"},
        {.finestra = "createl2", .autonomo = [](Autonomo& p) { p.a(231, "215"); }},
        // A payee without a birth date whose four amounts of the skip rule are 0 while others are
        // not.
        {.finestra = "createl2",
         .autonomo =
             [](Autonomo& p) {
                 p.a(67, b(8)).a(234, b(12)).a(270, b(12)).a(282, b(12));
                 p.a(298, "855").a(418, "33754.69");
             },
         .avviso = verdi + "senza data di nascita ne' importi dei campi 22, 23, 24 e 26: la fornitura non "
                           "certificherebbe AU001010 (campo 28: 855), AU001020 (campo 38: 33754.69)"},
        // The same with nothing to certify is passed over as before.
        {.finestra = "createl2",
         .autonomo = [](Autonomo& p) { p.a(67, b(8)).a(234, b(12)).a(270, b(12)).a(282, b(12)); },
         .primoInviato = false},
        // Both supplies as stored.
        {.finestra = "createl"},
        {.finestra = "createl2"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.finestra) + ": " + (c.avviso.empty() ? "clean" : c.avviso));
        esegui(c);
    }
}

// Whether one of the records of kind `tipo` carries `blocco` (code and value, 24 characters).
bool conBlocco(const std::vector<std::string>& records, char tipo, const std::string& blocco) {
    for (const std::string& k : records)
        if (k[0] == tipo)
            for (const std::string& x : fornitura_fixture::blocchi(k))
                if (x == blocco) return true;
    return false;
}

// A check that record B holds `atteso` from 1-based position `posizione` on.
std::function<void(const std::vector<std::string>&)> recordB(int posizione, const std::string& atteso) {
    return [posizione, atteso](const std::vector<std::string>& r) {
        ASSERT_GE(r.size(), 2u);
        EXPECT_EQ(r[1].substr(static_cast<std::size_t>(posizione - 1), atteso.size()), atteso);
    };
}

std::function<void(const std::vector<std::string>&)> bloccoIn(char tipo, std::string blocco) {
    return [tipo, blocco](const std::vector<std::string>& r) {
        EXPECT_TRUE(conBlocco(r, tipo, blocco)) << blocco;
    };
}

// A company agent (field 2 "S", a numeric code of its own) whose representative has role code 01.
void societa(Frontespizio& f) {
    f.a(3, "S").a(4, "01234567897" + b(5)).a(132, "01");
}

// Every other fiscal code the supplies write: the legal representative's (record B 311-326) and
// the company's or body's (373-383) of a company agent, and the codes the G and H records carry
// (the other withholding agent's of point 399, the spouse's, that of point 410, the social-security
// body's of the self-employed point 29). A code the Agency would refuse stops the run, naming the
// agent or the payee and the field; a blank field, or one the run does not write, goes through.
// Before, each of the refused ones was sent as stored, or left out without a word.
TEST(ControlliFornituraQt, EveryOtherCodeTheSupplyWritesIsACode) {
    const std::string percettore = "Percettore NRELCU90B02L219Q NERI LUCA, Codice fiscale in ";
    const std::string verdiH = "Percettore VRDLGU70C15F205J VERDI LUIGI, Codice fiscale in ";
    const std::string nonMemorizzata = ": fornitura non memorizzata";
    const Caso casi[] = {
        // The representative of a company agent, and the company or body it acts for.
        {.finestra = "createl",
         .frontespizio =
             [](Frontespizio& f) {
                 societa(f);
                 f.a(116, "RSSMRA80A01H501A");
             },
         .avviso = frontespizio + "Codice fiscale del rappresentante: codice non valido (RSSMRA80A01H501A)"},
        {.finestra = "createl2",
         .frontespizio =
             [](Frontespizio& f) {
                 societa(f);
                 f.a(116, "0" + b(15));
             },
         .avviso = frontespizio + "Codice fiscale del rappresentante: codice non valido (0)"},
        {.finestra = "createl",
         .frontespizio =
             [](Frontespizio& f) {
                 societa(f);
                 f.a(116, "RSSMRA80A01H501U");
             },
         .inoltre = recordB(311, "RSSMRA80A01H501U01")},
        // Without a role code the representative is not sent, whatever its field holds.
        {.finestra = "createl2",
         .frontespizio =
             [](Frontespizio& f) {
                 societa(f);
                 f.a(132, "  ").a(116, "RSSMRA80A01H501A");
             },
         .inoltre = recordB(311, b(16) + "00")},
        {.finestra = "createl",
         .frontespizio =
             [](Frontespizio& f) {
                 societa(f);
                 f.a(134, "01234567890");
             },
         .avviso = frontespizio +
                   "Codice fiscale della societa' o ente rappresentante: codice non valido (01234567890)"},
        {.finestra = "createl2",
         .frontespizio =
             [](Frontespizio& f) {
                 societa(f);
                 f.a(134, "ABC");
             },
         .avviso =
             frontespizio + "Codice fiscale della societa' o ente rappresentante: codice non valido (ABC)"},
        {.finestra = "createl",
         .frontespizio =
             [](Frontespizio& f) {
                 societa(f);
                 f.a(134, "01234567897");
             },
         .inoltre = recordB(373, "01234567897")},
        {.finestra = "createl2",
         .frontespizio =
             [](Frontespizio& f) {
                 societa(f);
                 f.a(134, "0" + b(10));
             },
         .inoltre = recordB(373, "00000000000")},
        // An individual agent sends neither.
        {.finestra = "createl",
         .frontespizio =
             [](Frontespizio& f) { f.a(132, "01").a(116, "RSSMRA80A01H501A").a(134, "01234567890"); },
         .inoltre = recordB(311, b(16) + "00")},
        // Record G: the other agent's code of point 399 (positions 1770-1785 of the employee record).
        {.finestra = "createl",
         .dipendente = [](std::string& r) { metti(r, 1770, "RSSMRA80A01H501A"); },
         .avviso = percettore + "\"DB001399\": codice non valido (RSSMRA80A01H501A)" + nonMemorizzata},
        {.finestra = "createl",
         .dipendente = [](std::string& r) { metti(r, 1770, "012345678971"); },
         .avviso = percettore + "\"DB001399\": codice non valido (012345678971)" + nonMemorizzata},
        {.finestra = "createl",
         .dipendente = [](std::string& r) { metti(r, 1770, "01234567897"); },
         .inoltre = bloccoIn('G', "DB00139901234567897" + b(5))},
        // The spouse's (3026-3041), sent only with its box (3025).
        {.finestra = "createl",
         .dipendente = [](std::string& r) { metti(r, 3025, "XRSSLRA82C41H501"); },
         .avviso = percettore + "\"DB601004\": codice non valido (RSSLRA82C41H501)" + nonMemorizzata},
        {.finestra = "createl",
         .dipendente = [](std::string& r) { metti(r, 3025, "XRSSLRA82C41H501D"); },
         .inoltre = bloccoIn('G', "DB601004RSSLRA82C41H501D")},
        {.finestra = "createl", .dipendente = [](std::string& r) { metti(r, 3025, " RSSLRA82C41H501"); }},
        // Point 410 (5530-5545), stored in small letters: sent in capitals.
        {.finestra = "createl",
         .dipendente = [](std::string& r) { metti(r, 5530, "0" + b(15)); },
         .avviso = percettore + "\"DB001410\": codice non valido (0)" + nonMemorizzata},
        {.finestra = "createl",
         .dipendente = [](std::string& r) { metti(r, 5530, "rsslra82c41h501d"); },
         .inoltre = bloccoIn('G', "DB001410RSSLRA82C41H501D")},
        // Record H: the social-security body's code of point 29 (442-452 of the self-employed
        // record).
        {.finestra = "createl2",
         .autonomo = [](Autonomo& p) { p.a(442, "12345678901"); },
         .avviso = verdiH + "\"AU001029\": codice non valido (12345678901)" + nonMemorizzata},
        {.finestra = "createl2",
         .autonomo = [](Autonomo& p) { p.a(442, "80078750587"); },
         .inoltre = bloccoIn('H', "AU00102980078750587" + b(5))},
        {.finestra = "createl2", .autonomo = [](Autonomo& p) { p.a(442, "00000000000"); }},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.finestra) + ": " + (c.avviso.empty() ? "clean" : c.avviso));
        esegui(c);
    }
}

// The rule the supply checks every code by: a codice fiscale (omocodic too) or an 11-digit
// numeric code in a field of 16, never a placeholder, a blank or small letters.
TEST(ControlliFornituraQt, TheCodesTheSupplyTakes) {
    struct Codice {
        const char* campo;
        bool fornibile;
    };
    const Codice casi[] = {
        {"RSSMRA80A01H501U", true},  {"RSSMRA80A01H50MM", true},  {"RSSMRA80A01H501A", false},
        {"rssmra80a01h501u", false}, {"0               ", false}, {"                ", false},
        {"01234567897     ", true},  {"01234567890     ", false}, {"0123456789      ", false},
        {"RSSMRA80A01H501 ", false}, {"ABC             ", false},
    };
    for (const Codice& c : casi) EXPECT_EQ(telematico::codiceFornibile(c.campo), c.fornibile) << c.campo;
    // The master-data pages' check and the supply's agree on the check character.
    EXPECT_EQ(cinCodiceFiscale("RSSMRA80A01H501"), 'U');
    EXPECT_EQ(cinPartitaIva("0123456789"), 7);
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new testing_support::QtApplication);
    return RUN_ALL_TESTS();
}
