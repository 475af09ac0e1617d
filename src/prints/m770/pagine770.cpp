#include "prints/m770/pagine770.h"

namespace stampa770 {

namespace {

using namespace stampa;

constexpr Riga righeFrontespizio1[] = {
    {4.2f, 1.1f, 0, testo("Originale")},
};

// fr0221: the agent, the representative, the schedules compiled, the signers. The representative's
// fiscal code, role and names are drawn from fields 9, 10, 12 and 13, which the section fills from
// the 770 representative page (fields 92, 95, 93, 94) when that page holds the representative.
// Field 54 is compared as stored, so "m" marks nothing; fields 50 and 60 are compared in capitals.
constexpr auto righeFrontespizio2 = [] {
    Righe<80> t;
    const Riga marca{0, 0, 0, testo("X")};
    auto segno = [&marca](float y, float x, Condizione se) {
        Riga r = marca;
        r.y = y;
        r.x = x;
        r.se = se;
        return r;
    };
    const Condizione nataIl = seValOltre(campi(53), 0);
    t += Riga{1.2f, 4.6f, 0, campi(3)};
    t += segno(2.2f, 6.1f, seMaiuscolo(campi(50), "C"));
    t += segno(2.2f, 8.6f, seMaiuscolo(campi(50), "I"));
    t += segno(2.2f, 19.1f, seValOltre(campi(87), 0));
    t += Riga{3.5f, 4.8f, 0, campi(5)};
    t += Riga{3.5f, 12.8f, 0, campi(6)};
    t += Riga{4.7f, 4.8f, 0, campi(51)};
    t += Riga{4.7f, 12.7f, 0, campi(52)};
    t += dataInTre(4.7f, 14.3f, 15.4f, 16.5f, campi(53), nataIl);
    t += segno(4.7f, 18.2f, ePositivo(seUguale(campi(54), "M"), campi(53)));
    t += segno(4.7f, 19.3f, ePositivo(seUguale(campi(54), "F"), campi(53)));
    t += Riga{5.5f, 2.9f, 0, campi(77)};
    t += Riga{5.9f, 4.8f, 0, campi(3)};
    t += Riga{5.9f, 12.7f, 0, campi(27)};
    t += Riga{5.9f, 15.1f, 0, campi(7)};
    t += Riga{7.1f, 4.8f, 0, campi(8)};
    t += Riga{8.6f, 5.5f, 0, campi(55)};
    t += Riga{8.6f, 7.2f, 0, campi(56)};
    t += Riga{8.6f, 9.3f, 0, campi(57)};
    t += Riga{9.9f, 4.8f, 0, campi(9)};
    t += Riga{9.9f, 11.1f, 0, campi(10)};
    t += dataInTre(9.9f, 12.6f, 13.7f, 14.7f, campi(58), seValOltre(campi(58), 0));
    t += Riga{11.1f, 4.8f, 0, campi(12)};
    t += Riga{11.1f, 12.8f, 0, campi(13)};
    t += segno(11.1f, 18.1f, seMaiuscolo(campi(60), "M"));
    t += segno(11.1f, 19.2f, seMaiuscolo(campi(60), "F"));
    t += dataInTre(9.9f, 16.6f, 17.6f, 18.5f, campi(59), seValOltre(campi(59), 0));
    t += dataInTre(12.2f, 4.8f, 5.8f, 6.9f, campi(61), seValOltre(campi(61), 0));
    t += Riga{12.2f, 8.4f, 0, campi(62)};
    t += Riga{12.2f, 18.36f, 0, campi(63)};
    t += Riga{13.5f, 4.8f, 0, campi(64)};
    t += Riga{13.5f, 7.2f, 0, campi(65)};
    t += Riga{13.5f, 13.9f, 0, campi(66)};
    t += Riga{14.7f, 4.8f, 0, campi(67)};
    t += Riga{14.7f, 10.5f, 0, campi(88)};
    t += Riga{14.7f, 14.5f, 0, campi(11)};
    t += Riga{15.9f, 15.6f, 0, campi(68)};
    t += Riga{15.9f, 16.5f, 0, campi(69)};
    t += Riga{15.9f, 17.4f, 0, campi(70)};
    t += Riga{16.7f, 2.9f, 0, campi(98)};
    t += Riga{16.7f, 5.0f, 0, campi(72)};
    t += Riga{16.7f, 6.7f, 0, campi(73)};
    t += Riga{16.7f, 19.1f, 0, campi(71)};
    t += Riga{17.9f, 4.8f, 0, campi(74)};
    t += Riga{17.9f, 12.4f, 0, campi(99)};
    t += Riga{17.9f, 13.9f, 0, campi(100)};
    t += Riga{18.3f, 2.9f, 0, campi(101)};
    t += Riga{18.7f, 4.8f, 0, campi(105)};
    t += Riga{18.7f, 12.4f, 0, campi(106)};
    t += Riga{18.7f, 13.9f, 0, campi(107)};
    t += Riga{19.2f, 19.2f, 0, campi(85)};
    t += Riga{20.6f, 2.9f, 0, campi(76)};
    t += Riga{20.2f, 7.4f, 0, campi(77)};
    t += Riga{21.0f, 5.0f, 0, campi(78)};
    t += Riga{21.0f, 6.2f, 0, campi(79)};
    t += Riga{21.8f, 5.0f, 0, campi(80)};
    t += Riga{21.8f, 6.2f, 0, campi(81)};
    t += Riga{22.6f, 5.0f, 0, campi(82)};
    t += Riga{22.6f, 6.2f, 0, campi(83)};
    return t;
}();

// fr0321: the intermediary, the commitment (its date drawn whatever it holds), the compliance visa.
constexpr auto righeFrontespizio3 = [] {
    Righe<8> t;
    t += Riga{1.2f, 4.6f, 0, campi(3)};
    t += Riga{2.2f, 14.0f, 0, campi(20)};
    t += Riga{3.0f, 19.1f, 0, campi(84)};
    t += Riga{3.9f, 19.1f, 0, campi(85)};
    t += dataInTre(4.7f, 6.8f, 7.6f, 8.3f, campi(86));
    t += Riga{6.6f, 5.3f, 0, campi(103)};
    return t;
}();

// sx0121: the agent's fiscal code one character a box and the module number at 11 points, the
// amounts (12-character print texts) and codes at 10. The section has one module.
constexpr Riga righeQuadroSX1[] = {
    {2.3f, 9.6f, 11, campi(3), spazia(16)},
    {3.8f, 16.8f, 11, testo("1")},
    {5.9f, 4.9f, 10, campo(1)},
    {5.9f, 7.4f, 10, campo(3)},
    {5.9f, 12.2f, 10, campo(15)},
    {5.9f, 16.9f, 10, campo(6)},
    {6.7f, 4.9f, 10, campo(7)},
    {7.9f, 4.9f, 10, campo(2)},
    {7.9f, 7.4f, 10, campo(16)},
    {9.1f, 4.9f, 10, campo(12)},
    {9.1f, 7.4f, 10, campo(13)},
    {9.1f, 9.8f, 10, campo(11)},
    {9.1f, 12.2f, 10, campo(14)},
    {9.1f, 14.5f, 10, campo(17)},
    {10.3f, 4.9f, 10, campo(4)},
    {10.3f, 7.4f, 10, campo(8)},
    {10.3f, 12.2f, 10, campo(5)},
    {10.3f, 14.5f, 10, campo(9)},
    {10.3f, 16.7f, 10, campo(10)},
    {11.1f, 7.2f, 10, campo(35)},
    {11.1f, 9.5f, 10, campo(36)},
    {11.1f, 11.9f, 10, campo(37)},
    {11.5f, 14.5f, 10, campo(38)},
    {11.5f, 16.7f, 10, campo(39)},
    {11.9f, 14.5f, 10, campo(40)},
    {11.9f, 16.7f, 10, campo(41)},
    {14.7f, 8.1f, 10, campo(42)},
    {14.7f, 11.0f, 10, campo(43)},
    {14.7f, 13.8f, 10, campo(44)},
    {14.7f, 16.7f, 10, campo(45)},
    {15.5f, 16.7f, 10, campo(46)},
    {26.2f, 7.3f, 10, campo(26)},
    {26.2f, 9.7f, 10, campo(25)},
    {26.2f, 12.1f, 10, campo(27)},
    {26.2f, 14.4f, 10, campo(28)},
    {26.2f, 16.6f, 10, campo(29)},
};

// sx0221: the agent's fiscal code as stored in the header; size 10 throughout.
constexpr Riga righeQuadroSX2[] = {
    {1.1f, 4.6f, 0, campi(3)},   {1.1f, 12.6f, 0, testo("1")}, {2.3f, 8.7f, 0, campo(22)},
    {2.3f, 10.2f, 0, campo(18)}, {2.3f, 12.3f, 0, campo(19)},  {2.3f, 13.7f, 0, campo(21)},
    {2.3f, 16.1f, 0, campo(20)}, {2.3f, 16.4f, 0, campo(23)},  {3.1f, 16.4f, 0, campo(24)},
    {4.3f, 7.3f, 0, campo(30)},  {4.3f, 9.6f, 0, campo(31)},   {4.3f, 12.1f, 0, campo(32)},
    {4.3f, 14.5f, 0, campo(33)}, {4.3f, 16.4f, 0, campo(34)},
};

// The headers of the withholding-payment pages: on st0121 and sv0121 the agent's fiscal code one
// character a box and the module number at 11 points, the two codes of the 770 frontispiece at 10;
// on ST0221 the module number and the fiscal code as stored, at 10.
constexpr Riga codiceSpaziato[] = {{2.3f, 9.6f, 11, campi(3), spazia(16)}};
constexpr Riga codiciST[] = {{5.0f, 11.0f, 10, campi(90)}, {5.0f, 19.1f, 10, campi(91)}};
constexpr Riga codiciSV[] = {{5.0f, 11.4f, 10, campi(90)}, {5.0f, 19.1f, 10, campi(91)}};
constexpr Riga codiceST2[] = {{1.0f, 5.0f, 10, campi(3)}};

constexpr float no = -1;  // a text the model does not carry
constexpr ColonnaVersamenti colonne[] = {
    {Linea::superiore, campo(1), comeSta, {5.4f, 5.3f, 5.4f}},
    {Linea::superiore, campo(2), comeSta, {6.4f, 6.3f, 6.2f}},
    {Linea::superiore, campo(3), comeSta, {7.8f, 7.8f, 7.8f}},
    {Linea::superiore, campo(7), comeSta, {10.6f, 10.7f, 10.7f}},
    {Linea::superiore, campo(8), comeSta, {13.5f, 13.6f, 13.6f}},
    {Linea::superiore, campo(9), comeSta, {15.5f, 15.5f, 15.9f}},
    {Linea::inferiore, campo(10), comeSta, {5.4f, 5.4f, 5.4f}},
    {Linea::inferiore, campo(13), comeSta, {6.5f, 6.5f, 6.5f}},
    {Linea::inferiore, campo(14), comeSta, {9.6f, 9.6f, 9.5f}},
    {Linea::inferiore, campo(12), comeSta, {no, 11.1f, no}},
    {Linea::inferiore, campo(16), parte(1, 2), {11.1f, 12.5f, 11.2f}},  // day
    {Linea::inferiore, campo(16), parte(3, 2), {11.9f, 13.3f, 11.9f}},  // month
    {Linea::inferiore, campo(16), parte(5, 4), {12.6f, 14.1f, 12.6f}},  // year
    {Linea::inferiore, campo(4), cifra(1), {14.7f, 15.6f, 14.8f}},
    {Linea::inferiore, campo(4), parte(2, 11), {16.8f, 16.8f, 16.8f}},
};

}  // namespace

const stampa::Pagina frontespizio1{"fr0121", 10, righeFrontespizio1};
const stampa::Pagina frontespizio2{"fr0221", 10, righeFrontespizio2.righe()};
const stampa::Pagina frontespizio3{"fr0321", 10, righeFrontespizio3.righe()};
const stampa::Pagina quadroSX1{"sx0121", 11, righeQuadroSX1};
const stampa::Pagina quadroSX2{"sx0221", 10, righeQuadroSX2};

const ModelloVersamenti modelliVersamenti[3] = {
    {'1', {"st0121", 11, {}}, codiceSpaziato, 16.6f, 3.8f, 11, codiciST, 0, 6.3f, 7.4f, 5.0, 5.8},
    // The model's file name as the suite spells it; the file is found whatever its letter case.
    {'2', {"ST0221", 10, {}}, {}, 12.4f, 1.0f, 10, codiceST2, 1, 2.7f, 3.9f, 1.4, 2.2},
    {'3', {"sv0121", 11, {}}, codiceSpaziato, 16.6f, 3.8f, 11, codiciSV, 2, 6.3f, 7.4f, 5.0, 5.8},
};
const std::span<const ColonnaVersamenti> colonneVersamenti{colonne};

}  // namespace stampa770
