#pragma once
// The record G fixture: one employee record in use, every field blank as stored, values put into
// `campo` and `campo2` as the record stores them, and the G records of its certification written
// to a supply file of their own and read back record by record.

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

#include "ambiente.h"
#include "fornitura_fixture.h"
#include "telematic/cicloDipendenti.h"
#include "telematic/recordG.h"

namespace recordG_fixture {

using testing_support::Ambiente;
using namespace fornitura_fixture;
using namespace telematico;

inline const std::string cartella = "D:\\vrel\\vr770\\2020\\dati";
inline const std::string uscita = cartella + "\\TCU7";
inline const std::string sostituto = "RSSMRA80A01H501U";
inline const std::string dipendente = "BNCLRA85M41F205C";

// One field of the employee record: series (0 campo, 1 campo2), number, text.
struct Valore {
    int serie = 0;
    int numero = 0;
    const char* testo = nullptr;
};

struct RecordGTest : ::testing::Test {
    Ambiente a;
    std::vector<std::string> campi = std::vector<std::string>(51);
    std::vector<std::string> campo = std::vector<std::string>(1001);
    std::vector<std::string> campo2 = std::vector<std::string>(1001);
    std::array<double, 31> totali{};
    Certificazione certificazione{"00007", "N"};

    void SetUp() override {
        a.cartella(cartella);
        campi[3] = sostituto;
        azzera();
    }
    // An employee record in use with every field blank, as stored (each at its width), as the
    // supply reads it.
    void azzera() {
        DipendenteInPosto vuoto;
        vuoto.leggi("$");
        for (std::size_t n = 0; n < campo.size(); ++n) {
            campo[n] = vuoto.campo()[static_cast<int>(n)];
            campo2[n] = vuoto.campo2()[static_cast<int>(n)];
        }
        campo[1] = dipendente;
        totali.fill(0);
    }
    // A value as the record stores it: left-aligned, cut or padded with blanks to the field's width.
    void metti(const Valore& v) {
        if (v.testo == nullptr) return;
        std::string& c = (v.serie == 1 ? campo2 : campo)[static_cast<std::size_t>(v.numero)];
        const std::size_t larghezza = c.size();
        c = v.testo;
        c.resize(larghezza, ' ');
    }
    // The records G of the certification, as written to a supply file of their own (record Z
    // left out).
    std::vector<std::string> scrivi() {
        static_cast<void>(
            a.files.remove(uscita));  // records without a record A, no earlier supply: gone before the next
        FileTelematico f(a.m);
        EXPECT_TRUE(f.crea(uscita));
        scriviRecordG(f, campi, campo, campo2, certificazione, totali);
        EXPECT_EQ(f.concludi(), telematico::FileTelematico::Conclusione::memorizzata);
        auto r = records(a.leggi(uscita));
        EXPECT_FALSE(r.empty());
        if (!r.empty()) r.pop_back();
        return r;
    }
    // The blocks of the one record G written (none when no record was written).
    std::vector<std::string> blocchiScritti() {
        const auto r = scrivi();
        EXPECT_LE(r.size(), 1u);
        return r.empty() ? std::vector<std::string>{} : blocchi(r[0]);
    }
};

// A case of the blocks after point 642: the employee's values, the blocks the record G then holds,
// and the totals they raise (every other slot from 2 on stays 0).
struct Caso {
    const char* nome;
    std::vector<Valore> valori;
    std::vector<std::string> attesi;
    std::map<int, double> slot = {};
};

inline void verificaCasi(RecordGTest& t, const std::vector<Caso>& casi) {
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        t.azzera();
        for (const Valore& v : c.valori) t.metti(v);
        EXPECT_EQ(t.blocchiScritti(), c.attesi);
        for (std::size_t s = 2; s < t.totali.size(); ++s) {
            const auto i = c.slot.find(static_cast<int>(s));
            EXPECT_DOUBLE_EQ(t.totali[s], i == c.slot.end() ? 0 : i->second) << "slot " << s;
        }
    }
}

// A box ticked: "1" right-aligned in the 16 characters of a block's value.
inline const std::string casella = b(15) + "1";

// The head of a record G: "G", the agent, the module, the employee, the progressive number.
inline std::string testaG(const std::string& modulo = "00000001") {
    return Testo(89).a(1, "G").a(2, sostituto).a(18, modulo).a(26, dipendente).a(42, "00007").s;
}

}  // namespace recordG_fixture
