#pragma once
// Fixtures of the self-employed supply tests: CU 7 of tax year 2020 on drive D: (tests/payees),
// its frontispiece as the frontispiece layout places the fields, its archive table, self-employed
// records with values at the positions of the self-employed record, and the records A and B the
// supply file opens with, all placed by hand at their 1-based positions.

#include <string>

#include "../payees/autonomi.h"
#include "ambiente.h"
#include "fornitura_fixture.h"

namespace autonomi_fixture {

using fornitura_fixture::b;
using fornitura_fixture::Frontespizio;
using fornitura_fixture::Record;
using fornitura_fixture::Testo;

inline const std::string fcu = payees_test::fileFCU;
inline const std::string acu = payees_test::fileACU;
inline const std::string uscita = "D:\\vrel\\vr770\\2020\\dati\\CUA721";
inline const std::string report = "D:\\vrel\\VR770\\2020\\dati\\repa7.txt";
inline const std::string agente = "RSSMRA80A01H501U";

// An individual agent with three self-employed certifications, a commitment of type 1 on 15 March
// 2021, certifications dated 28 February 2021.
inline Frontespizio frontespizio() {
    Frontespizio f;
    f.a(2, "0").a(3, "D").a(4, agente);                                        // fields 1, 2, 3
    f.a(21, "ROSSI").a(45, "MARIO");                                           // 5, 6
    f.a(69, "0612345678").a(81, "mario.rossi@studio.it");                      // 7, 8
    f.a(193, "9").a(197, "3");                                                 // 14, 15
    f.a(205, "10").a(207, "CRSGNN70A01F205K").a(223, "1").a(224, "15032021");  // 19 to 22
    f.a(237, "28022021").a(245, "692000");                                     // 26, 27
    f.a(251, "ROMA").a(275, "RM").a(277, "00184").a(282, "VIA NAZIONALE 10");  // 28 to 31
    return f;
}

// Record 2, the archive table: type, then the capacities of DCU, ACU and RCU.
inline std::string tabella(const std::string& tipo = "2", const std::string& capienzaACU = "5   ") {
    return "$" + tipo + "0   " + capienzaACU + "0   ";
}

// A self-employed record in use (800 characters), values at their positions.
struct Autonomo : Testo {
    Autonomo() : Testo(800) { a(1, "$"); }
    Autonomo& a(int posizione, const std::string& t) {
        Testo::a(posizione, t);
        return *this;
    }
};

// A natural person with a birth date, resident in Italy, with amounts of points 4, 8 and 9 and the
// codes of points 1 and 2.
inline Autonomo verdi() {
    Autonomo p;
    p.a(2, "VRDLGU70C15F205J").a(18, "Verdi").a(42, "Luigi").a(66, "M");  // fields 1 to 4
    p.a(67, "15031970").a(75, "MILANO").a(99, "MI");                      // 5 to 7
    p.a(106, "ROMA").a(130, "RM").a(132, "H501");                         // 11 to 13
    p.a(136, "ROMA").a(160, "RM").a(162, "H501");                         // 14 to 16
    p.a(230, "0");                                                        // 20
    p.a(234, "1234.5").a(270, "1234.5").a(282, "246.9");                  // 22, 25, 26
    p.a(576, "A").a(578, "12");                                           // 52, 53
    return p;
}

// A company (payee type 1, VAT number), resident abroad, with amounts of points 4 and 7 and the code
// of point 6; point 35 holds 0.004, which rounds to no amount.
inline Autonomo bianchiSrl() {
    Autonomo p;
    p.a(2, "01234567897").a(18, "BIANCHI SRL");                             // fields 1, 2
    p.a(106, "MILANO").a(130, "MI").a(132, "F205");                         // 11 to 13
    p.a(136, "MILANO").a(160, "MI").a(162, "F205");                         // 14 to 16
    p.a(166, "DE123456789").a(182, "BERLIN").a(206, "UNTER DEN LINDEN 5");  // 17 to 19
    p.a(230, "1").a(231, "094");                                            // 20, 21
    p.a(234, "500").a(258, "100").a(503, "0.004").a(583, "1");              // 22, 24, 45, 55
    return p;
}

// A natural person with a birth date and nothing else to certify.
inline Autonomo neri() {
    Autonomo p;
    p.a(2, "NREPLA80A41H501F").a(18, "NERI").a(42, "PAOLA").a(66, "F").a(67, "01011980");
    p.a(75, "ROMA").a(99, "RM").a(106, "ROMA").a(130, "RM").a(132, "H501");
    return p;
}

// A company without a birth date and without any amount: nothing to certify, and the skip rule
// passes over it.
inline Autonomo saltata() {
    Autonomo p;
    p.a(2, "09876543210").a(18, "GIALLI SPA").a(230, "1");
    return p;
}

// Record A of the frontispiece above.
inline std::string recordA() {
    return Record().a(1, "A").a(16, "CUR21").a(21, "10").a(23, "CRSGNN70A01F205K").testo();
}

// Self-employed record B: the flags at 91 and 92, the number of certifications at 402, two blanks
// at 309 and 310 and "0" at 410 (no quadro CT).
inline std::string recordB(const std::string& flag91 = "00", const std::string& certificazioni = "00000003") {
    return Record()
        .a(1, "B")
        .a(2, agente)
        .a(18, "00000001")
        .a(91, flag91)
        .a(93, "ROSSI")
        .a(117, "MARIO")
        .a(197, "MARIO.ROSSI@STUDIO.IT")
        .a(297, "0612345678")
        .a(327, "00")
        .a(373, "00000000000")
        .a(402, certificazioni)
        .a(410, "0")
        .a(411, "1")
        .a(412, "CRSGNN70A01F205K")
        .a(428, "1")
        .a(429, "15032021")
        .a(437, "1")
        .testo();
}

// Record Z with the counts of B, D and H records (nine digits each), zeros for C and G.
inline std::string recordZ(const std::string& d, const std::string& h) {
    return Record()
        .a(1, "Z")
        .a(16, "000000001")
        .a(25, "000000000")
        .a(34, d)
        .a(43, "000000000")
        .a(52, h)
        .a(61, "000000000")
        .testo();
}

// The head of a record D or H of the agent above: payee, progressive number, protocols (D) and
// the supply type at 84 (D).
inline Record testaD(const std::string& percettore, const std::string& progressivo,
                     const std::string& protocolli = std::string(23, '0'), const std::string& tipo = " ") {
    Record r;
    r.a(1, "D").a(2, agente).a(18, "00000001").a(26, percettore).a(42, progressivo).a(47, protocolli);
    r.a(84, tipo).a(89, "1");
    return r;
}
inline Record testaH(const std::string& percettore, const std::string& progressivo) {
    Record r;
    r.a(1, "H").a(2, agente).a(18, "00000001").a(26, percettore).a(42, progressivo);
    return r;
}

// The agent's blocks of every record D (DA001), blocks 1 to 11.
inline void bloccoSostituto(Record& r) {
    r.blocco(1, "DA001001", agente);
    r.blocco(2, "DA001002", "ROSSI");
    r.blocco(3, "DA001003", "MARIO");
    r.blocco(4, "DA001004", "ROMA");
    r.blocco(5, "DA001005", "RM");
    r.blocco(6, "DA001006", "00184");
    r.blocco(7, "DA001007", "VIA NAZIONALE 10");
    r.blocco(8, "DA001008", "0612345678");
    r.blocco(9, "DA001009", "MARIO.ROSSI@STUD");
    r.blocco(10, "DA001009", "+IO.IT");
    r.blocco(11, "DA001010", "692000");
}

// Records D and H of Luigi Verdi, certification `progressivo`.
inline std::string recordDVerdi(const std::string& progressivo,
                                const std::string& protocolli = std::string(23, '0'),
                                const std::string& tipo = " ") {
    Record r = testaD("VRDLGU70C15F205J", progressivo, protocolli, tipo);
    bloccoSostituto(r);
    r.blocco(12, "DA002001", "VRDLGU70C15F205J");
    r.blocco(13, "DA002002", "VERDI");  // upper-cased by the run
    r.blocco(14, "DA002003", "LUIGI");
    r.blocco(15, "DA002004", "M");
    r.blocco(16, "DA002005", b(8) + "15031970");
    r.blocco(17, "DA002006", "MILANO");
    r.blocco(18, "DA002007", "MI");
    r.blocco(19, "DA002020", "ROMA");
    r.blocco(20, "DA002021", "RM");
    r.blocco(21, "DA002022", "H501");
    r.blocco(22, "DA002024", "ROMA");
    r.blocco(23, "DA002025", "RM");
    r.blocco(24, "DA002026", "H501");
    r.blocco(25, "DA003001", b(8) + "28022021");
    r.blocco(26, "DA003002", b(15) + "1");
    return r.testo();
}
inline std::string recordHVerdi(const std::string& progressivo) {
    Record r = testaH("VRDLGU70C15F205J", progressivo);
    r.blocco(1, "AU001001", "A");
    r.blocco(2, "AU001002", b(12) + "12  ");
    r.blocco(3, "AU001004", b(9) + "1234,50");
    r.blocco(4, "AU001008", b(9) + "1234,50");
    r.blocco(5, "AU001009", b(10) + "246,90");
    return r.testo();
}

}  // namespace autonomi_fixture
