/*
 * Maps the fields of one ordinary CU to places on its model pages, as tables of rows built at
 * compile time and wrapped at the end in page objects that name the model and its default size. A
 * row holds no payee value, just the array and index to read (`campo` or `campo2`), so the same
 * table serves one certificate after another. The tables are put together from shared heading
 * rows, literal rows and rows computed in loops or runs. The block of points 511 to 526 is written
 * once and reused by the three modules drawn on cuo6021.
 */
#include "prints/cu/pagineOrdinaria.h"

namespace stampaCU {

namespace {

using namespace stampa;

// The heading of every page: the payee's fiscal code and the module number.
constexpr Riga codiceFiscale{1.1f, 5.3f, 0, campo(1)};
// Fixed text, so a page that uses this row says module 1 whatever the record holds. `righeModulo`
// builds the same row, at the same place, with the number of a further module; if one is moved,
// move the other too.
constexpr Riga modulo1{1.1f, 19.1f, 0, testo("0  1")};

// cuo4021: incomes, days, employment dates (dataStampa 2 1), withholdings, points 51 to 153.
constexpr Righe<80> righeFiscale1 = [] {
    // The 77 rows below and the two heading rows make 79, one less than the 80 the table is
    // declared for. Raise the template argument if more than one row is added.
    Righe<80> t;
    t += codiceFiscale;
    t += modulo1;
    // Rows go by their place on the sheet, not by field number: `campo2` 119 and 120 fall between
    // `campo` 32 and 33. `campo` 121 carries two answers in one field and so takes two rows, its
    // first character at 9 cm and its second at 11 cm. The size 0 leaves the row at the page's own
    // size, 10.
    constexpr Riga righe[] = {
        {3.7f, 5.3f, 0, campo(22)},
        {3.7f, 8.9f, 0, campo(23)},
        {3.7f, 12.6f, 0, campo(24)},
        {3.7f, 16.2f, 0, campo(25)},
        {5.3f, 5.3f, 0, campo(26)},
        {5.3f, 8.9f, 0, campo(27)},
        {5.3f, 10.4f, 0, campo(28)},
        {5.3f, 12, 0, campo(29), data(2, 1)},
        {5.3f, 14.9f, 0, campo(30), data(2, 1)},
        {5.3f, 18, 0, campo(31)},
        {5.3f, 19, 0, campo(32)},
        {6.6f, 8.9f, 0, campo2(119)},
        {6.6f, 10.4f, 0, campo2(120)},
        {8, 5.3f, 0, campo(33)},
        {8, 8.2f, 0, campo(34)},
        {8, 11.2f, 0, campo(35)},
        {8, 14.2f, 0, campo(36)},
        {9.2f, 5.3f, 0, campo(37)},
        {9.2f, 8.2f, 0, campo(38)},
        {9.2f, 11.2f, 0, campo(39)},
        {9.2f, 14.2f, 0, campo(40)},
        {9.2f, 17.2f, 0, campo(41)},
        {10.5f, 5.3f, 0, campo(42)},
        {10.5f, 8.2f, 0, campo(43)},
        {10.5f, 11.2f, 0, campo(44)},
        {11.7f, 5.3f, 0, campo(45)},
        {11.7f, 8.2f, 0, campo(46)},
        {11.7f, 11.2f, 0, campo(47)},
        {11.7f, 14.6f, 0, campo(48)},
        {12.6f, 5.1f, 0, campo(53)},
        {12.6f, 6.7f, 0, campo(54)},
        {12.6f, 9, 0, campo(121), carattere(1)},   // point 54
        {12.6f, 11, 0, campo(121), carattere(2)},  // point 55
        {13.9f, 5.3f, 0, campo(55)},
        {13.9f, 8.2f, 0, campo(56)},
        {13.9f, 11.2f, 0, campo(57)},
        {13.9f, 14.6f, 0, campo(58)},
        {15.2f, 5.3f, 0, campo(59)},
        {15.2f, 8.2f, 0, campo(60)},
        {15.2f, 11.2f, 0, campo(61)},
        {15.2f, 14.6f, 0, campo(62)},
        {15.2f, 17.9f, 0, campo(63)},
        {16.4f, 5.3f, 0, campo(64)},
        {16.4f, 8.2f, 0, campo(65)},
        {16.4f, 11.2f, 0, campo(66)},
        {16.4f, 14.6f, 0, campo(67)},
        {16.4f, 17.9f, 0, campo(68)},
        {17.7f, 5.3f, 0, campo(69)},
        {17.7f, 8.2f, 0, campo(70)},
        {17.7f, 11.2f, 0, campo(71)},
        {17.7f, 14.6f, 0, campo(72)},
        {18.9f, 5.3f, 0, campo(75)},
        {18.9f, 8.8f, 0, campo(76)},
        {18.9f, 13.2f, 0, campo(77)},
        {18.9f, 16.8f, 0, campo(78)},
        {20.3f, 5.3f, 0, campo(79)},
        {20.3f, 8.1f, 0, campo(80)},
        {20.3f, 10.2f, 0, campo(81)},
        {20.3f, 12.3f, 0, campo(82)},
        {20.3f, 14.9f, 0, campo(83)},
        {20.3f, 17.2f, 0, campo(84)},
        {21.5f, 5.3f, 0, campo(85)},
        {21.5f, 8.5f, 0, campo(86)},
        {21.5f, 10.3f, 0, campo(87)},
        {21.5f, 13.9f, 0, campo(88)},
        {21.5f, 17.3f, 0, campo(89)},
        {22.7f, 5.3f, 0, campo(90)},
        {22.7f, 8.4f, 0, campo(91)},
        {22.7f, 11.5f, 0, campo(92)},
        {24, 5.3f, 0, campo(93)},
        {24, 8.4f, 0, campo(94)},
        {24, 11.5f, 0, campo(95)},
        {24.9f, 5.3f, 0, campo(96)},
        {24.9f, 8.4f, 0, campo(97)},
        {24.9f, 11.5f, 0, campo(98)},
        {24.9f, 14.5f, 0, campo(99)},
        {25.7f, 5.3f, 0, campo(101)},
    };
    // The literal array ends with the lambda, so the rows themselves have to go into `t`, which is
    // returned by value and becomes the constant that the page's view points into.
    t += righe;
    return t;
}();

// cuo5021: points 261 to 328, deductible charges, gross tax to net tax, foreign tax credit, points
// 391 to 410. Point 368 (campo 179) stands beside points 365 to 367, point 375 (campo 122) between
// 374 and 376.
constexpr Righe<80> righeFiscale2 = [] {
    // Two heading rows and 76 rows of points make 78 of the 80 declared.
    Righe<80> t;
    t += codiceFiscale;
    t += modulo1;
    // Gaps in the numbering are fields drawn on other pages, so a number that seems to be absent
    // is not free: `campo` 121 is on cuo4021, and 142, 143, 145 and 147 are on cuo6021. In the
    // same way `campo2` starts at 121 here because cuo4021 draws 119 and 120.
    constexpr Riga righe[] = {
        {2.9f, 5.5f, 0, campo(103)},    {2.9f, 8.6f, 0, campo(104)},    {2.9f, 11.7f, 0, campo(105)},
        {2.9f, 15.1f, 0, campo(106)},   {4.2f, 5.5f, 0, campo(107)},    {4.2f, 8.6f, 0, campo(108)},
        {4.2f, 11.7f, 0, campo(109)},   {4.2f, 15.1f, 0, campo(110)},   {4.2f, 18.2f, 0, campo(111)},
        {5.4f, 5.5f, 0, campo(112)},    {5.4f, 8.6f, 0, campo(113)},    {5.4f, 11.7f, 0, campo(114)},
        {5.4f, 15.1f, 0, campo(115)},   {5.4f, 18.2f, 0, campo(116)},   {6.7f, 5.5f, 0, campo(117)},
        {6.7f, 8.6f, 0, campo(118)},    {6.7f, 11.7f, 0, campo(119)},   {6.7f, 15.1f, 0, campo(120)},
        {8, 5.5f, 0, campo(123)},       {8, 8.9f, 0, campo(124)},       {8, 13.2f, 0, campo(125)},
        {8, 16.6f, 0, campo(126)},      {9.2f, 5.5f, 0, campo(127)},    {9.2f, 8.2f, 0, campo(128)},
        {9.2f, 10.6f, 0, campo(129)},   {9.2f, 12.3f, 0, campo(130)},   {9.2f, 15, 0, campo(131)},
        {9.2f, 17.3f, 0, campo(132)},   {10.5f, 5.5f, 0, campo(133)},   {10.5f, 8.4f, 0, campo(134)},
        {10.5f, 10.5f, 0, campo(135)},  {10.5f, 13.9f, 0, campo(136)},  {10.5f, 17.3f, 0, campo(137)},
        {11.3f, 4.8f, 0, campo(138)},   {11.3f, 6.4f, 0, campo(139)},   {11.3f, 9.1f, 0, campo(140)},
        {11.3f, 10.5f, 0, campo(141)},  {13, 5.5f, 0, campo(150)},      {13, 9.1f, 0, campo(151)},
        {13, 13.2f, 0, campo(152)},     {13, 16.6f, 0, campo(153)},     {14.3f, 5.5f, 0, campo(154)},
        {14.3f, 9.1f, 0, campo(155)},   {14.3f, 13.2f, 0, campo(156)},  {14.3f, 16.6f, 0, campo(179)},
        {15.6f, 5.5f, 0, campo(157)},   {15.6f, 9.1f, 0, campo(158)},   {15.6f, 13.2f, 0, campo(159)},
        {15.6f, 16.6f, 0, campo(160)},  {16.8f, 5.5f, 0, campo(161)},   {16.8f, 9.1f, 0, campo(162)},
        {16.8f, 13.2f, 0, campo(122)},  {16.8f, 16.6f, 0, campo(163)},  {18.1f, 5.5f, 0, campo(164)},
        {18.1f, 9.1f, 0, campo(165)},   {18.1f, 13.2f, 0, campo(166)},  {18.1f, 16.6f, 0, campo(167)},
        {21.9f, 4.6f, 0, campo(168)},   {21.9f, 6.2f, 0, campo(169)},   {21.9f, 9.7f, 0, campo(170)},
        {21.9f, 12.7f, 0, campo(171)},  {21.9f, 15.6f, 0, campo(172)},  {21.9f, 16.8f, 0, campo(173)},
        {22.7f, 5.5f, 0, campo(174)},   {22.7f, 12.7f, 0, campo(175)},  {24.9f, 4.6f, 0, campo2(121)},
        {24.9f, 6.2f, 0, campo2(122)},  {24.9f, 10, 0, campo2(123)},    {24.9f, 13.4f, 0, campo2(124)},
        {24.9f, 16.8f, 0, campo2(125)}, {26.1f, 4.6f, 0, campo2(126)},  {26.1f, 6.2f, 0, campo2(127)},
        {26.1f, 10, 0, campo2(128)},    {26.1f, 13.4f, 0, campo2(129)}, {26.1f, 16.8f, 0, campo2(130)},
        {27, 6, 0, campo2(131)},
    };
    t += righe;
    return t;
}();

// The block of points 511 to 526 of cuo6021 (point 519 apart): module 1 takes campo 256 to 262, the
// further modules campo2 from `primo` on. The four fields of points 520 to 523 fill the boxes of
// points 511 to 514 too.
constexpr Righe<11> bloccoModulo(Sorgente primo) {
    // Gives the field `k` places after `primo` in the same array. Only the number of the copy is
    // moved, so one block works for `campo` and `campo2` alike: from `campo2(105)`, `f(0)` is
    // `campo2(105)` itself and `f(3)` is `campo2(108)`.
    auto f = [primo](int k) {
        Sorgente s = primo;
        s.numero += k;
        return s;
    };
    // Eleven rows come from seven consecutive fields, because `f(0)` to `f(3)` are each drawn
    // twice, and they fill the table exactly. Keep the four rows at 23.2 cm first: `righeFiscale3`
    // cuts the block after its fourth row to put point 519 in between.
    Righe<11> t;
    t += Riga{23.2f, 5.5f, 0, f(0)};
    t += Riga{23.2f, 9.3f, 0, f(1)};
    t += Riga{23.2f, 13, 0, f(2)};
    t += Riga{23.2f, 16.8f, 0, f(3)};
    t += Riga{24.4f, 16.8f, 0, f(0)};  // point 520
    // The repeat of `f(0)` to `f(3)` is shifted by one box: `f(0)` stands alone at the right end
    // of the line above, and `f(1)` opens this line. The fourth box here therefore takes a new
    // field, `f(4)`, which is `campo` 260 in module 1.
    t += Riga{25.7f, 5.5f, 0, f(1)};
    t += Riga{25.7f, 9.3f, 0, f(2)};
    t += Riga{25.7f, 13, 0, f(3)};
    t += Riga{25.7f, 16.8f, 0, f(4)};
    t += Riga{26.5f, 5.3f, 0, f(5)};  // point 525, the trigger of a further module
    t += Riga{26.5f, 9.3f, 0, f(6)};
    return t;
}

// cuo6021 module 1: points 411 to 526.
constexpr Righe<60> righeFiscale3 = [] {
    // Two heading rows, 45 literal rows, the 11 of the block and point 519 make 59 of the 60
    // declared.
    Righe<60> t;
    t += codiceFiscale;
    t += modulo1;
    // As on the other pages, the order is that of the sheet: the line at 16 cm draws `campo` 143,
    // 142, 145 and 147, well after 231 and before 232. `campo` 180 is the one date among these
    // rows, with the same rule as the employment dates of cuo4021.
    constexpr Riga righe[] = {
        {2.8f, 4.2f, 0, campo(176)},   {2.8f, 6.7f, 0, campo(177)},
        {2.8f, 10.6f, 0, campo(178)},  {2.8f, 17.1f, 0, campo(180), data(2, 1)},
        {7.1f, 5.5f, 0, campo(190)},   {8.3f, 5.5f, 0, campo(193)},
        {8.3f, 8.6f, 0, campo(194)},   {8.3f, 10.1f, 0, campo(195)},
        {9.6f, 5.5f, 0, campo(200)},   {9.6f, 9, 0, campo(201)},
        {9.6f, 12.3f, 0, campo(202)},  {9.6f, 15.8f, 0, campo(203)},
        {10.9f, 5.5f, 0, campo(204)},  {10.9f, 9, 0, campo(205)},
        {10.9f, 11.9f, 0, campo(206)}, {12.1f, 12.6f, 0, campo(216)},
        {14.7f, 5.5f, 0, campo(226)},  {14.7f, 8.5f, 0, campo(227)},
        {14.7f, 11.5f, 0, campo(228)}, {14.7f, 14.2f, 0, campo(229)},
        {14.7f, 15.4f, 0, campo(230)}, {14.7f, 17.1f, 0, campo(231)},
        {16, 5.5f, 0, campo(143)},     {16, 9, 0, campo(142)},
        {16, 11.2f, 0, campo(145)},    {16, 14.9f, 0, campo(147)},
        {17.3f, 5.5f, 0, campo(232)},  {17.3f, 9, 0, campo(233)},
        {17.3f, 13.1f, 0, campo(234)}, {18.2f, 4.8f, 0, campo(235)},
        {18.2f, 6.6f, 0, campo(236)},  {18.2f, 9.4f, 0, campo(237)},
        {18.2f, 11.3f, 0, campo(238)}, {18.2f, 14.3f, 0, campo(239)},
        {18.2f, 17.3f, 0, campo(240)}, {18.2f, 17.9f, 0, campo(241)},
        {19.4f, 5.1f, 0, campo(242)},  {19.4f, 6.6f, 0, campo(243)},
        {19.4f, 15.6f, 0, campo(244)}, {20.6f, 5.5f, 0, campo(245)},
        {20.6f, 9, 0, campo(246)},     {20.6f, 13, 0, campo(247)},
        {20.6f, 16.9f, 0, campo(248)}, {21.5f, 5.5f, 0, campo(249)},
        {21.5f, 9, 0, campo(250)},
    };
    t += righe;
    // Module 1 reads `campo` 256 to 262; `righeFamiliari` goes on from 263. The block is kept in a
    // variable because it is read in two parts, and both views need it alive.
    const auto blocco = bloccoModulo(campo(256));
    // Point 519 (campo 255) stands in module 1 alone, after the row of points 511 to 514.
    t += blocco.righe().first(4);
    t += Riga{24.4f, 13, 0, campo(255)};
    // The remaining seven rows, starting with point 520 at 16.8 cm, which stands to the right of
    // point 519 on the same line.
    t += blocco.righe().subspan(4);
    return t;
}();

// Builds the cuo6021 rows of a further module: the payee's fiscal code, the module number given in
// `numero`, and the block read from `primo` on. Nothing else of module 1 is repeated, neither
// points 411 to 510 nor point 519. Two heading rows and eleven block rows fill the 13 exactly, so
// a row added to `bloccoModulo` means raising this size and those of the two tables below, as well
// as the block's own.
constexpr Righe<13> righeModulo(Sorgente primo, const char* numero) {
    Righe<13> t;
    t += codiceFiscale;
    t += Riga{1.1f, 19.1f, 0, testo(numero)};
    // The block is a temporary that lives until the end of this statement, long enough for its
    // rows to be added. A view of it stored in a variable first would be left pointing at nothing.
    t += bloccoModulo(primo).righe();
    return t;
}
// Each module uses seven consecutive fields, so module 2 covers `campo2` 105 to 111 and module 3
// starts at 112 and ends at 118. The next one, 119, already belongs to cuo4021.
constexpr Righe<13> righeModulo2 = righeModulo(campo2(105), "0  2");
constexpr Righe<13> righeModulo3 = righeModulo(campo2(112), "0  3");

// cuo7021: points 531 to 576, 641, the dependants (spouse, first child, five lines of eight fields)
// and the large-family percentage. Point 572 (campo 212) is drawn twice.
constexpr Righe<90> righeFamiliari = [] {
    // Two heading rows, 46 literal rows, 40 from the loop and the closing percentage make 89 of
    // the 90 declared.
    Righe<90> t;
    t += codiceFiscale;
    t += modulo1;
    // The spouse and the first child are written out because they do not fit the loop's pattern.
    // The spouse has three fields, 295 to 297. The first child has seven, 298 to 304, with nothing
    // in the column at 6.2 cm, and its line is 0.4 cm above the next one instead of 0.5.
    constexpr Riga righe[] = {
        {3.3f, 5.5f, 0, campo(263)},
        {3.3f, 8.5f, 0, campo(264)},
        {3.3f, 11.5f, 0, campo(265)},
        {3.3f, 14.5f, 0, campo(266)},
        {3.3f, 17.5f, 0, campo(267)},
        {4.1f, 5.5f, 0, campo(268)},
        {4.1f, 12.6f, 0, campo(269)},
        {4.1f, 14, 0, campo(270)},
        {4.1f, 17, 0, campo(271)},
        {5, 5.5f, 0, campo(272)},
        {5, 8.5f, 0, campo(273)},
        {5, 11.5f, 0, campo(274)},
        {5, 14.5f, 0, campo(275)},
        {5.8f, 5.5f, 0, campo(276)},
        {5.8f, 8.5f, 0, campo(277)},
        {5.8f, 11.5f, 0, campo(278)},
        {6.7f, 5.5f, 0, campo(279)},
        {6.7f, 8.5f, 0, campo(280)},
        {6.7f, 11.5f, 0, campo(281)},
        {6.7f, 14.5f, 0, campo(282)},
        {8, 4.6f, 0, campo(283)},
        {8, 6.3f, 0, campo(284)},
        {8, 8.3f, 0, campo(285)},
        {8, 9.8f, 0, campo(286)},
        {9.2f, 5.5f, 0, campo(287)},
        {9.2f, 9.3f, 0, campo(288)},
        {9.2f, 13, 0, campo(289)},
        {9.2f, 16.8f, 0, campo(290)},
        {10, 5.5f, 0, campo(291)},
        {10, 8.7f, 0, campo(292)},
        {11.3f, 4.7f, 0, campo(211)},
        {11.3f, 6.9f, 0, campo(212)},
        {11.3f, 9.6f, 0, campo(213)},
        {11.3f, 17.7f, 0, campo(214)},
        {21.9f, 5.2f, 0, campo(293)},
        {21.9f, 13.2f, 0, campo(212)},
        // the spouse and the first child
        {23.1f, 4.9f, 0, campo(295)},
        {23.1f, 9, 0, campo(296)},
        {23.1f, 15.1f, 0, campo(297)},
        {23.6f, 4.9f, 0, campo(298)},
        {23.6f, 7.6f, 0, campo(299)},
        {23.6f, 9, 0, campo(300)},
        {23.6f, 15.1f, 0, campo(301)},
        {23.6f, 16.3f, 0, campo(302)},
        {23.6f, 17.5f, 0, campo(303)},
        {23.6f, 18.9f, 0, campo(304)},
    };
    t += righe;
    // Five further dependants, eight consecutive fields a line from campo 305, a line every 0.5 cm.
    constexpr float colonne[] = {4.9f, 6.2f, 7.6f, 9, 15.1f, 16.3f, 17.5f, 18.9f};
    for (int riga = 0; riga < 5; ++riga)
        for (int k = 0; k < 8; ++k)
            t += Riga{24 + 0.5f * static_cast<float>(riga), colonne[k], 0, campo(305 + 8 * riga + k)};
    t += Riga{27, 13.8f, 0, campo(361)};
    return t;
}();

// cuo8021: the header alone.
constexpr Riga righeIntestazione[] = {codiceFiscale, modulo1};

// cuo9021: INPS, separate management for collaborators, INAIL. The month boxes are runs of their
// own constants; the PAT is in boxes at size 12, the rest at 10.
constexpr Righe<46> righePrevidenziali = [] {
    // The table is exactly full: 2 heading rows, 7 for INPS, 12 months, 5 for collaborators, 12
    // months and 8 at the end make 46. Any further row needs a larger size.
    Righe<46> t;
    t += codiceFiscale;
    t += modulo1;
    constexpr Riga inps[] = {
        {2.9f, 5, 0, campo(362)},  {2.9f, 8, 0, campo(363)},     {2.9f, 9.6f, 0, campo(364)},
        {2.9f, 11, 0, campo(365)}, {2.9f, 14.4f, 0, campo(366)}, {2.9f, 17.4f, 0, campo(367)},
        {4.1f, 13, 0, campo(368)},  // all months
    };
    t += inps;
    // Four runs cover months 1 to 12 of `campo` 368, with different bases and steps to follow the
    // boxes of the form. The month number itself enters the position, which is why the last two
    // runs can share 13.3 and 0.5 without overlapping: month 7 falls at 13.3 + 3.5 = 16.8 cm and
    // month 10 at 18.3 cm.
    t.serie(4.1f, 13.5, 0.4, 1, 3, campo(368));
    t.serie(4.1f, 13.8, 0.4, 4, 6, campo(368));
    t.serie(4.1f, 13.3, 0.5, 7, 9, campo(368));
    t.serie(4.1f, 13.3, 0.5, 10, 12, campo(368));
    constexpr Riga collaboratori[] = {
        {16, 5.1f, 0, campo(381)}, {16, 9.3f, 0, campo(382)},    {16, 13.2f, 0, campo(383)},
        {16, 17, 0, campo(384)},   {17.2f, 4.5f, 0, campo(385)},  // all months
    };
    t += collaboratori;
    // Both halves use the same base and step, so the twelve boxes are evenly spaced: month 6 at
    // 4.8 + 3 = 7.8 cm, month 7 at 8.3 cm.
    t.serie(17.2f, 4.8, 0.5, 1, 6, campo(385));
    t.serie(17.2f, 4.8, 0.5, 7, 12, campo(385));
    // The start and end dates are each one row made of two fields, 442 with 443 and 444 with 445.
    // The second field of each pair is named only in the rule, so it has no row of its own.
    constexpr Riga inail[] = {
        {17.2f, 12.1f, 0, campo2(101)},
        {17.2f, 14.1f, 0, campo2(102)},
        {23.5f, 4.5f, 0, campo(440)},
        {23.5f, 5.7f, 12, campo(441), spazia(11)},   // PAT
        {23.5f, 11.8f, 0, campo(442), unisci(443)},  // start: day and month
        {23.5f, 14.5f, 0, campo(444), unisci(445)},  // end: day and month
        {23.5f, 17.1f, 0, campo(446)},
        {23.5f, 19.2f, 0, campo(447)},
    };
    t += inail;
    return t;
}();

// cuo10021: severance pay and other indemnities; points 814 and 815 are dates (dataStampa 2 1).
constexpr Righe<66> righeTfr1 = [] {
    // Two heading rows and 64 rows of points fill the 66 exactly; a new row needs a larger size.
    Righe<66> t;
    t += codiceFiscale;
    t += modulo1;
    // The line at 13.4 cm passes from one array to the other: `campo` 500 is followed by `campo2`
    // 1, and the rest of the page reads `campo2`. Fields 496 and 497 are drawn between 483 and
    // 484, where their boxes are.
    constexpr Riga righe[] = {
        {3.3f, 5.3f, 0, campo(448)},
        {3.3f, 8.3f, 0, campo(449)},
        {3.3f, 11.3f, 0, campo(450)},
        {3.3f, 14.1f, 0, campo(451)},
        {3.3f, 17, 0, campo(452)},
        {4.2f, 5.3f, 0, campo(453)},
        {4.2f, 8.3f, 0, campo(454)},
        {4.2f, 11.3f, 0, campo(455)},
        {4.2f, 14.1f, 0, campo(456)},
        {4.2f, 17, 0, campo(457)},
        {5, 5.3f, 0, campo(458)},
        {5, 8.3f, 0, campo(459)},
        {5, 11.3f, 0, campo(460)},
        {6.6f, 4.6f, 0, campo(461), data(2, 1)},
        {6.6f, 7.5f, 0, campo(462), data(2, 1)},
        {6.6f, 10.9f, 0, campo(463)},
        {6.6f, 13.8f, 0, campo(464)},
        {6.6f, 15.4f, 0, campo(465)},
        {6.6f, 16.1f, 0, campo(466)},
        {12.1f, 4.4f, 0, campo(482)},
        {12.1f, 5.3f, 0, campo(483)},
        {12.1f, 6.3f, 0, campo(496)},
        {12.1f, 7.3f, 0, campo(497)},
        {12.1f, 8.1f, 0, campo(484)},
        {12.1f, 9.2f, 0, campo(485)},
        {12.1f, 10.2f, 0, campo(486)},
        {12.1f, 11.8f, 0, campo(488)},
        {12.1f, 14.8f, 0, campo(489)},
        {12.1f, 17.4f, 0, campo(490)},
        {12.1f, 18.3f, 0, campo(491)},
        {12.1f, 18.9f, 0, campo(492)},
        {13.4f, 5.5f, 0, campo(493)},
        {13.4f, 8.5f, 0, campo(498)},
        {13.4f, 10.3f, 0, campo(499)},
        {13.4f, 13.5f, 0, campo(500)},
        {13.4f, 15.2f, 0, campo2(1)},
        {15.2f, 5.2f, 0, campo2(2)},
        {15.2f, 7.8f, 0, campo2(3)},
        {15.2f, 9.3f, 0, campo2(4)},
        {15.2f, 11.8f, 0, campo2(5)},
        {15.2f, 14.1f, 0, campo2(6)},
        {16.8f, 4.7f, 0, campo2(7)},
        {16.8f, 6.4f, 0, campo2(8)},
        {16.8f, 8.6f, 0, campo2(9)},
        {18, 4.4f, 0, campo2(10)},
        {18, 5.3f, 0, campo2(11)},
        {18, 7.2f, 0, campo2(12)},
        {18, 8.1f, 0, campo2(13)},
        {18, 10, 0, campo2(14)},
        {18, 10.9f, 0, campo2(15)},
        {18, 11.9f, 0, campo2(16)},
        {18, 14.5f, 0, campo2(17)},
        {18, 17.1f, 0, campo2(18)},
        {19.3f, 4.6f, 0, campo2(19)},
        {19.3f, 5.3f, 0, campo2(20)},
        {19.3f, 5.9f, 0, campo2(21)},
        {19.3f, 7.5f, 0, campo2(22)},
        {19.3f, 14.2f, 0, campo2(23)},
        {19.3f, 16.2f, 0, campo2(24)},
        {21, 5.2f, 0, campo2(25)},
        {21, 7.8f, 0, campo2(26)},
        {21, 9, 0, campo2(27)},
        {21, 11.8f, 0, campo2(28)},
        {21, 14.8f, 0, campo2(29)},
    };
    t += righe;
    return t;
}();

// cuo11021: points 894 to 920.
constexpr Riga righeTfr2[] = {
    codiceFiscale,
    modulo1,
    {3.3f, 5.2f, 0, campo2(52)},
    {3.3f, 9.8f, 0, campo2(53)},
    {3.3f, 11, 0, campo2(54)},
    {3.3f, 11.8f, 0, campo2(55)},
    {3.3f, 13.2f, 0, campo2(56)},
    {3.3f, 13.9f, 0, campo2(57)},
    {4.6f, 5.3f, 0, campo2(59)},
    {4.6f, 8.2f, 0, campo2(60)},
    {4.6f, 11.3f, 0, campo2(61)},
    {4.6f, 13.9f, 0, campo2(62)},
    {4.6f, 16.9f, 0, campo2(63)},
    {5.9f, 5.3f, 0, campo2(64)},
    {5.9f, 8.2f, 0, campo2(65)},
    {5.9f, 11.3f, 0, campo2(66)},
    {5.9f, 14.3f, 0, campo2(67)},
    {5.9f, 17.3f, 0, campo2(68)},
    {7.2f, 5.3f, 0, campo2(69)},
    {7.2f, 8.2f, 0, campo2(70)},
    {7.2f, 11.3f, 0, campo2(71)},
    {8.8f, 5.3f, 0, campo2(72)},
    {8.8f, 11.3f, 0, campo2(73)},
    {8.8f, 16.9f, 0, campo2(74)},
    {10, 5.3f, 0, campo2(103)},
};

// cuo12021: the nineteen annotation codes in one row; the free annotations' texts are not drawn.
constexpr Riga righeAnnotazioni[] = {
    codiceFiscale,
    modulo1,
    {2.3f, 5.3f, 0, campo2(75)},
    {2.3f, 6.1f, 0, campo2(76)},
    {2.3f, 6.8f, 0, campo2(77)},
    {2.3f, 7.6f, 0, campo2(78)},
    {2.3f, 8.4f, 0, campo2(79)},
    {2.3f, 9.1f, 0, campo2(80)},
    {2.3f, 9.8f, 0, campo2(81)},
    {2.3f, 10.5f, 0, campo2(82)},
    {2.3f, 11.2f, 0, campo2(83)},
    {2.3f, 12, 0, campo2(84)},
    {2.3f, 12.7f, 0, campo2(85)},
    {2.3f, 13.5f, 0, campo2(86)},
    {2.3f, 14.4f, 0, campo2(87)},
    {2.3f, 15.2f, 0, campo2(88)},
    {2.3f, 15.9f, 0, campo2(89)},
    {2.3f, 16.7f, 0, campo2(90)},
    {2.3f, 17.4f, 0, campo2(91)},
    {2.3f, 18.3f, 0, campo2(92)},
    {2.3f, 18.9f, 0, campo2(93)},
};

}  // namespace

// The views given to these pages point into tables with static storage, so they stay valid for the
// whole run. The objects are `const`, which at namespace scope means internal linkage unless an
// `extern` declaration comes first; a page added here needs one to be reachable from other files.
const stampa::Pagina fiscale1{"cuo4021", 10, righeFiscale1.righe()};
const stampa::Pagina fiscale2{"cuo5021", 10, righeFiscale2.righe()};
const stampa::Pagina fiscale3{"cuo6021", 10, righeFiscale3.righe()};
// Same model as `fiscale3` but with its own table: only the heading and the block of points 511 to
// 526 are written over the form, and the rest of the sheet stays blank.
const stampa::Pagina modulo2{"cuo6021", 10, righeModulo2.righe()};
const stampa::Pagina modulo3{"cuo6021", 10, righeModulo3.righe()};
const stampa::Pagina familiari{"cuo7021", 10, righeFamiliari.righe()};
// No field but the fiscal code is written on this model. Its table is a plain array, like those of
// `tfr2` and `annotazioni`, since there is nothing to assemble from parts.
const stampa::Pagina intestazione{"cuo8021", 10, righeIntestazione};
const stampa::Pagina previdenziali{"cuo9021", 10, righePrevidenziali.righe()};
const stampa::Pagina tfr1{"cuo10021", 10, righeTfr1.righe()};
const stampa::Pagina tfr2{"cuo11021", 10, righeTfr2};
const stampa::Pagina annotazioni{"cuo12021", 10, righeAnnotazioni};

}  // namespace stampaCU
