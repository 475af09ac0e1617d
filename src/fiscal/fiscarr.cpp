#include "fiscal/fiscarr.h"

namespace {

constexpr int normale = 12;  // an amount

// In rows of four; box 73, the withholding agent's fiscal code, is wider.
const BoxTerzaPagina boxes[] = {
    {49, 1, 1, "Compensi arretrati det.", normale},
    {50, 1, 2, "Compensi arret. no det.", normale},
    {51, 1, 3, "Totale ritenute", normale},
    {52, 1, 4, "Ritenute sospese", normale},
    {53, 2, 1, "Anno apertura successione", normale},
    {54, 2, 2, "Compensi arretrati det.", normale},
    {55, 2, 3, "Compensi arret. no det.", normale},
    {56, 2, 4, "Ritenute operate", normale},
    {57, 3, 1, "Ritenute sospese", normale},
    {58, 3, 2, "Detrazioni", normale},
    {59, 3, 3, "Periodo d'imposta", normale},
    {60, 3, 4, "C.F. Sostituto", normale},
    {61, 4, 1, "Totale redditi", normale},
    {62, 4, 2, "Totale ritenute", normale},
    {63, 4, 3, "Ritenute sospese", normale},
    {64, 4, 4, "Causale", normale},
    {65, 5, 1, "Redditi", normale},
    {66, 5, 2, "Titolo", normale},
    {67, 5, 3, "Ritenute IRPEF", normale},
    {68, 5, 4, "Ritenute sospese", normale},
    {69, 6, 1, "Partecipazioni Anni", normale},
    {70, 6, 2, "Paretcipazioni Mesi", normale},
    {71, 6, 3, "Aliquote", normale},
    {72, 6, 4, "Anticip. reintegrate", normale},
    {73, 7, 1, "Codice fiscale sostituto", 24},
};

}  // namespace

// "indietro" shows the second page as the first page does, on recFiscale; "avanti" only closes.
fiscarr::fiscarr(Modulo& m) : terzaPagina(m, "fiscarr", 7, boxes, "datifiscali2", nullptr) {}
