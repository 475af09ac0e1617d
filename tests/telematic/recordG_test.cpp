// Record G of an employee certification: every point of module 1 from its field with its value
// form, the totals it raises, the gate on points 1 and 2, the cap of the days, the gated groups,
// modules 2 and 3, and the continuation records at 75 blocks under one head, byte by byte.

#include "telematic/recordG.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "ambiente.h"
#include "fornitura_fixture.h"
#include "telematic/cicloDipendenti.h"

namespace {

using testing_support::Ambiente;
using namespace fornitura_fixture;
using namespace telematico;

// Exercises the writing of record G from end to end: fields are put into one employee record in
// memory, its certification is written to a supply file, and the records are read back and
// compared as blocks or as whole records. The usual path is azzera, then metti for each field,
// then scrivi or blocchiScritti, then the checks. The order matters, because metti takes each
// field's width from the blank text azzera leaves, and because the totals keep adding up until
// azzera clears them. The tables of cases run in loops over this one fixture, so each turn starts
// with azzera.
const std::string cartella = "D:\\vrel\\vr770\\2020\\dati";
// Each call of scrivi creates its supply at this one path and reads it back from there.
const std::string uscita = cartella + "\\TCU7";
// Goes into campi[3] and is expected in the head of every record G, from position 2.
const std::string sostituto = "RSRLWX43Y41X667P";
// Goes into campo[1] and is expected in the head from position 26.
const std::string dipendente = "BNCLRA85M41F205X";

// One field of the employee record: series (0 campo, 1 campo2), number, text.
struct Valore {
    // metti takes 1 as campo2 and any other number as campo.
    int serie = 0;
    // The index in the series, which must exist there: metti does not check it.
    int numero = 0;
    // Null means that there is no value to put. A default Valore therefore stands for "no opening
    // field" in the tables.
    const char* testo = nullptr;
};

// Holds all that scriviRecordG takes besides the file, and the steps to fill it, write it and read
// it back. GoogleTest makes a new object for each test, so nothing here passes from one test to
// the next; within a test it stays until azzera.
struct RecordGTest : ::testing::Test {
    Ambiente a;
    // Sized so that a field's number is its index; the tests set only element 3.
    std::vector<std::string> campi = std::vector<std::string>(51);
    // 1001 elements let the field numbers up to 1000 serve directly as indexes, with no shift by
    // one.
    std::vector<std::string> campo = std::vector<std::string>(1001);
    std::vector<std::string> campo2 = std::vector<std::string>(1001);
    // Slot 1 counts the employees and the tests check the amounts from slot 2 on. scriviRecordG
    // adds to what is already here.
    std::array<double, 31> totali{};
    // The first text is the progressive number, which testaG expects at position 42 of the head.
    Certificazione certificazione{"00007", "N"};

