/*
 * Lays out the pages of the short CU as data. A table row gives a height and a left position in
 * centimetres, a text size, the field or fixed text drawn there and, where needed, a format such
 * as data or spazia. Two tables are built by constant lambdas that append fixed rows, loops and
 * month runs to a Righe of stated size; the others are plain arrays. The Pagina constants at the
 * end join a table to its model and text size, and stsint::certificato sends them to the document
 * in order. The payee's values arrive only at print time, so the same tables serve one certificate
 * after another.
 */
#include "prints/cu/pagineSintetica.h"

namespace stampaCU {

namespace {

using namespace stampa;

// Shared by cus2021 and cus3021 alone, where the module number stands at 19.2 cm. The later tables
// that carry it write their own row at 19.1 cm, so moving this one leaves them where they are.
constexpr Riga modulo{1.1f, 19.2f, 0, testo("0 1")};

// cus2021: incomes, days and dates (point 8 dataStampa 1 2, point 9 2 1), withholdings, points 54
// to 402. Points 10 and 11 stand a little higher than the rest of their row, as on the model.
constexpr Riga righeDatiFiscali[] = {
    {1.1f, 4.8f, 0, campo(1)},
    modulo,
    {3.7f, 5.3f, 0, campo(22)},
    {3.7f, 8.9f, 0, campo(23)},
    {3.7f, 12.6f, 0, campo(24)},
    {3.7f, 16.2f, 0, campo(25)},
    {5.4f, 5.3f, 0, campo(26)},
    {5.4f, 8.9f, 0, campo(27)},
    {5.4f, 10.4f, 0, campo(28)},
    {5.4f, 12, 0, campo(29), data(1, 2)},
    {5.4f, 14.9f, 0, campo(30), data(2, 1)},  // after the zero rule of the print
    {5.3f, 18, 0, campo(31)},
    {5.3f, 19, 0, campo(32)},
    {6.7f, 8.9f, 0, campo2(119)},
    {6.7f, 10.4f, 0, campo2(120)},
    {8, 5.3f, 0, campo(33)},
    {8, 8.2f, 0, campo(34)},
    {8, 11.2f, 0, campo(38)},
    {8, 14.2f, 0, campo(39)},
    {8, 17.2f, 0, campo(41)},
    {9.2f, 5.3f, 0, campo(42)},
    {9.2f, 8.2f, 0, campo(43)},
    {9.2f, 14.2f, 0, campo(45)},
    {9.2f, 17.2f, 0, campo(46)},
    {10.5f, 5.2f, 0, campo(121), carattere(1)},
    {10.5f, 6.7f, 0, campo(121), carattere(2)},
    {10.5f, 9.3f, 0, campo(57)},
    {10.5f, 12, 0, campo(61)},
    {10.5f, 14.6f, 0, campo(66)},
    {10.5f, 17.4f, 0, campo(71)},
    {11.8f, 5.3f, 0, campo(58)},
    {11.8f, 7.9f, 0, campo(62)},
    {11.8f, 10.5f, 0, campo(67)},
    {11.8f, 13.2f, 0, campo(72)},
    {13.1f, 5.3f, 0, campo(79)},
    {13.1f, 7.9f, 0, campo(80)},
    {13.1f, 10.5f, 0, campo(82)},
    {13.1f, 13.3f, 0, campo(84)},
    {13.1f, 15.9f, 0, campo(85)},
    {13.9f, 5.3f, 0, campo(87)},
    {13.9f, 7.9f, 0, campo(88)},
    {13.9f, 10.5f, 0, campo(89)},
    {15.1f, 5.3f, 0, campo(105)},
    {15.1f, 8.1f, 0, campo(109)},
    {15.1f, 11, 0, campo(114)},
    {15.1f, 13.9f, 0, campo(119)},
    {16.4f, 5.3f, 0, campo(106)},
    {16.4f, 8.1f, 0, campo(110)},
    {16.4f, 11, 0, campo(115)},
    {16.4f, 13.9f, 0, campo(120)},
    {17.7f, 5.3f, 0, campo(127)},
    {17.7f, 9.2f, 0, campo(128)},
    {17.7f, 13.1f, 0, campo(130)},
    {17.7f, 17, 0, campo(132)},
    {18.6f, 5.3f, 0, campo(133)},
    {18.6f, 9.2f, 0, campo(135)},
    {18.6f, 13.1f, 0, campo(136)},
    {18.6f, 17, 0, campo(137)},
    {19.4f, 4.9f, 0, campo(138)},
    {19.4f, 6.5f, 0, campo(139)},
    {19.4f, 8.8f, 0, campo(140)},
    {19.4f, 10.5f, 0, campo(141)},
    {21.1f, 5.3f, 0, campo(150)},
    {21.1f, 9.1f, 0, campo(151)},
    {21.1f, 12.9f, 0, campo(152)},
    {21.1f, 16.7f, 0, campo(153)},
    {21.9f, 5.3f, 0, campo(154)},
    {21.9f, 9.1f, 0, campo(155)},
    {21.9f, 12.9f, 0, campo(156)},
    {21.9f, 16.7f, 0, campo(179)},
    {22.8f, 5.3f, 0, campo(157)},
    {22.8f, 9.1f, 0, campo(158)},
    {22.8f, 12.9f, 0, campo(159)},
    {22.8f, 16.7f, 0, campo(160)},
    {23.7f, 5.3f, 0, campo(161)},
    {23.7f, 9.1f, 0, campo(162)},
    {23.7f, 12.9f, 0, campo(122)},
    {23.7f, 16.7f, 0, campo(163)},
    {24.5f, 5.3f, 0, campo(164)},
    {24.5f, 9.1f, 0, campo(165)},
    {24.5f, 12.9f, 0, campo(166)},
    {24.5f, 16.7f, 0, campo(167)},
    {27, 4.7f, 0, campo(168)},
    {27, 6.4f, 0, campo(169)},
    {27, 9.4f, 0, campo(170)},
    {27, 12.8f, 0, campo2(121)},
    {27, 14.5f, 0, campo2(122)},
    {27, 17.5f, 0, campo2(123)},
};

// cus3021: supplementary pension (point 415 dataStampa 2 1), charges, year-end adjustment, points 481
// to 576.
constexpr Riga righeDatiFiscali2[] = {
    {1.1f, 5, 0, campo(1)},        modulo,
    {2.9f, 4.3f, 0, campo(176)},   {2.9f, 6.3f, 0, campo(177)},
    {2.9f, 10.1f, 0, campo(178)},  {2.9f, 17.1f, 0, campo(180), data(2, 1)},
    {7.1f, 5.3f, 0, campo(193)},   {7.1f, 8.4f, 0, campo(194)},
    {7.1f, 9.8f, 0, campo(195)},   {8.4f, 5.3f, 0, campo(202)},
    {8.4f, 8.7f, 0, campo(203)},   {8.4f, 12.1f, 0, campo(204)},
    {8.4f, 15.4f, 0, campo(206)},  {10.1f, 17.4f, 0, campo(226)},
    {11.3f, 5.3f, 0, campo(228)},  {11.3f, 7.9f, 0, campo(229)},
    {11.3f, 8.9f, 0, campo(230)},  {11.3f, 10.4f, 0, campo(231)},
    {12.6f, 5.3f, 0, campo(232)},  {12.6f, 9.1f, 0, campo(233)},
    {12.6f, 13.2f, 0, campo(234)}, {13.8f, 5.3f, 0, campo(245)},
    {13.8f, 9.1f, 0, campo(246)},  {13.8f, 13.1f, 0, campo(247)},
    {13.8f, 16.6f, 0, campo(248)}, {14.7f, 5.3f, 0, campo(249)},
    {14.7f, 9.1f, 0, campo(250)},  {16, 5.3f, 0, campo(251)},
    {16, 9.1f, 0, campo(252)},     {16, 13.1f, 0, campo(253)},
    {16, 16.9f, 0, campo(254)},    {18.9f, 5.3f, 0, campo(263)},
    {18.9f, 8.4f, 0, campo(264)},  {18.9f, 11.4f, 0, campo(265)},
    {18.9f, 14.3f, 0, campo(266)}, {18.9f, 17.3f, 0, campo(267)},
    {19.8f, 5.3f, 0, campo(268)},  {19.8f, 14.3f, 0, campo(270)},
    {19.8f, 17.3f, 0, campo(271)}, {20.7f, 5.3f, 0, campo(272)},
    {20.7f, 8.4f, 0, campo(273)},  {20.7f, 11.4f, 0, campo(274)},
    {20.7f, 14.3f, 0, campo(275)}, {21.5f, 5.3f, 0, campo(276)},
    {21.5f, 8.4f, 0, campo(277)},  {21.5f, 11.4f, 0, campo(278)},
    {22.7f, 5.3f, 0, campo(287)},  {22.7f, 9, 0, campo(288)},
    {22.7f, 12.8f, 0, campo(289)}, {22.7f, 16.5f, 0, campo(290)},
    {24.1f, 5.1f, 0, campo(211)},  {24.1f, 7.1f, 0, campo(212)},
    {24.1f, 9.7f, 0, campo(213)},  {24.1f, 17.9f, 0, campo(214)},
};

// cus4021: the dependants' grid, the large-family percentage. The other-dependant and disabled boxes
// move right from one further dependant's row to the next, as on the model.
constexpr Righe<53> righeFamiliari = [] {
    // The size is the sum of the rows added below: 12 fixed ones, 5 lines of 8 boxes and the
    // closing one, 12 + 40 + 1 = 53. Adding or removing a row changes that sum, and the size has
    // to follow it.
    Righe<53> t;
    // These lines are placed one by one because they have fewer boxes than the grid. The one at
    // 3.3 cm has seven, without the altro column, and ends at field 304, just before the grid's
    // first field, 305.
    constexpr Riga righe[] = {
        {1.1f, 5.1f, 0, campo(1)},    {1.1f, 19.1f, 0, testo("0 1")}, {2.8f, 4.9f, 0, campo(295)},
        {2.8f, 9, 0, campo(296)},     {2.8f, 15.1f, 0, campo(297)},   {3.3f, 4.9f, 0, campo(298)},
        {3.3f, 7.5f, 0, campo(299)},  {3.3f, 9, 0, campo(300)},       {3.3f, 15.1f, 0, campo(301)},
        {3.3f, 16.3f, 0, campo(302)}, {3.3f, 17.5f, 0, campo(303)},   {3.3f, 18.9f, 0, campo(304)},
    };
    t += righe;
    // What differs from one grid line to the next: its height and the positions of its second and
    // third boxes. The other six columns are constants in the loop.
    struct Linea {
        float y, altro, disabile;
    };
    // The heights go on in steps of 0.4 cm from the 3.3 cm line above. The two movable boxes shift
    // over the first three lines, altro 6.2, 6.5, 6.8 and disabile 7.5, 7.9, 8.1, and then stay
    // there.
    constexpr Linea linee[] = {
        {3.7f, 6.2f, 7.5f}, {4.1f, 6.5f, 7.9f}, {4.5f, 6.8f, 8.1f}, {4.9f, 6.8f, 8.1f}, {5.3f, 6.8f, 8.1f}};
    for (int k = 0; k < 5; ++k) {
        const Linea& l = linee[k];
        // Kept in the order of the fields within a line, since j picks both the position and the
        // field; swapping two entries would print each value in the other's box.
        const float x[] = {4.9f, l.altro, l.disabile, 9, 15.1f, 16.3f, 17.5f, 18.9f};
        // Each line takes eight consecutive fields. For k = 2 and j = 1 that is 305 + 16 + 1 =
        // field 322, at height 4.5 and position 6.8; the last box, k = 4 and j = 7, is field 344.
        for (int j = 0; j < 8; ++j) t += Riga{l.y, x[j], 0, campo(305 + 8 * k + j)};
    }
    // Not part of the grid's numbering: fields 345 to 360 have no row in this table.
    t += Riga{6.6f, 13.8f, 0, campo(361)};
    return t;
}();

// cus5021: INPS, co.co.co and INAIL (the month boxes are runs of their own constants, the PAT in
// boxes at size 12), severance points 801 to 813 and 920.
constexpr Righe<60> righePrevidenzaTfr = [] {
    // The 60 rows are 9 in inps, 12 month boxes, 5 in collaboratori, 12 month boxes again and 22
    // in resto.
    Righe<60> t;
    constexpr Riga inps[] = {
        {1.1f, 5.1f, 0, campo(1)},    {1.1f, 19.1f, 0, testo("0 1")},
        {2.9f, 5.1f, 0, campo(362)},  {2.9f, 8.1f, 0, campo(363)},
        {2.9f, 9.4f, 0, campo(364)},  {2.9f, 11.4f, 0, campo(365)},
        {2.9f, 14.9f, 0, campo(366)}, {2.9f, 17.9f, 0, campo(367)},
        {4.2f, 13.1f, 0, campo(368)},  // all months
    };
    t += inps;
    // Four runs of three cover months 1 to 12 once each, all from field 368. The step is 0.4 in
    // the first two runs and 0.5 in the last two, so a single run with one start and one step
    // could not place them.
    t.serie(4.2f, 13.5, 0.4, 1, 3, campo(368));
    t.serie(4.2f, 13.9, 0.4, 4, 6, campo(368));
    t.serie(4.2f, 13.6, 0.5, 7, 9, campo(368));
    t.serie(4.2f, 13.5, 0.5, 10, 12, campo(368));
    constexpr Riga collaboratori[] = {
        {16, 5.5f, 0, campo(381)}, {16, 9.3f, 0, campo(382)},    {16, 13.2f, 0, campo(383)},
        {16, 17, 0, campo(384)},   {17.3f, 4.5f, 0, campo(385)},  // all months
    };
    t += collaboratori;
    // Here both halves of the year have the same start and step, 4.8 and 0.5.
    t.serie(17.3f, 4.8, 0.5, 1, 6, campo(385));
    t.serie(17.3f, 4.8, 0.5, 7, 12, campo(385));
    // A row with unisci draws two fields, so 443 and 445 have no row of their own. The PAT row
    // alone names a text size; the 0 of the others leaves them at the page's 10.
    constexpr Riga resto[] = {
        {17.3f, 12.1f, 0, campo2(101)},
        {17.3f, 14.1f, 0, campo2(102)},
        {23.6f, 4.6f, 0, campo(440)},
        {23.6f, 5.7f, 12, campo(441), spazia(11)},  // PAT
        {23.6f, 11.9f, 0, campo(442), unisci(443)},
        {23.6f, 14.5f, 0, campo(444), unisci(445)},
        {23.6f, 17.1f, 0, campo(446)},
        {23.6f, 19.3f, 0, campo(447)},
        {25.7f, 5.3f, 0, campo(448)},
        {25.7f, 8.3f, 0, campo(449)},
        {25.7f, 11.3f, 0, campo(450)},
        {25.7f, 14.1f, 0, campo(451)},
        {25.7f, 17, 0, campo(452)},
        {26.6f, 5.3f, 0, campo(453)},
        {26.6f, 8.3f, 0, campo(454)},
        {26.6f, 11.3f, 0, campo(455)},
        {26.6f, 14.1f, 0, campo(456)},
        {26.6f, 17, 0, campo(457)},
        {27.4f, 5.3f, 0, campo(458)},
        {27.4f, 8.3f, 0, campo(459)},
        {27.4f, 11.3f, 0, campo(460)},
        {27.4f, 14.1f, 0, campo2(103)},
    };
    t += resto;
    return t;
}();

// cus6021's heading; the annotation lines follow at size 6.
constexpr Riga righeNote[] = {{1.1f, 5.3f, 0, campo(1)}, {1.1f, 19.1f, 0, testo("0 1")}};

// cus9021 at size 14: the agent's and the payee's identity.
constexpr Riga righeIdentita[] = {
    {5.5f, 4.6f, 0, campi(3)},  {8, 4.6f, 0, campo(1)},      {9.7f, 4.6f, 0, campo(2)},
    {9.7f, 11.8f, 0, campo(3)}, {9.7f, 18.5f, 0, campo(4)},  {11.2f, 4.6f, 0, campo(5), data(2, 1)},
    {11.2f, 8.6f, 0, campo(6)}, {11.2f, 18.6f, 0, campo(7)},
};

}  // namespace

const stampa::Pagina datiFiscali{"cus2021", 10, righeDatiFiscali};
const stampa::Pagina datiFiscali2{"cus3021", 10, righeDatiFiscali2};
const stampa::Pagina familiariSint{"cus4021", 10, righeFamiliari.righe()};
const stampa::Pagina previdenzaTfr{"cus5021", 10, righePrevidenzaTfr.righe()};
// The heading at 1.1 cm stays clear of the annotation lines, the first of which stsint puts at 2 +
// 0.5 = 2.5 cm on this same page, left open for them.
const stampa::Pagina paginaNote{"cus6021", 10, righeNote};
// The first row reads campi, the frontispiece's fields, and the others read campo, the fields of
// the payee's record.
const stampa::Pagina identita{"cus9021", 14, righeIdentita};
const stampa::Pagina chiusura{"cus10021", 10, {}};

}  // namespace stampaCU
