#include "prints/cu/pagineCU.h"

#include <array>

namespace stampaCU {

namespace {

using namespace stampa;

// cuo1021, the frontispiece: page size 10, the agent's fiscal codes in boxes at 12. The
// communication type puts one "X" at one of three places; 0, a blank or any other value none.
constexpr Riga righeFrontespizio[] = {
    {4.1f, 11.8f, 12, campi(3), spazia(16)},
    {5.3f, 6.5f, 12, testo("X"), comeSta, seVal(campi(1), 1)},
    {5.3f, 12.4f, 12, testo("X"), comeSta, seVal(campi(1), 2)},
    {5.3f, 16.7f, 12, testo("X"), comeSta, seVal(campi(1), 3)},
    {6.7f, 4.9f, 0, campi(3)},
    {7.9f, 4.9f, 0, campi(5)},
    {7.9f, 12.8f, 0, campi(6)},
    {9.1f, 4.9f, 0, campi(7)},
    {9.1f, 9.1f, 0, campi(8)},
    {10.4f, 4.9f, 0, campi(9)},
    {10.4f, 12, 0, campi(10)},
    {10.4f, 14.4f, 12, campi(11), spazia(11)},
    {11.6f, 4.9f, 0, campi(12)},
    {11.6f, 12.8f, 0, campi(13)},
    {12.9f, 5.4f, 0, campi(14), numero},  // the number of employee certifications
    {12.9f, 9.4f, 0, campi(16)},
    {12.9f, 13.2f, 0, campi(17)},
    {14.2f, 8.4f, 0, campi(20)},
    {15, 19.1f, 0, campi(21)},
    {15.9f, 6.3f, 0, campi(22), data(1, 2)},
    {15.9f, 13.2f, 0, campi(23)},
};

// The self-employed print's frontispiece: the same page with the number of self-employed
// certifications (field 15) where the employee ones (field 14) stand.
constexpr auto righeFrontespizioAutonomi = [] {
    std::array<Riga, std::size(righeFrontespizio)> t{};
    for (std::size_t i = 0; i < t.size(); ++i) {
        t[i] = righeFrontespizio[i];
        if (t[i].da.fonte == Fonte::campi && t[i].da.numero == 14) t[i].da = campi(15);
    }
    return t;
}();

// cuo2021, the quadro CT: size 11 throughout.
constexpr Riga righeQuadroCT[] = {
    {5.9f, 4.2f, 0, campi(3), spazia(16)},
    {7, 4.9f, 0, campi(34)},
    {7, 10, 0, campi(8)},
    {9.6f, 9, 0, campi(35)},
    {9.6f, 17.2f, 0, campi(37)},
    {11.7f, 10.5f, 0, campi(20)},
    {11.7f, 17.4f, 0, campi(38)},
    {12.8f, 4.9f, 0, campi(39)},
    {12.9f, 10.2f, 0, campi(41)},
    {15.1f, 12.9f, 0, campi(16)},
};

// cus1021, the certificate's first page: the agent (points 1 to 11), the payee's identity, birth,
// fiscal domicile and foreign residence, the certificate date. Size 10 throughout.
constexpr Riga righePrimaPagina[] = {
    {2.9f, 17, 0, testo("2020")},
    {5.4f, 5.1f, 0, campi(3)},
    {5.4f, 9.8f, 0, campi(5)},
    {5.4f, 15.5f, 0, campi(6)},
    {6.2f, 5.1f, 0, campi(28)},
    {6.2f, 11.5f, 0, campi(29)},
    {6.2f, 12.5f, 0, campi(30)},
    {6.2f, 14, 0, campi(31)},
    {7.1f, 5.1f, 0, campi(7)},
    {7.1f, 9.8f, 0, campi(8)},
    {7.1f, 16.5f, 0, campi(27)},
    {7.1f, 18.2f, 0, campi(32)},
    {7.9f, 5.1f, 0, campo(1)},
    {7.9f, 9.8f, 0, campo(2)},
    {7.9f, 15.5f, 0, campo(3)},
    {9.2f, 4.5f, 0, campo(4)},
    {9.2f, 5.3f, 0, campo(5), data(1, 2)},
    {9.2f, 8.6f, 0, campo(6)},
    {9.2f, 12.9f, 0, campo(7)},
    {9.2f, 15.7f, 0, campo(8)},
    {9.2f, 17.1f, 0, campo(9)},
    {9.2f, 18.5f, 0, campo(10)},
    {10.5f, 5.1f, 0, campo(11)},
    {10.5f, 15.4f, 0, campo(12)},
    {10.5f, 16.5f, 0, campo(13)},
    {11.7f, 5.1f, 0, campo(14)},
    {11.7f, 15.5f, 0, campo(15)},
    {11.7f, 16.5f, 0, campo(16)},
    {12.9f, 5.1f, 0, campi(9)},
    {14.2f, 5.1f, 0, campo(17)},
    {14.2f, 9.8f, 0, campo(18)},
    {15.5f, 5.1f, 0, campo(19)},
    {15.5f, 16.5f, 0, campo(20)},
    {15.5f, 18.2f, 0, campo(21)},
    {16.8f, 4.7f, 0, campi(26), data(1, 2)},  // the certificate date
};

// cus7021, the self-employed section: size 11, every field as stored.
constexpr Riga righeAutonomi[] = {
    {1.1f, 5.1f, 0, campo(1)},    {1.1f, 19.2f, 0, testo("0 1")},  // module number
    {3.9f, 4.7f, 0, campo(52)},   {5.4f, 6.1f, 0, campo(53)},     {5.4f, 7.9f, 0, campo(54)},
    {5.4f, 11.4f, 0, campo(22)},  {5.4f, 16.4f, 0, campo(23)},    {6.6f, 4.7f, 0, campo(55)},
    {6.6f, 6.4f, 0, campo(24)},   {6.6f, 11.4f, 0, campo(25)},    {6.6f, 16.4f, 0, campo(26)},
    {7.9f, 6.4f, 0, campo(28)},   {7.9f, 11.4f, 0, campo(29)},    {7.9f, 16.4f, 0, campo(30)},
    {9.2f, 6.4f, 0, campo(31)},   {9.2f, 11.4f, 0, campo(32)},    {9.2f, 16.4f, 0, campo(33)},
    {10.4f, 6.4f, 0, campo(34)},  {10.4f, 11.4f, 0, campo(35)},   {10.4f, 16.4f, 0, campo(36)},
    {11.7f, 6.4f, 0, campo(37)},  {11.7f, 11.4f, 0, campo(38)},   {11.7f, 16.4f, 0, campo(39)},
    {12.9f, 6.4f, 0, campo(40)},  {12.9f, 11.4f, 0, campo(41)},   {14.3f, 6.4f, 0, campo(42)},
    {14.3f, 11.4f, 0, campo(43)}, {15.5f, 6.4f, 0, campo(44)},    {15.5f, 11.4f, 0, campo(45)},
    {15.5f, 16.4f, 0, campo(46)}, {16.7f, 6.4f, 0, campo(47)},    {16.7f, 11.4f, 0, campo(48)},
    {16.7f, 16.4f, 0, campo(49)},
};

}  // namespace

const stampa::Pagina frontespizioDipendenti{"cuo1021", 10, righeFrontespizio};
const stampa::Pagina frontespizioAutonomi{"cuo1021", 10, righeFrontespizioAutonomi};
const stampa::Pagina quadroCT{"cuo2021", 11, righeQuadroCT};
const stampa::Pagina primaPagina{"cus1021", 10, righePrimaPagina};
const stampa::Pagina paginaAutonomi{"cus7021", 11, righeAutonomi};

}  // namespace stampaCU