    void SetUp() override {
        a.cartella(cartella);
        campi[3] = sostituto;
        azzera();
    }
    // An employee record in use with every field blank, as stored (each at its width).
    void azzera() {
        // Besides blanking the values, this gives each field the width that metti will keep, so it
        // has to run before any metti.
        campiDaDipendenteFornitura("$", campo, campo2);
        // Set after the blanking, which would otherwise wipe it out.
        campo[1] = dipendente;
        // Without this, a loop over cases would find the amounts and the employee count of the
        // earlier turns in the slots.
        totali.fill(0);
    }
    // A value as the record stores it: left-aligned, cut or padded with blanks to the field's width.
    void metti(const Valore& v) {
        // Assigning a null pointer to a std::string is undefined, and the tables do pass empty
        // values through here.
        if (v.testo == nullptr) return;
        std::string& c = (v.serie == 1 ? campo2 : campo)[static_cast<std::size_t>(v.numero)];
        // Read before the assignment below changes the length. For campo 27, three characters
        // wide, "5" ends up as "5  ".
        const std::size_t larghezza = c.size();
        c = v.testo;
        // resize cuts a longer text on the right as well as padding a shorter one, so an overlong
        // test value is shortened without any failure.
        c.resize(larghezza, ' ');
    }
    // The records G of the certification, as written to a supply file of their own (record Z
    // left out).
    std::vector<std::string> scrivi() {
        // The file is created, filled and concluded before it is read back. A failed EXPECT does
        // not stop the function, so later messages may only follow from the first one.
        FileTelematico f(a.m);
        EXPECT_TRUE(f.crea(uscita));
        // This call can change the fixture: it raises the totals, and it may rewrite campo 27 when
        // it caps the days. Tests that look at either must do so after the write.
        scriviRecordG(f, campi, campo, campo2, certificazione, totali);
        // The closing record, which the lines below take off, is in the file only once the supply
        // is concluded.
        EXPECT_TRUE(f.concludi());
        auto r = records(a.leggi(uscita));
        EXPECT_FALSE(r.empty());
        // The check above does not stop the function, and pop_back on an empty vector is
        // undefined, hence the second test.
        if (!r.empty()) r.pop_back();
        return r;
    }
    // The blocks of the one record G written (none when no record was written).
    std::vector<std::string> blocchiScritti() {
        // Meant for cases that fit in one record. With more, the check fails and only the blocks
        // of the first record come back, so tests of modules 2 and 3 or of continuations use
        // scrivi.
        const auto r = scrivi();
        EXPECT_LE(r.size(), 1u);
        // An empty list can stand for no record at all, which is how the cases say "nothing is
        // written".
        return r.empty() ? std::vector<std::string>{} : blocchi(r[0]);
    }
};

// The head of a record G: "G", the agent, the module, the employee, the progressive number.
std::string testaG(const std::string& modulo = "00000001") {
    // Positions count from 1: the agent takes 2 to 17, the module 18 to 25, the employee 26 to 41.
    // The head is 89 characters long, so the first block starts at position 90, which is offset 89
    // in a std::string.
    return Testo(89).a(1, "G").a(2, sostituto).a(18, modulo).a(26, dipendente).a(42, "00007").s;
}

// Sets one field at a time, plus the field that opens its group where one is needed, so that a
// wrong code, form or total points to a single row.
TEST_F(RecordGTest, EveryPointOfModule1FromItsFieldWithItsFormAndTotal) {
    // One field with its text and what it must produce.
    struct Caso {
        int serie;
        int numero;
        const char* valore;
        // Left empty as {} for points that need no other field; metti then does nothing. Points
        // 479 and 480 need campo 142, 537 to 566 need campo 268, and 572, 573 and 576 need campo
        // 211.
        Valore prima;  // the field that opens the point's group
        // Complete blocks in file order. When an opening field is set, its own block comes first
        // and that of the point under test last.
        std::vector<std::string> attesi;
        // Empty when the field raises no total. One amount may raise two: campo 38 goes to slots 7
        // and 22.
        std::vector<int> slot;  // the totals raised by the amount
    };
    // The shape of the expected value shows the form of the point. An amount "1234.5" becomes 9
    // blanks and "1234,50"; days "5" become "005"; a region code "7" becomes "07"; a ticked box
    // becomes a "1" at the right edge; letter codes and fiscal codes start at the left. campo 121
    // serves two points, its first character giving 54 and its second 55, so "02" writes only the
    // latter.
    const Caso casi[] = {
        // Incomes, withholdings and tax assistance (points 1 to 344).
        {0, 22, "1234.5", {}, {"DB001001" + b(9) + "1234,50"}, {2}},
        {0, 23, "1234.5", {}, {"DB001002" + b(9) + "1234,50"}, {2}},
        {0, 24, "1234.5", {}, {"DB001003" + b(9) + "1234,50"}, {2}},
        {0, 25, "1234.5", {}, {"DB001004" + b(9) + "1234,50"}, {2}},
        {0, 26, "1234.5", {}, {"DB001005" + b(9) + "1234,50"}, {}},
        {0, 27, "5", {}, {"DB001006" + b(13) + "005"}, {}},
        {0, 29, "01022020", {}, {"DB001008" + b(8) + "01022020"}, {}},
        {0, 30, "01022020", {}, {"DB001009" + b(8) + "01022020"}, {}},
        {0, 31, "X", {}, {"DB001010" + b(15) + "1"}, {}},
        {0, 32, "3", {}, {"DB001011" + b(15) + "3"}, {}},
        {1, 119, "5", {}, {"DB001013" + b(13) + "005"}, {}},
        {1, 120, "5", {}, {"DB001014" + b(13) + "005"}, {}},
        {0, 33, "1234.5", {}, {"DB001021" + b(9) + "1234,50"}, {3}},
        {0, 34, "1234.5", {}, {"DB001022" + b(9) + "1234,50"}, {4}},
        {0, 35, "1234.5", {}, {"DB001023" + b(9) + "1234,50"}, {5}},
        {0, 36, "1234.5", {}, {"DB001024" + b(9) + "1234,50"}, {}},
        {0, 37, "1234.5", {}, {"DB001025" + b(9) + "1234,50"}, {6}},
        {0, 38, "1234.5", {}, {"DB001026" + b(9) + "1234,50"}, {7, 22}},
        {0, 39, "1234.5", {}, {"DB001027" + b(9) + "1234,50"}, {7}},
        {0, 40, "1234.5", {}, {"DB001028" + b(9) + "1234,50"}, {}},
        {0, 41, "1234.5", {}, {"DB001029" + b(9) + "1234,50"}, {8}},
        {0, 53, "A", {}, {"DB001051A" + b(15)}, {}},
        {0, 54, "X", {}, {"DB001052" + b(15) + "1"}, {}},
        {0, 121, "1", {}, {"DB001054" + b(15) + "1"}, {}},
        {0, 121, "02", {}, {"DB001055" + b(15) + "2"}, {}},
        {0, 55, "1234.5", {}, {"DB001061" + b(9) + "1234,50"}, {9}},
        {0, 56, "1234.5", {}, {"DB001062" + b(9) + "1234,50"}, {10}},
        {0, 57, "1234.5", {}, {"DB001063" + b(9) + "1234,50"}, {}},
        {0, 58, "1234.5", {}, {"DB001064" + b(9) + "1234,50"}, {}},
        {0, 59, "1234.5", {}, {"DB001071" + b(9) + "1234,50"}, {9}},
        {0, 60, "1234.5", {}, {"DB001072" + b(9) + "1234,50"}, {10}},
        {0, 61, "1234.5", {}, {"DB001073" + b(9) + "1234,50"}, {}},
        {0, 62, "1234.5", {}, {"DB001074" + b(9) + "1234,50"}, {}},
        {0, 63, "7", {}, {"DB001075" + b(14) + "07"}, {}},
        {0, 64, "1234.5", {}, {"DB001081" + b(9) + "1234,50"}, {9}},
        {0, 65, "1234.5", {}, {"DB001082" + b(9) + "1234,50"}, {10}},
        {0, 66, "1234.5", {}, {"DB001083" + b(9) + "1234,50"}, {}},
        {0, 67, "1234.5", {}, {"DB001084" + b(9) + "1234,50"}, {}},
        {0, 68, "AB", {}, {"DB001085AB" + b(14)}, {}},
        {0, 69, "1234.5", {}, {"DB001091" + b(9) + "1234,50"}, {9}},
        {0, 70, "1234.5", {}, {"DB001092" + b(9) + "1234,50"}, {10}},
        {0, 71, "1234.5", {}, {"DB001093" + b(9) + "1234,50"}, {}},
        {0, 72, "1234.5", {}, {"DB001094" + b(9) + "1234,50"}, {}},
        {0, 75, "1234.5", {}, {"DB001106" + b(9) + "1234,50"}, {9}},
        {0, 76, "1234.5", {}, {"DB001107" + b(9) + "1234,50"}, {}},
        {0, 77, "1234.5", {}, {"DB001111" + b(9) + "1234,50"}, {9}},
        {0, 78, "1234.5", {}, {"DB001112" + b(9) + "1234,50"}, {}},
        {0, 79, "1234.5", {}, {"DB001121" + b(9) + "1234,50"}, {9}},
        {0, 80, "1234.5", {}, {"DB001122" + b(9) + "1234,50"}, {9}},
        {0, 81, "X", {}, {"DB001123" + b(15) + "1"}, {}},
        {0, 82, "1234.5", {}, {"DB001124" + b(9) + "1234,50"}, {9}},
        {0, 83, "AB", {}, {"DB001125AB" + b(14)}, {}},
        {0, 84, "1234.5", {}, {"DB001126" + b(9) + "1234,50"}, {9}},
        {0, 85, "1234.5", {}, {"DB001127" + b(9) + "1234,50"}, {9}},
        {0, 86, "X", {}, {"DB001128" + b(15) + "1"}, {}},
        {0, 90, "1234.5", {}, {"DB001141" + b(9) + "1234,50"}, {}},
        {0, 91, "1234.5", {}, {"DB001142" + b(9) + "1234,50"}, {}},
        {0, 92, "1234.5", {}, {"DB001143" + b(9) + "1234,50"}, {}},
        {0, 93, "1234.5", {}, {"DB001151" + b(9) + "1234,50"}, {}},
        {0, 94, "1234.5", {}, {"DB001152" + b(9) + "1234,50"}, {}},
        {0, 95, "1234.5", {}, {"DB001153" + b(9) + "1234,50"}, {}},
        {0, 103, "1234.5", {}, {"DB001261" + b(9) + "1234,50"}, {9}},
        {0, 104, "1234.5", {}, {"DB001262" + b(9) + "1234,50"}, {10}},
        {0, 105, "1234.5", {}, {"DB001263" + b(9) + "1234,50"}, {}},
        {0, 106, "1234.5", {}, {"DB001264" + b(9) + "1234,50"}, {}},
        {0, 107, "1234.5", {}, {"DB001271" + b(9) + "1234,50"}, {9}},
        {0, 108, "1234.5", {}, {"DB001272" + b(9) + "1234,50"}, {10}},
        {0, 109, "1234.5", {}, {"DB001273" + b(9) + "1234,50"}, {}},
        {0, 110, "1234.5", {}, {"DB001274" + b(9) + "1234,50"}, {}},
        {0, 111, "7", {}, {"DB001275" + b(14) + "07"}, {}},
        {0, 112, "1234.5", {}, {"DB001281" + b(9) + "1234,50"}, {9}},
        {0, 113, "1234.5", {}, {"DB001282" + b(9) + "1234,50"}, {10}},
        {0, 114, "1234.5", {}, {"DB001283" + b(9) + "1234,50"}, {}},
        {0, 115, "1234.5", {}, {"DB001284" + b(9) + "1234,50"}, {}},
        {0, 116, "AB", {}, {"DB001285AB" + b(14)}, {}},
        {0, 117, "1234.5", {}, {"DB001291" + b(9) + "1234,50"}, {9}},
        {0, 118, "1234.5", {}, {"DB001292" + b(9) + "1234,50"}, {10}},
        {0, 119, "1234.5", {}, {"DB001293" + b(9) + "1234,50"}, {}},
        {0, 120, "1234.5", {}, {"DB001294" + b(9) + "1234,50"}, {}},
        {0, 123, "1234.5", {}, {"DB001306" + b(9) + "1234,50"}, {9}},
        {0, 124, "1234.5", {}, {"DB001307" + b(9) + "1234,50"}, {}},
        {0, 125, "1234.5", {}, {"DB001311" + b(9) + "1234,50"}, {9}},
        {0, 126, "1234.5", {}, {"DB001312" + b(9) + "1234,50"}, {}},
        {0, 127, "1234.5", {}, {"DB001321" + b(9) + "1234,50"}, {9}},
        {0, 128, "1234.5", {}, {"DB001322" + b(9) + "1234,50"}, {9}},
        {0, 129, "X", {}, {"DB001323" + b(15) + "1"}, {}},
        {0, 130, "1234.5", {}, {"DB001324" + b(9) + "1234,50"}, {9}},
        {0, 131, "AB", {}, {"DB001325AB" + b(14)}, {}},
        {0, 132, "1234.5", {}, {"DB001326" + b(9) + "1234,50"}, {9}},
        {0, 133, "1234.5", {}, {"DB001327" + b(9) + "1234,50"}, {9}},
        {0, 134, "X", {}, {"DB001328" + b(15) + "1"}, {}},
        {0, 138, "001", {}, {"DB001341" + b(15) + "1"}, {}},
        {0, 139, "1234.5", {}, {"DB001342" + b(9) + "1234,50"}, {}},
        {0, 140, "001", {}, {"DB001343" + b(15) + "1"}, {}},
        {0, 141, "1234.5", {}, {"DB001344" + b(9) + "1234,50"}, {}},
        // Tax, deductions, bonuses, supplementary pension and charges (points 361 to 642).
        {0, 150, "1234.5", {}, {"DB001361" + b(9) + "1234,50"}, {}},
        {0, 151, "1234.5", {}, {"DB001362" + b(9) + "1234,50"}, {}},
        {0, 152, "1234.5", {}, {"DB001363" + b(9) + "1234,50"}, {}},
        {0, 153, "1234.5", {}, {"DB001364" + b(9) + "1234,50"}, {}},
        {0, 154, "1234.5", {}, {"DB001365" + b(9) + "1234,50"}, {}},
        {0, 155, "1234.5", {}, {"DB001366" + b(9) + "1234,50"}, {}},
        {0, 156, "1234.5", {}, {"DB001367" + b(9) + "1234,50"}, {}},
        {0, 179, "1234.5", {}, {"DB001368" + b(9) + "1234,50"}, {}},
        {0, 157, "1234.5", {}, {"DB001369" + b(9) + "1234,50"}, {}},
        {0, 158, "1234.5", {}, {"DB001370" + b(9) + "1234,50"}, {}},
        {0, 159, "1234.5", {}, {"DB001371" + b(9) + "1234,50"}, {}},
        {0, 160, "1234.5", {}, {"DB001372" + b(9) + "1234,50"}, {}},
        {0, 161, "1234.5", {}, {"DB001373" + b(9) + "1234,50"}, {}},
        {0, 162, "1234.5", {}, {"DB001374" + b(9) + "1234,50"}, {11}},
        {0, 122, "1234.5", {}, {"DB001375" + b(9) + "1234,50"}, {}},
        {0, 163, "1234.5", {}, {"DB001376" + b(9) + "1234,50"}, {}},
        {0, 164, "5", {}, {"DB001377" + b(13) + "005"}, {}},
        {0, 165, "2019", {}, {"DB001378" + b(12) + "2019"}, {}},
        {0, 166, "1234.5", {}, {"DB001379" + b(9) + "1234,50"}, {}},
        {0, 167, "1234.5", {}, {"DB001380" + b(9) + "1234,50"}, {}},
        {0, 168, "2", {}, {"DB001391" + b(15) + "2"}, {}},
        {0, 169, "1234.5", {}, {"DB001392" + b(9) + "1234,50"}, {12}},
        {0, 170, "1234.5", {}, {"DB001393" + b(9) + "1234,50"}, {}},
        {0, 171, "1234.5", {}, {"DB001394" + b(9) + "1234,50"}, {}},
        {0, 172, "2", {}, {"DB001395" + b(15) + "2"}, {}},
        {0, 173, "1234.5", {}, {"DB001396" + b(9) + "1234,50"}, {}},
        {0, 174, "1234.5", {}, {"DB001397" + b(9) + "1234,50"}, {}},
        {0, 175, "RSRLWX43Y41X667P", {}, {"DB001399RSRLWX43Y41X667P"}, {}},
        {1, 121, "2", {}, {"DB001400" + b(15) + "2"}, {}},
        {1, 122, "1234.5", {}, {"DB001401" + b(9) + "1234,50"}, {12}},
        {1, 123, "1234.5", {}, {"DB001402" + b(9) + "1234,50"}, {}},
        {1, 124, "1234.5", {}, {"DB001403" + b(9) + "1234,50"}, {}},
        {1, 125, "1234.5", {}, {"DB001404" + b(9) + "1234,50"}, {}},
        {1, 126, "2", {}, {"DB001405" + b(15) + "2"}, {}},
        {1, 127, "1234.5", {}, {"DB001406" + b(9) + "1234,50"}, {}},
        {1, 128, "1234.5", {}, {"DB001407" + b(9) + "1234,50"}, {}},
        {1, 129, "1234.5", {}, {"DB001408" + b(9) + "1234,50"}, {}},
        {1, 130, "1234.5", {}, {"DB001409" + b(9) + "1234,50"}, {}},
        {1, 131, "RSRLWX43Y41X667P", {}, {"DB001410RSRLWX43Y41X667P"}, {}},
        {0, 176, "1", {}, {"DB001411" + b(15) + "1"}, {}},
        {0, 177, "1234.5", {}, {"DB001412" + b(9) + "1234,50"}, {}},
        {0, 178, "1234.5", {}, {"DB001413" + b(9) + "1234,50"}, {}},
        {0, 180, "01012010", {}, {"DB001415" + b(8) + "01012010"}, {}},
        {0, 190, "RSRLWX43Y41X667P", {}, {"DB001425RSRLWX43Y41X667P"}, {}},
        {0, 193, "1234.5", {}, {"DB001431" + b(9) + "1234,50"}, {}},
        {0, 194, "12", {}, {"DB001432" + b(14) + "12"}, {}},
        {0, 195, "1234.5", {}, {"DB001433" + b(9) + "1234,50"}, {}},
        {0, 200, "1234.5", {}, {"DB001438" + b(9) + "1234,50"}, {}},
        {0, 201, "1234.5", {}, {"DB001439" + b(9) + "1234,50"}, {}},
        {0, 202, "1234.5", {}, {"DB001440" + b(9) + "1234,50"}, {}},
        {0, 203, "1234.5", {}, {"DB001441" + b(9) + "1234,50"}, {}},
        {0, 204, "1234.5", {}, {"DB001442" + b(9) + "1234,50"}, {}},
        {0, 205, "RSRLWX43Y41X667P", {}, {"DB001443RSRLWX43Y41X667P"}, {}},
        {0, 206, "X", {}, {"DB001444" + b(15) + "1"}, {}},
        {0, 207, "1234.5", {}, {"DB001451" + b(9) + "1234,50"}, {}},
        {0, 209, "1234.5", {}, {"DB001453" + b(9) + "1234,50"}, {}},
        {0, 210, "1234.5", {}, {"DB001454" + b(9) + "1234,50"}, {}},
        {0, 216, "45", {}, {"DB001458" + b(13) + "045"}, {}},
        {0, 226, "1234.5", {}, {"DB001469" + b(9) + "1234,50"}, {}},
        {0, 227, "1234.5", {}, {"DB001470" + b(9) + "1234,50"}, {}},
        {0, 228, "1234.5", {}, {"DB001471" + b(9) + "1234,50"}, {}},
        {0, 229, "X", {}, {"DB001472" + b(15) + "1"}, {}},
        {0, 230, "A", {}, {"DB001473A" + b(15)}, {}},
        {0, 231, "1234.5", {}, {"DB001474" + b(9) + "1234,50"}, {}},
        {0, 143, "1234.5", {}, {"DB001476" + b(9) + "1234,50"}, {}},
        {0, 142, "x", {}, {"DB001478" + b(15) + "1"}, {}},
        {0, 145, "1234.5", {0, 142, "X"}, {"DB001478" + b(15) + "1", "DB001479" + b(9) + "1234,50"}, {}},
        {0, 147, "1234.5", {0, 142, "X"}, {"DB001478" + b(15) + "1", "DB001480" + b(9) + "1234,50"}, {}},
        {0, 232, "1234.5", {}, {"DB001481" + b(9) + "1234,50"}, {}},
        {0, 233, "1234.5", {}, {"DB001482" + b(9) + "1234,50"}, {}},
        {0, 234, "1234.5", {}, {"DB001483" + b(9) + "1234,50"}, {}},
        {0, 235, "A", {}, {"DB001484" + b(15) + "A"}, {}},
        {0, 236, "1234.5", {}, {"DB001485" + b(9) + "1234,50"}, {}},
        {0, 237, "B", {}, {"DB001486B" + b(15)}, {}},
        {0, 238, "1234.5", {}, {"DB001487" + b(9) + "1234,50"}, {}},
        {0, 240, "7", {}, {"DB001A89" + b(14) + " 7"}, {}},
        {0, 241, "7", {}, {"DB001B89" + b(14) + "07"}, {}},
        {0, 242, "7", {}, {"DB001490" + b(15) + "7"}, {}},
        {0, 243, "1234.5", {}, {"DB001491" + b(9) + "1234,50"}, {}},
        {0, 244, "RSRLWX43Y41X667P", {}, {"DB001495RSRLWX43Y41X667P"}, {}},
        {0, 245, "1234.5", {}, {"DB001496" + b(9) + "1234,50"}, {}},
        {0, 246, "1234.5", {}, {"DB001497" + b(9) + "1234,50"}, {}},
        {0, 247, "1234.5", {}, {"DB001498" + b(9) + "1234,50"}, {}},
        {0, 248, "1234.5", {}, {"DB001499" + b(9) + "1234,50"}, {}},
        {0, 249, "1234.5", {}, {"DB001500" + b(9) + "1234,50"}, {}},
        {0, 250, "1234.5", {}, {"DB001501" + b(9) + "1234,50"}, {}},
        // Points 511 to 514: the four amounts after those of points 496 to 501.
        {0, 251, "1234.5", {}, {"DB001511" + b(9) + "1234,50"}, {13}},
        {0, 252, "1234.5", {}, {"DB001512" + b(9) + "1234,50"}, {13}},
        {0, 253, "1234.5", {}, {"DB001513" + b(9) + "1234,50"}, {}},
        {0, 254, "1234.5", {}, {"DB001514" + b(9) + "1234,50"}, {}},
        {0, 255, "7", {}, {"DB001519" + b(15) + "7"}, {}},
        {0, 256, "1234.5", {}, {"DB001520" + b(9) + "1234,50"}, {}},
        {0, 257, "1234.5", {}, {"DB001521" + b(9) + "1234,50"}, {}},
        {0, 258, "1234.5", {}, {"DB001522" + b(9) + "1234,50"}, {}},
        {0, 259, "1234.5", {}, {"DB001523" + b(9) + "1234,50"}, {}},
        {0, 260, "1234.5", {}, {"DB001524" + b(9) + "1234,50"}, {}},
        {0, 261, "7", {}, {"DB001525" + b(15) + "7"}, {}},
        {0, 262, "RSRLWX43Y41X667P", {}, {"DB001526RSRLWX43Y41X667P"}, {}},
        {0, 263, "1234.5", {}, {"DB001531" + b(9) + "1234,50"}, {14}},
        {0, 264, "1234.5", {}, {"DB001532" + b(9) + "1234,50"}, {14}},
        {0, 265, "1234.5", {}, {"DB001533" + b(9) + "1234,50"}, {14}},
        {0, 266, "1234.5", {}, {"DB001534" + b(9) + "1234,50"}, {14}},
        {0, 267, "1234.5", {}, {"DB001535" + b(9) + "1234,50"}, {14}},
        {0, 268, "RSRLWX43Y41X667P", {}, {"DB001536RSRLWX43Y41X667P"}, {}},
        {0,
         269,
         "7",
         {0, 268, "RSRLWX43Y41X667P"},
         {"DB001536RSRLWX43Y41X667P", "DB001537" + b(15) + "7"},
         {}},
        {0,
         270,
         "1234.5",
         {0, 268, "RSRLWX43Y41X667P"},
         {"DB001536RSRLWX43Y41X667P", "DB001538" + b(9) + "1234,50"},
         {}},
        {0,
         271,
         "1234.5",
         {0, 268, "RSRLWX43Y41X667P"},
         {"DB001536RSRLWX43Y41X667P", "DB001539" + b(9) + "1234,50"},
         {}},
        {0,
         272,
         "1234.5",
         {0, 268, "RSRLWX43Y41X667P"},
         {"DB001536RSRLWX43Y41X667P", "DB001540" + b(9) + "1234,50"},
         {}},
        {0,
         273,
         "1234.5",
         {0, 268, "RSRLWX43Y41X667P"},
         {"DB001536RSRLWX43Y41X667P", "DB001541" + b(9) + "1234,50"},
         {}},
        {0,
         274,
         "1234.5",
         {0, 268, "RSRLWX43Y41X667P"},
         {"DB001536RSRLWX43Y41X667P", "DB001542" + b(9) + "1234,50"},
         {}},
        {0,
         275,
         "1234.5",
         {0, 268, "RSRLWX43Y41X667P"},
         {"DB001536RSRLWX43Y41X667P", "DB001543" + b(9) + "1234,50"},
         {}},
        {0,
         276,
         "1234.5",
         {0, 268, "RSRLWX43Y41X667P"},
         {"DB001536RSRLWX43Y41X667P", "DB001544" + b(9) + "1234,50"},
         {}},
        {0,
         277,
         "1234.5",
         {0, 268, "RSRLWX43Y41X667P"},
         {"DB001536RSRLWX43Y41X667P", "DB001545" + b(9) + "1234,50"},
         {}},
        {0,
         278,
         "1234.5",
         {0, 268, "RSRLWX43Y41X667P"},
         {"DB001536RSRLWX43Y41X667P", "DB001546" + b(9) + "1234,50"},
         {}},
        {0,
         279,
         "1234.5",
         {0, 268, "RSRLWX43Y41X667P"},
         {"DB001536RSRLWX43Y41X667P", "DB001547" + b(9) + "1234,50"},
         {}},
        {0,
         280,
         "1234.5",
         {0, 268, "RSRLWX43Y41X667P"},
         {"DB001536RSRLWX43Y41X667P", "DB001548" + b(9) + "1234,50"},
         {}},
        {0,
         281,
         "1234.5",
         {0, 268, "RSRLWX43Y41X667P"},
         {"DB001536RSRLWX43Y41X667P", "DB001549" + b(9) + "1234,50"},
         {}},
        {0,
         282,
         "1234.5",
         {0, 268, "RSRLWX43Y41X667P"},
         {"DB001536RSRLWX43Y41X667P", "DB001550" + b(9) + "1234,50"},
         {}},
        {0,
         283,
         "7",
         {0, 268, "RSRLWX43Y41X667P"},
         {"DB001536RSRLWX43Y41X667P", "DB001551" + b(15) + "7"},
         {}},
        {0,
         284,
         "1234.5",
         {0, 268, "RSRLWX43Y41X667P"},
         {"DB001536RSRLWX43Y41X667P", "DB001552" + b(9) + "1234,50"},
         {}},
        {0,
         285,
         "7",
         {0, 268, "RSRLWX43Y41X667P"},
         {"DB001536RSRLWX43Y41X667P", "DB001553" + b(15) + "7"},
         {}},
        {0,
         286,
         "1234.5",
         {0, 268, "RSRLWX43Y41X667P"},
         {"DB001536RSRLWX43Y41X667P", "DB001554" + b(9) + "1234,50"},
         {}},
        {0,
         287,
         "1234.5",
         {0, 268, "RSRLWX43Y41X667P"},
         {"DB001536RSRLWX43Y41X667P", "DB001561" + b(9) + "1234,50"},
         {}},
        {0,
         288,
         "1234.5",
         {0, 268, "RSRLWX43Y41X667P"},
         {"DB001536RSRLWX43Y41X667P", "DB001562" + b(9) + "1234,50"},
         {}},
        {0,
         289,
         "1234.5",
         {0, 268, "RSRLWX43Y41X667P"},
         {"DB001536RSRLWX43Y41X667P", "DB001563" + b(9) + "1234,50"},
         {}},
        {0,
         290,
         "1234.5",
         {0, 268, "RSRLWX43Y41X667P"},
         {"DB001536RSRLWX43Y41X667P", "DB001564" + b(9) + "1234,50"},
         {}},
        {0,
         291,
         "1234.5",
         {0, 268, "RSRLWX43Y41X667P"},
         {"DB001536RSRLWX43Y41X667P", "DB001565" + b(9) + "1234,50"},
         {}},
        {0,
         292,
         "1234.5",
         {0, 268, "RSRLWX43Y41X667P"},
         {"DB001536RSRLWX43Y41X667P", "DB001566" + b(9) + "1234,50"},
         {}},
        {0, 211, "1", {}, {"DB001571" + b(15) + "1"}, {}},
        {0, 212, "1234.5", {0, 211, "1"}, {"DB001571" + b(15) + "1", "DB001572" + b(9) + "1234,50"}, {}},
        {0, 213, "1234.5", {0, 211, "1"}, {"DB001571" + b(15) + "1", "DB001573" + b(9) + "1234,50"}, {}},
        {0, 214, "1234.5", {0, 211, "1"}, {"DB001571" + b(15) + "1", "DB001576" + b(9) + "1234,50"}, {}},
        {0, 293, "RSRLWX43Y41X667P", {}, {"DB001641RSRLWX43Y41X667P"}, {}},
        {0, 294, "X", {}, {"DB001642" + b(15) + "1"}, {}},
    };
    for (const Caso& c : casi) {
        // The last expected block belongs to the point under test, so its 8-character code names
        // the failing row even when an opening block precedes it.
        SCOPED_TRACE(c.attesi.back().substr(0, 8));
        azzera();
        // The opening field and the tested field are different, so neither overwrites the other.
        metti(c.prima);
        metti({c.serie, c.numero, c.valore});
        EXPECT_EQ(blocchiScritti(), c.attesi);
        // Goes over all the amount slots rather than the listed ones alone, so that an amount
        // added to a wrong total is caught as well.
        for (std::size_t s = 2; s < totali.size(); ++s) {
            // Each listed slot must receive the whole amount: for campo 38 both 7 and 22 hold
            // 1234.5, not a share of it. Rows with codes, dates or boxes list no slot and expect 0
            // throughout.
            const bool raised = std::find(c.slot.begin(), c.slot.end(), static_cast<int>(s)) != c.slot.end();
            EXPECT_DOUBLE_EQ(totali[s], raised ? 1234.5 : 0) << "slot " << s;
        }
        // Holds because azzera cleared the count before the single write of this turn.
        EXPECT_EQ(totali[1], 1) << "one employee";
    }
}

// Compares the complete text of a record, so the head, the filling after the blocks and the line
// end count too, not only the blocks.
TEST_F(RecordGTest, TheRecordIsTheHeadAndTheBlocks) {
    metti({0, 22, "25000"});
    metti({0, 27, "365"});
    const auto r = scrivi();
    // An ASSERT, since r[0] below needs the record to exist.
    ASSERT_EQ(r.size(), 1u);
    Record g;
    g.a(1, testaG());
    // Blocks are numbered by their place in the record, not by their point: points 1 and 6 stand
    // side by side as blocks 1 and 2, with no gap for the empty points between them.
    g.blocco(1, "DB001001", b(8) + "25000,00");
    g.blocco(2, "DB001006", b(13) + "365");
    // r[0] comes from the file and g from the test's own helpers, so both sides are built
    // independently.
    EXPECT_EQ(r[0], g.testo());
}

// The count goes up once per certification handled, whether or not a record comes out. A change
// that returns early for an empty employee must keep that increment.
TEST_F(RecordGTest, AnEmployeeWithoutFiscalDataWritesNoRecordGButIsCounted) {
    // The write happens inside this check, so it must stay ahead of the one on the count.
    EXPECT_TRUE(scrivi().empty());
    EXPECT_EQ(totali[1], 1);
}

// The text of campo 22 followed by that of campo 23 read as one number, and campo 10 exactly "2":
// module 1 starts at point 481.
TEST_F(RecordGTest, TheGateOnPoints1And2) {
    // The texts of campo 22, 23 and 10, and the blocks expected apart from that of the days, which
    // the loop adds.
    struct Caso {
        const char* punto1;
        const char* punto2;
        const char* esclusione;
        std::vector<std::string> attesi;
    };
    // The block of point 21, which stands before point 481 and is lost when the gate is closed.
    const std::string irpef = "DB001021" + b(11) + "10,00";
    const std::string lorda = "DB001361" + b(11) + "30,00";
    // The ticked box of point 478, the last of the checked points before 481.
    const std::string casella = "DB001478" + b(15) + "1";
    // The one block that appears on both sides of the gate.
    const std::string p481 = "DB001481" + b(11) + "20,00";
    // The first three rows close the gate. The next two have the same empty points but "1" or a
    // blank in campo 10, and everything is written. In the last two campo 10 is "2" again, but an
    // amount in either point is enough to keep the gate open.
    const Caso casi[] = {
        {"", "", "2", {p481}},
        {"0", "0.00", "2", {p481}},
        {"0.", ".5", "2", {p481}},  // joined, "0..5" reads 0
        {"", "", "1", {irpef, lorda, casella, p481}},
        {"", "", " ", {irpef, lorda, casella, p481}},
        {"100", "", "2", {"DB001001" + b(10) + "100,00", irpef, lorda, casella, p481}},
        {"",
         "0.5",
         "2",
         {"DB001002"
          "0000000000000,50",
          irpef, lorda, casella, p481}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.punto1) + "|" + c.punto2 + "|" + c.esclusione);
        azzera();
        metti({0, 22, c.punto1});
        metti({0, 23, c.punto2});
        metti({0, 10, c.esclusione});
        // From here on the fields are the same for each case, so a difference in the blocks comes
        // from campo 22, 23 and 10 alone.
        metti({0, 33, "10"});
        metti({0, 150, "30"});
        metti({0, 142, "X"});
        metti({0, 232, "20"});
        // Above 365 on purpose: when the gate is open the days must also come out capped.
        metti({0, 27, "400"});
        // A closed case lists only the block of point 481, and that length is what tells it from
        // the others. A new open case therefore needs more than one block in its row.
        const bool chiuso = c.attesi.size() == 1;
        std::vector<std::string> attesi = c.attesi;
        // Point 6 belongs between points 1 and 2 and point 21, that is, before the last four
        // blocks. With four expected blocks it goes to the very front, with five right after the
        // amount of point 1 or 2. Open rows must end with those same four blocks, or the place is
        // wrong.
        if (!chiuso) attesi.insert(attesi.begin() + (attesi.size() - 4), "DB001006" + b(13) + "365");
        EXPECT_EQ(blocchiScritti(), attesi);
        // campo 33 holds 10 and feeds slot 3; with the gate closed the amount is still in the
        // field but must not reach the total.
        EXPECT_DOUBLE_EQ(totali[3], chiuso ? 0 : 10) << "a point passed over is not totalled";
    }
}

