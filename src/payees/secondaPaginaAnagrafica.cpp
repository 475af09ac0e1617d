/*
 * Gives the derived pages their window look and saving rules, moves among their boxes by keyboard,
 * and splits a picked country row between a code box and a name box.
 */
#include "payees/secondaPaginaAnagrafica.h"

#include <utility>

#include "payees/sceltaStatoEstero.h"
#include "records/archivioDipendenti.h"
#include "shell/tastiera.h"

namespace {

// A country row: the code in positions 1 to 3, the name from position 5.
constexpr std::size_t inizioNomeStato = 4;
constexpr std::size_t cifreCodiceStato = 3;

}  // namespace

secondaPaginaAnagrafica::secondaPaginaAnagrafica(Modulo& m, std::string nome, std::string caption,
                                                 int larghezzaLocalita)
    : paginaRecord(m, std::move(nome), std::move(caption), 11400, 4200,
                   {.conferma = true, .f9Salva = true, .titolo = titoloDipendenti}),
      larghezzaLocalita_(larghezzaLocalita) {
    setFixedBorder(true);
    setCentred(true);
    setPicture("sfondo");
}

void secondaPaginaAnagrafica::Command2_Click() {
    const std::string_view riga = scegliStatoEstero(m_);
    // A cancel must leave here: on an empty view the substr from position 4 below would throw
    // std::out_of_range.
    if (riga.empty()) return;
    Tx(21).setText(std::string(riga.substr(0, cifreCodiceStato)));
    // A name shorter than the width is taken whole; with a width of 5, "073 ZIMBABWE" gives
    // "ZIMBA".
    Tx(18).setText(std::string(riga.substr(inizioNomeStato, static_cast<std::size_t>(larghezzaLocalita_))));
}

void secondaPaginaAnagrafica::Tx_KeyDown(int i, int& keyCode, int) {
    muoviTraBox(Tx, i, keyCode);
}
