#pragma once
// Fixtures for the supply-file tests: texts with values placed at hand-written 1-based positions
// (the frontispiece record as the frontispiece layout places its fields, the records of the supply
// file as their layouts do), and the reading of a supply file record by record.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace fornitura_fixture {

// A codice fiscale: its first 15 characters and the check letter the Agency's rule gives them
// (odd places by the table of odd values, even places by their value, the sum modulo 26).
inline std::string codiceFiscale(std::string_view quindici) {
    static constexpr int dispari[36] = {1,  0,  5, 7, 9,  13, 15, 17, 19, 21, 1,  0,  5,  7,  9,  13, 15, 17,
                                        19, 21, 2, 4, 18, 20, 11, 3,  6,  8,  12, 14, 16, 10, 22, 25, 24, 23};
    int somma = 0;
    for (std::size_t i = 0; i < 15; ++i) {
        const char c = quindici[i];
        const int k = c >= '0' && c <= '9' ? c - '0' : c - 'A' + 10;  // 0-9, then A-Z
        const int pari = c >= '0' && c <= '9' ? c - '0' : c - 'A';
        somma += i % 2 == 0 ? dispari[k] : pari;
    }
    return std::string(quindici.substr(0, 15)) + static_cast<char>('A' + somma % 26);
}

inline std::string b(int n) {
    return std::string(static_cast<std::size_t>(n), ' ');
}

// A text of fixed length, blank, with values placed at 1-based positions.
struct Testo {
    explicit Testo(int lunghezza) : s(static_cast<std::size_t>(lunghezza), ' ') {}
    Testo& a(int posizione, std::string_view t) {
        const auto da = static_cast<std::size_t>(posizione - 1);
        EXPECT_LE(da + t.size(), s.size()) << "a value past the end of the text";
        if (da + t.size() <= s.size())
            std::copy(t.begin(), t.end(), s.begin() + static_cast<std::ptrdiff_t>(da));
        return *this;
    }
    std::string s;
};

// A record of the supply file: 1,897 characters of data, then "A", CR, LF.
struct Record : Testo {
    Record() : Testo(1897) {}
    Record& a(int posizione, std::string_view t) {
        Testo::a(posizione, t);
        return *this;
    }
    // Block k (from 1) of a record with blocks: code and value from position 90 + 24 (k - 1).
    Record& blocco(int k, std::string_view codice, std::string_view valore) {
        std::string v(valore);
        v.resize(16, ' ');
        return a(90 + 24 * (k - 1), std::string(codice) + v);
    }
    std::string testo() const { return s + "A\r\n"; }
};

// An earlier supply file, as a run of the year before today's left it: records A and B, `d`
// records D, and Z, each framed as every record of the file.
inline std::string fornituraPrecedente(int d = 0) {
    std::string f = Record().a(1, "A").a(16, "CUR21").a(21, "10").testo();
    f += Record().a(1, "B").a(2, "RSSMRA80A01H501U").a(18, "00000001").testo();
    for (int i = 1; i <= d; ++i) f += Record().a(1, "D").a(2, "RSSMRA80A01H501U").a(89, "1").testo();
    return f + Record().a(1, "Z").a(16, "000000001").a(34, "00000000" + std::to_string(d % 10)).testo();
}

// Frontispiece record 1 of a CU (1,200 characters): "$" and the fields at their positions.
struct Frontespizio : Testo {
    Frontespizio() : Testo(1200) { a(1, "$"); }
    Frontespizio& a(int posizione, std::string_view t) {
        Testo::a(posizione, t);
        return *this;
    }
};

// The records of a supply file, each 1,900 characters.
inline std::vector<std::string> records(const std::string& file) {
    std::vector<std::string> r;
    for (std::size_t i = 0; i + 1900 <= file.size(); i += 1900) r.push_back(file.substr(i, 1900));
    EXPECT_EQ(file.size() % 1900, 0u) << "a supply file holds whole records";
    return r;
}

// The blocks of one record with blocks: its 24-character blocks from position 90, up to the first
// that is blank.
inline std::vector<std::string> blocchi(const std::string& record) {
    std::vector<std::string> r;
    for (std::size_t p = 89; p + 24 <= 1889; p += 24) {
        const std::string k = record.substr(p, 24);
        if (k == std::string(24, ' ')) break;
        r.push_back(k);
    }
    return r;
}

}  // namespace fornitura_fixture