// The cap is written back into campo 27, unlike a limit applied only to the output, so code that
// reads the field after the write sees 365.
TEST_F(RecordGTest, TheDaysAreCappedAt365InTheFieldItself) {
    struct Caso {
        // The days, put into campo 27, which is three characters wide.
        const char* giorni;
        // The text of campo 32, the field of point 11, whose block depends on the days.
        const char* periodi;
        std::vector<std::string> attesi;
        // The stored text of campo 27 after the write, with its blanks.
        const char* dopo;
    };
    // Point 11 is written only while the days are below 365: 400 and 365 drop it, 364 keeps it,
    // and so do blank days or "000", which write no block of their own. Only a value above the cap
    // alters the field: " 5 " is written as "005" but stays " 5 " in the record. A letter in campo
    // 32 gives no block.
    const Caso casi[] = {
        {"400", "3", {"DB001006" + b(13) + "365"}, "365"},
        {"365", "3", {"DB001006" + b(13) + "365"}, "365"},
        {"364", "3", {"DB001006" + b(13) + "364", "DB001011" + b(15) + "3"}, "364"},
        {"5", "", {"DB001006" + b(13) + "005"}, "5  "},
        {" 5 ", "", {"DB001006" + b(13) + "005"}, " 5 "},
        {"", "3", {"DB001011" + b(15) + "3"}, "   "},
        {"000", "3", {"DB001011" + b(15) + "3"}, "000"},
        {"", "A", {}, "   "},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.giorni) + "|" + c.periodi);
        azzera();
        metti({0, 27, c.giorni});
        metti({0, 32, c.periodi});
        EXPECT_EQ(blocchiScritti(), c.attesi);
        // Must follow the write, since it is the write that changes the field.
        EXPECT_EQ(campo[27], c.dopo);
    }
}

