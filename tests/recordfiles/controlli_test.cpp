// The shared checks: partita IVA and codice fiscale check characters, the rounding of amounts,
// and the confirm boxes.

#include "recordfiles/controlli.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "ambiente.h"

using testing_support::Ambiente;

namespace {

const std::string formalmente = "Codice FORMALMENTE errato";

struct Caso {
    const char* entry;
    const char* box;  // nullptr when valid without a box
};

// The two forms of one check: the verdict as a value (the box's text, no box shown) and the
// window's (the box, then whether the code is valid).
struct Controllo {
    std::optional<std::string> (*errato)(std::string_view);
    bool (*valido)(Modulo&, std::string_view);
};
const Controllo partitaIva{erratoPartitaIva, partitaIvaAccettata};
const Controllo codiceFiscale{erratoCodiceFiscale, codiceFiscaleAccettato};

void verifica(Ambiente& a, const Controllo& controllo, const Caso& c) {
    SCOPED_TRACE(std::string("entry \"") + c.entry + "\"");
    EXPECT_EQ(controllo.errato(c.entry), c.box ? std::optional<std::string>(c.box) : std::nullopt);
    EXPECT_TRUE(a.desktop.boxes().empty());
    if (c.box) a.desktop.expect(c.box, "rp2020");
    EXPECT_EQ(controllo.valido(a.m, c.entry), c.box == nullptr);
    EXPECT_EQ(a.desktop.pendingAnswers(), 0u);
}

// ---------------------------------------------------------------------------------------------
// partita IVA

TEST(ControllaPartitaIva, CheckDigit) {
    // 12345678903: A = 1+3+5+7+9 = 25, B = 4+8+(12-9)+(16-9)+0 = 22, c = 10 - 7 = 3.
    // 01234567897: A = 0+2+4+6+8 = 20, B = 2+6+(10-9)+(14-9)+(18-9) = 23, c = 10 - 3 = 7.
    const Caso casi[] = {
        {"00000000000", nullptr},  // A = B = 0, c = 10 taken as 0
        {"12345678903", nullptr},
        {"01234567897", nullptr},
        {"12345678903XYZ", nullptr},  // characters after the 11th are not looked at
        {"A0000000000", nullptr},     // a character that is not a digit counts 0
        {"12345678901", "Codice errato: il cin e'    3"},
        {"01234567890", "Codice errato: il cin e'    7"},
        {"00000000001", "Codice errato: il cin e'    0"},
        {"1234567890", formalmente.c_str()},   // ten characters
        {"123 5678903", formalmente.c_str()},  // a blank among the first eleven
        {" 12345678903", formalmente.c_str()},
        {"0         ", formalmente.c_str()},  // "0" and nine blanks is no placeholder
        {"", formalmente.c_str()},
    };
    for (const auto& c : casi) {
        Ambiente a;
        verifica(a, partitaIva, c);
    }
}

TEST(ControllaPartitaIva, BoxHasOkOnlyNoIconAndTheApplicationTitle) {
    Ambiente a;
    a.desktop.answer(ui::mb::OK);
    (void)partitaIvaAccettata(a.m, "12345678901");
    ASSERT_EQ(a.desktop.boxes().size(), 1u);
    const auto& b = a.desktop.boxes()[0];
    EXPECT_EQ(b.text, "Codice errato: il cin e'    3");  // four blanks before the digit
    EXPECT_EQ(b.buttons, ui::mb::OKOnly);
    EXPECT_EQ(b.icon, ui::mb::NoIcon);
    EXPECT_EQ(b.title, "rp2020");
}

TEST(ControllaPartitaIva, PlaceholderIsAcceptedEvenAfterAWrongEntry) {
    Ambiente a;
    a.desktop.expect("Codice errato: il cin e'    3", "rp2020");
    EXPECT_FALSE(partitaIvaAccettata(a.m, "12345678901"));
    EXPECT_TRUE(partitaIvaAccettata(a.m, "0          "));  // "0" and ten blanks: no partita IVA
    EXPECT_EQ(a.desktop.boxes().size(), 1u);
}

// ---------------------------------------------------------------------------------------------
// codice fiscale
//
// Check letters worked out by hand from the odd and even tables (odd: B 0, A 1, K 2, P 3, L 4,
// C 5, Q 6, D 7, R 8, E 9, V 10, O 11, S 12, F 13, T 14, G 15, U 16, H 17, M 18, I 19, N 20,
// J 21, W 22, Z 23, Y 24, X 25, digits 0-9 as 1 0 5 7 9 13 15 17 19 21; even: A-Z 0-25, digits
// their value):
//
// RSSMRA85T10A562S  odd  R8 S12 R8 '8'19 T14 '0'1 '5'13 '2'5 = 80
//                   even S18 M12 A0 '5'5 '1'1 A0 '6'6       = 42   122 mod 26 = 18 -> S
// BNCLRA92E45F205F  odd  B0 C5 R8 '9'21 E9 '5'13 '2'5 '5'13 = 74
//                   even N13 L11 A0 '2'2 '4'4 F5 '0'0       = 35   109 mod 26 = 5  -> F
// VRDGPP05A45H501Y  odd  V10 D7 P3 '0'1 A1 '5'13 '5'13 '1'0 = 48
//                   even R17 G6 P15 '5'5 '4'4 H7 '0'0       = 54   102 mod 26 = 24 -> Y
// Codes made up to reach the rest of the tables:
// XBXBZBWBJBNBIBMY  odd  X25 X25 Z23 W22 J21 N20 I19 M18 = 173, even 7 x B1 = 7; 180 mod 26 = 24 -> Y
// YAAAAAAAAAAAAAAF  odd  Y24 + 7 x A1 = 31, even 7 x A0 = 0;                    31 mod 26 = 5  -> F
// GAUAHAOAFAQALAKG  odd  G15 U16 H17 O11 F13 Q6 L4 K2 = 84, even 7 x A0 = 0;    84 mod 26 = 6  -> G
// AZAZAZAZAZAZAZAB  odd  8 x A1 = 8, even 7 x Z25 = 175;                        183 mod 26 = 1 -> B
// 3A4A6A7A9A3A4A6W  odd  '3'7 '4'9 '6'15 '7'17 '9'21 '3'7 '4'9 '6'15 = 100;    100 mod 26 = 22 -> W
// rssmra85t10a562?  lower case is not folded: odd letters count as the digit 0 (1 each), even
//                   letters by their code less 65 (s 50, m 44, a 32):
//                   odd  1+1+1+19+1+1+13+5 = 42, even 50+44+32+5+1+32+6 = 170; 212 mod 26 = 4 -> E
// A#A#A#A#A#A#A#A?  odd  8 x A1 = 8, even 7 x ('#' 35 - 65 = -30) = -210; s = -202, whose
//                   remainder keeps the sign: -202 mod 26 = -20, 65 - 20 = 45 -> "-"

TEST(ControllaCodiceFiscale, CheckLetter) {
    const Caso casi[] = {
        {"RSSMRA85T10A562S", nullptr},
        {"BNCLRA92E45F205F", nullptr},
        {"VRDGPP05A45H501Y", nullptr},
        {"XBXBZBWBJBNBIBMY", nullptr},
        {"YAAAAAAAAAAAAAAF", nullptr},
        {"GAUAHAOAFAQALAKG", nullptr},
        {"AZAZAZAZAZAZAZAB", nullptr},
        {"3A4A6A7A9A3A4A6W", nullptr},
        {"RSSMRA85T10A562SXYZ", nullptr},  // characters after the 16th are not looked at
        {"RSSMRA85T10A562X", "Codice errato: il cin e'   S"},
        {"BNCLRA92E45F205A", "Codice errato: il cin e'   F"},
        {"RSSMRA85T10A562s", "Codice errato: il cin e'   S"},  // the comparison is exact
        {"rssmra85t10a562s", "Codice errato: il cin e'   E"},
        {"A#A#A#A#A#A#A#A#", "Codice errato: il cin e'   -"},
        {"RSSMRA85T10A562", formalmente.c_str()},    // fifteen characters
        {"RSSMRA85 T10A562S", formalmente.c_str()},  // a blank inside the first sixteen
        {"RSSMRA85T10A562 ", formalmente.c_str()},
        {"0              ", formalmente.c_str()},  // "0" and fourteen blanks is no placeholder
        {"                ", formalmente.c_str()},
    };
    for (const auto& c : casi) {
        Ambiente a;
        verifica(a, codiceFiscale, c);
    }
}

TEST(ControllaCodiceFiscale, BoxHasOkOnlyNoIconAndTheApplicationTitle) {
    Ambiente a;
    a.desktop.answer(ui::mb::OK);
    (void)codiceFiscaleAccettato(a.m, "RSSMRA85T10A562X");
    ASSERT_EQ(a.desktop.boxes().size(), 1u);
    const auto& b = a.desktop.boxes()[0];
    EXPECT_EQ(b.text, "Codice errato: il cin e'   S");  // three blanks before the letter
    EXPECT_EQ(b.buttons, ui::mb::OKOnly);
    EXPECT_EQ(b.icon, ui::mb::NoIcon);
    EXPECT_EQ(b.title, "rp2020");
}

TEST(ControllaCodiceFiscale, PlaceholderAndEmptyEntryAreAcceptedEvenAfterAWrongEntry) {
    for (const std::string& vuoto : {std::string("0") + std::string(15, ' '), std::string()}) {
        SCOPED_TRACE("\"" + vuoto + "\"");
        Ambiente a;
        a.desktop.expect(formalmente, "rp2020");
        EXPECT_FALSE(codiceFiscaleAccettato(a.m, "RSSMRA85T10A562"));
        EXPECT_TRUE(codiceFiscaleAccettato(a.m, vuoto));
        EXPECT_EQ(a.desktop.boxes().size(), 1u);
    }
}

// The supply's own check of a code it writes (codiceFiscaleValido), one row per class of
// character outside the capitals and the digits: each row puts such a character into the valid
// "RSSMRA85T10A562S" where the check letter's sum counts it as the character it replaces, so that
// the check letter stays right and only the rule on the characters can refuse the code. At an odd
// place anything but a capital counts as the digit 0 (1), as the "0" at place 11 does; at an even
// place a character that is no digit counts its code less 65, modulo 26 in the end: "u" (52) and
// "[" (26) count as the "A" (0) at places 6 and 12.
TEST(CodiceFiscaleValido, OnlyCapitalsAndDigitsWhateverTheCheckLetter) {
    const std::string valido = "RSSMRA85T10A562S";
    ASSERT_TRUE(codiceFiscaleValido(valido));
    struct Sostituzione {
        const char* classe;
        std::size_t posto;  // 1-based
        char carattere;
    };
    const Sostituzione casi[] = {
        {"a small letter at an odd place", 11, 'a'},
        {"a small letter at an even place", 6, 'u'},
        {"between Z and a, at an even place", 12, '['},
        {"between Z and a, at an odd place", 11, '`'},
        {"between 9 and A", 11, ':'},
        {"just before A", 11, '@'},
        {"just before 0", 11, '/'},
        {"a blank", 11, ' '},
        {"a letter beyond ASCII", 11, '\xC0'},
        {"a control character", 11, '\0'},
    };
    for (const Sostituzione& c : casi) {
        SCOPED_TRACE(c.classe);
        std::string codice = valido;
        codice[c.posto - 1] = c.carattere;
        EXPECT_EQ(cinCodiceFiscale(codice), 'S') << "the check letter stays right";
        EXPECT_FALSE(codiceFiscaleValido(codice));
    }
    EXPECT_FALSE(codiceFiscaleValido(valido.substr(0, 15))) << "fifteen characters";
    EXPECT_FALSE(codiceFiscaleValido(valido + "X")) << "seventeen characters";
    EXPECT_FALSE(codiceFiscaleValido("RSSMRA85T10A562X")) << "a wrong check letter";
}

// ---------------------------------------------------------------------------------------------
// arrotondaImporto

TEST(Arrotonda, TwoStepsThroughThousandthsWithHalvesDown) {
    // The worked examples, then a whole amount, zero, and a negative half at the third decimal
    // (-0.005: -5 thousandths, then -0.5 + 0.499 rounds down to -1 cent).
    const std::pair<double, double> casi[] = {
        {7.1256, 7.13}, {7.1255, 7.12},  {7.126, 7.13}, {7.125, 7.12}, {1234.5678, 1234.57}, {0.006, 0.01},
        {0.005, 0},     {-7.125, -7.13}, {12, 12},      {0, 0},        {-0.005, -0.01},
    };
    for (const auto& [in, out] : casi) {
        SCOPED_TRACE(in);
        EXPECT_DOUBLE_EQ(arrotondaImporto(in), out);
    }
}

// ---------------------------------------------------------------------------------------------
// confirm boxes

TEST(Conferma, AsksYesOrNoAndReturnsTheAnswer) {
    struct CasoConferma {
        int (*chiedi)(Modulo&);
        const char* titolo;
        int risposta;
    };
    const CasoConferma casi[] = {
        {confermaCancella, "Cancella dati", 6},
        {confermaCancella, "Cancella dati", 7},
        {confermaModifica, "Modifica dei dati", 6},
        {confermaModifica, "Modifica dei dati", 7},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.titolo) + " " + std::to_string(c.risposta));
        Ambiente a;
        a.desktop.expect("Conferma ", c.titolo, c.risposta);
        EXPECT_EQ(c.chiedi(a.m), c.risposta);
        ASSERT_EQ(a.desktop.boxes().size(), 1u);
        EXPECT_EQ(a.desktop.boxes()[0].buttons, ui::mb::YesNo);
        EXPECT_EQ(a.desktop.boxes()[0].icon, ui::mb::Question);
    }
}

}  // namespace
