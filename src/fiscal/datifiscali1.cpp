#include "fiscal/datifiscali1.h"

#include "recordfiles/testo.h"
#include "records/recordDipendente.h"

namespace {

// The boxes in index order, seven rows of four: caption, field, help text (ending with the CU point).
constexpr BoxFiscale boxes[] = {
    {1, 1, 1, "Redditi tempo ind.", 22, " Redditi di lavoro a tempo indeterminato - 1"},
    {2, 1, 2, "Redditi tempo det.", 23, " Redditi di lavoro a tempo determinato - 2"},
    {3, 1, 3, "Redditi pensione", 24, " Redditi di pensione - 3"},
    {4, 1, 4, "Altri redditi", 25, " Altri redditi assimilati - 4"},
    {5, 2, 1, "Assegni coniuge", 26, " Assegni corrisposti al coniuge - 5"},
    {6, 2, 2, "Giorni detrazioni", 27, " Giorni detrazioni di lavoro - 6"},
    {7, 2, 3, "Giorni pensione", 28, " Giorni di pensione - 7"},
    {8, 2, 4, "Giorni marittimi", 216, " Giorni personale marittimi - 458"},
    {9, 3, 1, "Ritenute IRPEF", 33, " Ritenute Irpef - 21"},
    {10, 3, 2, "Add. reg. IRPEF", 34, " Addizionale Regionale - 22"},
    {11, 3, 3, "Add. reg. A.Pre", 35, " Addizionale Regionale Anno.Prec.trattenuta - 23"},
    {12, 3, 4, "Add. regionale rapporti cessati", 36, " Addizionale Regionale rapporti cessati - 24"},
    {13, 4, 1, "Add.Com.Saldo Anno P.", 37, " Addizionale Comunale Saldo Annp.prec. - 25"},
    {14, 4, 2, "Add.Com.Acconto Anno", 38, " Addizionale Comunale Acconto - 26"},
    {15, 4, 3, "Add.Com.Saldo Anno", 39, " Addizionale Comunale Saldo - 27"},
    {16, 4, 4, "Add.Com.Rapp. cessati Anno", 40, " Addizionale Comunale Rapporti cessati - 28"},
    {17, 5, 1, "Add.Com.Acconto Anno succ.", 41, " Addizionale Comunale Acconto Anno.succ. - 29"},
    {18, 5, 2, "Rit. IRPEF sospese", 42, " Ritenute Irpef sospese - 30"},
    {19, 5, 3, "Add. reg. sospesa", 43, " Addizionale Regionale sospesa - 31"},
    {20, 5, 4, "Add.reg. sospesa trattenute 2018", 44, " Addizionale Regionale sospesa per trattenute - 32"},
    {21, 6, 1, " Acc.Add.Com.Sosp", 45, " Addizionale Comunale Sospesa - Acconto - 33"},
    {22, 6, 2, "Add.Com.Sosp. Saldo", 46, " Addizionale Comunale Sospesa - Saldo - 34"},
    {23, 6, 3, "Add.Com.Sospesa. Tratt. Saldo", 47,
     " Addizionale Comunale Sospesa su Trattenute a Saldo - 35"},
    {24, 6, 4, "Add.Com.Sosp. Tratt.Acconto", 48,
     " Addizionale Comunale Sospesa su Trattenute in Acconto - 36"},
    {25, 7, 1, "Codice premi di risultato", 211, " Codice Premi di Risultato - 571"},
    {26, 7, 2, "Premi sogg.imposta sostitutiva", 212,
     " Premi di Risultato soggetti ad imposta sostitutiva- 572"},
    {27, 7, 3, "Benefit", 213, " Benefit - 573"},
    {28, 7, 4, "Imposta sostitutiva", 214, " Imposta sostitutiva- 576"},
};

// The amount boxes: all but the days (6, 7, 8) and the code of the result bonuses (25).
constexpr int importi[] = {1,  2,  3,  4,  5,  9,  10, 11, 12, 13, 14, 15,
                           16, 17, 18, 19, 20, 21, 22, 23, 24, 26, 27, 28};

constexpr DescrizionePagina descrizione{
    "datifiscali1", "CU - Dati Fiscali - Pagina 1", "Dati fiscali Anno 2020 - pagina 1/2", 7, boxes,
    // the name and, after a "-", the codice fiscale
    campoDipendente(2).larghezza + 1 + campoDipendente(3).larghezza + 1 + campoDipendente(1).larghezza,
    // "indietro" only closes; "avanti" shows the second page on recFiscale, the record shown
    nullptr, "datifiscali2",
    // the incomes, withholdings, surcharges and bonuses are amounts, never negative; the days and
    // the bonus code take the digits and "."
    importi, false, true};

}  // namespace

datifiscali1::datifiscali1(Modulo& m) : paginaFiscale(m, descrizione) {}

// Surname, a blank, given name, a dash, fiscal code.
std::string datifiscali1::nomeDipendente() const {
    return trim(m_.campo[2]) + " " + trimRight(m_.campo[3]) + "-" + trimRight(m_.campo[1]);
}