// The edge values of the forms, one employee each: the fields set and the blocks written.
TEST_F(RecordGTest, TheFormsAtTheirEdges) {
    // Some cases set several fields at once, so that the outcomes of related points can be seen
    // side by side.
    struct Caso {
        const char* nome;
        std::vector<Valore> valori;
        std::vector<std::string> attesi;
    };
    // Amounts are read up to the first character that does not fit, so "1234,56" gives "1234,00";
    // 0.004 comes to nothing and gives no block, while 10.005 gives "10,00". A whole number of 0.4
    // still writes its block, with a value of 16 blanks. The boxes of points 10 and 52 want a
    // capital X, while that of 478 takes a small one, even among blanks. Charge code "123" is cut
    // to "12". An invalid opening field closes the group behind it, though not the points outside.
    const Caso casi[] = {
        {"a date of zeros", {{0, 29, "00000000"}, {0, 30, ""}}, {}},
        {"a date as stored", {{0, 29, "1.2.2020"}}, {"DB001008" + b(8) + "1.2.2020"}},
        {"a box in a small letter", {{0, 31, "x"}, {0, 54, "x"}}, {}},
        {"region code 0 and 00", {{0, 63, "0"}, {0, 111, "00"}}, {"DB001075" + b(14) + "00"}},
        {"region codes",
         {{0, 63, "07"}, {0, 111, "7"}},
         {"DB001075" + b(14) + "07", "DB001275" + b(14) + "07"}},
        {"municipality codes", {{0, 68, "A"}, {0, 83, " F20"}}, {"DB001125F20" + b(13)}},
        {"tax assistance codes A2", {{0, 121, "A2"}}, {"DB001055" + b(15) + "2"}},
        {"tax assistance codes 12", {{0, 121, "12"}}, {"DB001054" + b(15) + "1", "DB001055" + b(15) + "2"}},
        {"a code of a blank", {{0, 53, " "}}, {}},
        {"small amounts",
         {{0, 22, "0.004"}, {0, 23, "0.07"}, {0, 24, "10.005"}, {0, 25, "1234,56"}},
         {"DB001002"
          "0000000000000,07",
          "DB001003" + b(11) + "10,00", "DB001004" + b(9) + "1234,00"}},
        {"whole numbers",
         {{0, 165, "2019"}, {0, 242, "0.4"}},
         {"DB001378" + b(12) + "2019", "DB001490" + b(16)}},
        {"a foreign country code and the seafarers' days",
         {{0, 164, "5"}, {0, 216, "45"}},
         {"DB001377" + b(13) + "005", "DB001458" + b(13) + "045"}},
        {"bonus codes that are letters", {{0, 168, "A"}, {0, 172, "0"}, {1, 121, "B"}, {1, 126, " "}}, {}},
        {"a supplementary-pension code of two characters", {{0, 176, "12"}}, {}},
        {"a supplementary-pension code of one", {{0, 176, "  4 "}}, {"DB001411" + b(15) + "4"}},
        {"charge code 5", {{0, 194, "5"}}, {"DB001432" + b(15) + "5"}},
        {"charge code 123", {{0, 194, "123"}}, {"DB001432" + b(14) + "12"}},
        {"charge code 0 5", {{0, 194, "0 5"}}, {}},
        {"special cases", {{0, 230, "C"}}, {}},
        {"special case B", {{0, 230, " B"}}, {"DB001473B" + b(15)}},
        {"one-character codes of two", {{0, 235, "AB"}, {0, 237, "CD"}}, {}},
        {"two-character codes", {{0, 240, "12"}, {0, 241, "00"}}, {"DB001A89" + b(14) + "12"}},
        {"fiscal codes of 12 and 15 characters", {{0, 175, "012345678901"}, {0, 190, "RSSMRA80A01H501"}}, {}},
        {"a fiscal code of 11 characters", {{0, 205, " 01234567890"}}, {"DB00144301234567890" + b(5)}},
        {"an empty box of 478 closes its amounts", {{0, 142, "   "}, {0, 145, "10"}, {0, 147, "20"}}, {}},
        {"a box of 478 among blanks", {{0, 142, " x "}}, {"DB001478" + b(15) + "1"}},
        {"a box of 478 that is not X", {{0, 142, "XX"}, {0, 145, "10"}}, {}},
        {"a fiscal code of 536 that is not valid closes 537 to 566",
         {{0, 268, "0123456789"}, {0, 269, "4"}, {0, 292, "10"}, {0, 263, "5"}, {0, 293, "01234567890"}},
         {"DB001531" + b(12) + "5,00", "DB00164101234567890" + b(5)}},
        {"a code 571 of 0", {{0, 211, "0"}, {0, 212, "10"}, {0, 214, "20"}}, {}},
        {"a code 571 of a letter", {{0, 211, "A1"}, {0, 213, "10"}}, {}},
        {"a code 571 of its first character", {{0, 211, "35"}}, {"DB001571" + b(15) + "3"}},
        {"total deductions and net tax as stored",
         {{0, 150, "1000"}, {0, 156, "200"}, {0, 162, "900"}, {0, 122, "5"}},
         {"DB001361" + b(9) + "1000,00", "DB001367" + b(10) + "200,00", "DB001374" + b(10) + "900,00",
          "DB001375" + b(12) + "5,00"}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        azzera();
        // Values are put in as listed, so if a row named the same field twice the later one would
        // win.
        for (const Valore& v : c.valori) metti(v);
        // Only the blocks are compared here; the totals of these points are covered by the table
        // of single points.
        EXPECT_EQ(blocchiScritti(), c.attesi);
    }
}

// Writing and totalling are separate decisions: a block needs an amount above 0, but the total
// takes the amount with its sign.
TEST_F(RecordGTest, ANegativeAmountWritesNothingButLowersItsTotal) {
    metti({0, 263, "-50"});
    metti({0, 64, "-7.5"});
    // Less than half a cent: it must leave slot 10 at exactly 0 rather than at -0.004.
    metti({0, 65, "-0.004"});
    // Makes the write that the three checks below depend on.
    EXPECT_TRUE(scrivi().empty());
    EXPECT_DOUBLE_EQ(totali[14], -50);
    EXPECT_DOUBLE_EQ(totali[9], -7.5);
    EXPECT_DOUBLE_EQ(totali[10], 0);
}

// Amounts from distant points feed the same slot, and a second write goes on from the sums of the
// first, since nothing clears them in between.
TEST_F(RecordGTest, TotalsAddUpOverTheirPoints) {
    // campo 22 and 25 share slot 2; campo 55, 103 and 130 share slot 9; campo 169 and campo2 122
    // share slot 12, so the two series meet in one total.
    metti({0, 22, "100"});
    metti({0, 25, "0.5"});
    metti({0, 55, "1"});
    metti({0, 103, "2"});
    metti({0, 130, "4"});
    metti({0, 169, "10"});
    metti({1, 122, "5.25"});
    // The records are not needed here; the call is made for its effect on the totals.
    scrivi();
    scrivi();  // a second certification adds to the same totals
    EXPECT_DOUBLE_EQ(totali[1], 2);
    // 100 + 0.5 for each write, twice.
    EXPECT_DOUBLE_EQ(totali[2], 201);
    // 1 + 2 + 4 makes 7 for each write, twice.
    EXPECT_DOUBLE_EQ(totali[9], 14);
    // 10 + 5.25 makes 15.25 for each write, twice.
    EXPECT_DOUBLE_EQ(totali[12], 30.5);
}

// Two parts: first which modules appear, judged by their heads, then the full content of modules 2
// and 3 together with the untouched totals.
TEST_F(RecordGTest, Modules2And3AreRecordsOfTheirOwnWhenPresent) {
    struct Caso {
        const char* nome;
        std::vector<Valore> valori;
        std::vector<std::string> moduli;  // the module numbers of the records written
    };
    // The numbers in campo2 110 and 117 decide whether modules 2 and 3 exist. Amounts alone, as in
    // the first row, do not bring them out, and neither does "0" or a letter. Each module is
    // decided on its own, so 3 can follow 1 directly and keeps its number.
    const Caso casi[] = {
        {"none", {{1, 105, "100"}, {1, 112, "100"}}, {"00000001"}},
        {"module 2", {{1, 110, "3"}}, {"00000001", "00000002"}},
        {"module 3 without module 2", {{1, 117, "1"}}, {"00000001", "00000003"}},
        {"both", {{1, 110, "3"}, {1, 117, "2"}}, {"00000001", "00000002", "00000003"}},
        {"a number of 0", {{1, 110, "0"}, {1, 117, "A"}}, {"00000001"}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        azzera();
        // Gives module 1 a block, so that its record is present in every case and comes first.
        metti({0, 22, "1"});
        for (const Valore& v : c.valori) metti(v);
        const auto r = scrivi();
        // An ASSERT, because the loop below indexes both lists with the same counter. On failure
        // it leaves the whole test, so the later cases do not run.
        ASSERT_EQ(r.size(), c.moduli.size());
        // Only the 89 characters of the head are compared, the module number being the part that
        // changes.
        for (std::size_t i = 0; i < r.size(); ++i) EXPECT_EQ(r[i].substr(0, 89), testaG(c.moduli[i])) << i;
    }

    // Every block of the two modules, and no total.
    azzera();
    // In the order of campo2 105 to 111: five amounts, then the number that makes the module
    // exist, then a fiscal code.
    const char* valori2[] = {"1", "2", "3", "4", "5", "6", "RSRLWX43Y41X667P"};
    // The same order for campo2 112 to 118. The values differ from those of module 2, so reading
    // one module's fields into the other would show.
    const char* valori3[] = {"7", "8", "9", "10", "11", "12", "01234567890"};
    // At i = 5 the fields are campo2 110 and 117, the two numbers that open the modules.
    for (int i = 0; i < 7; ++i) {
        metti({1, 105 + i, valori2[i]});
        metti({1, 112 + i, valori3[i]});
    }
    const auto r = scrivi();
    // azzera has blanked campo 22 again, so module 1 has nothing to write and the records start
    // with module 2.
    ASSERT_EQ(r.size(), 2u) << "module 1 without blocks is not written";
    // Both modules use the block codes DB001520 to DB001526, "001" included. Only the module
    // number in the head tells the two records apart.
    Record m2, m3;
    m2.a(1, testaG("00000002"));
    m2.blocco(1, "DB001520", b(12) + "1,00").blocco(2, "DB001521", b(12) + "2,00");
    m2.blocco(3, "DB001522", b(12) + "3,00").blocco(4, "DB001523", b(12) + "4,00");
    // The number is right-aligned without decimals, while the amounts around it have two.
    m2.blocco(5, "DB001524", b(12) + "5,00").blocco(6, "DB001525", b(15) + "6");
    m2.blocco(7, "DB001526", "RSRLWX43Y41X667P");
    m3.a(1, testaG("00000003"));
    m3.blocco(1, "DB001520", b(12) + "7,00").blocco(2, "DB001521", b(12) + "8,00");
    m3.blocco(3, "DB001522", b(12) + "9,00").blocco(4, "DB001523", b(11) + "10,00");
    m3.blocco(5, "DB001524", b(11) + "11,00").blocco(6, "DB001525", b(14) + "12");
    m3.blocco(7, "DB001526", "01234567890");
    EXPECT_EQ(r[0], m2.testo());
    EXPECT_EQ(r[1], m3.testo());
    // The amounts of modules 2 and 3 stay out of every slot from 2 on.
    for (std::size_t s = 2; s < totali.size(); ++s) EXPECT_EQ(totali[s], 0) << s;
}

// 80 blocks: a record of 75 and its continuation of 5 under the same head; then module 2 starts
// a record of its own.
TEST_F(RecordGTest, ContinuationAt75BlocksUnderTheSameHead) {
    // The 72 amounts of points 1 to 344 and the first 8 from point 361 on, in file order: the
    // 75th block is point 363, the continuation carries points 364 to 368.
    const std::vector<int> importi = {
        22,  23,  24,  25,  26,                                           // points 1 to 5
        33,  34,  35,  36,  37,  38,  39,  40,  41,                       // 21 to 29
        55,  56,  57,  58,  59,  60,  61,  62,  64,  65,  66,  67,        // 61 to 84
        69,  70,  71,  72,  75,  76,  77,  78,  79,  80,  82,  84,  85,   // 91 to 127
        90,  91,  92,  93,  94,  95,                                      // 141 to 153
        103, 104, 105, 106, 107, 108, 109, 110, 112, 113, 114, 115,       // 261 to 284
        117, 118, 119, 120, 123, 124, 125, 126, 127, 128, 130, 132, 133,  // 291 to 327
        139, 141,                                                         // 342, 344
        150, 151, 152, 153, 154, 155, 156, 179,                           // 361 to 368
    };
    // The checks below rest on exactly 80 blocks, 72 + 8. This stops the test at once if the list
    // is edited without adjusting them.
    ASSERT_EQ(importi.size(), 80u);
    // The same small amount everywhere: what identifies a block here is its code, not its value.
    for (int n : importi) metti({0, n, "1"});
    // Opens module 2, to see what happens to it after an unfinished continuation.
    metti({1, 110, "2"});
    const auto r = scrivi();
    // 75 blocks, then 5, then the single block of module 2.
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].substr(0, 89), testaG());
    // Same module number as the first record: a continuation does not count as a new module.
    EXPECT_EQ(r[1].substr(0, 89), testaG());
    const auto primo = blocchi(r[0]);
    ASSERT_EQ(primo.size(), 75u);
    EXPECT_EQ(primo.front(), "DB001001" + b(12) + "1,00");
    // The first 72 blocks run up to point 344, so the 75th is the third of the next run: 361, 362,
    // 363.
    EXPECT_EQ(primo.back(), "DB001363" + b(12) + "1,00");
    // 89 characters of head and 75 blocks of 24 end at offset 1889. Then come 8 blanks, the "A" at
    // offset 1897 and the line end, which makes 1900 characters; a 76th block of 24 would not fit.
    EXPECT_EQ(r[0].substr(1889, 11), b(8) + "A\r\n");
    // The continuation goes on with the next point, 364: none is lost or repeated at the break.
    EXPECT_EQ(blocchi(r[1]),
              (std::vector<std::string>{"DB001364" + b(12) + "1,00", "DB001365" + b(12) + "1,00",
                                        "DB001366" + b(12) + "1,00", "DB001367" + b(12) + "1,00",
                                        "DB001368" + b(12) + "1,00"}));
    // The five blocks end at offset 89 + 120 = 209, and 1688 blanks lead up to the "A" at 1897.
    // With no length given to substr, the comparison also fails if anything follows the line end.
    EXPECT_EQ(r[1].substr(89 + 5 * 24), std::string(1897 - 89 - 5 * 24, ' ') + "A\r\n");
    // The continuation had room for 70 more blocks, yet module 2 must open a record with its own
    // head instead of filling it.
    EXPECT_EQ(r[2].substr(0, 89), testaG("00000002"));
    // Its block count starts afresh, and its amounts are blank, so the number is its only block.
    EXPECT_EQ(blocchi(r[2]), (std::vector<std::string>{"DB001525" + b(15) + "2"}));
}

}  // namespace
