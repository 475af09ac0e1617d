#include "payees/boxAnagrafici.h"

#include "payees/cercaComune.h"
#include "recordfiles/controlli.h"
#include "recordfiles/testo.h"
#include "records/comuni.h"

bool segnaposto(const std::string& testo) {
    return trim(testo) == "0";
}

void cercaComuneNelBox(Modulo& m, ui::TextBoxArray& Tx, int nome, bool maiuscole, int provincia, int codice) {
    const std::string testo = maiuscole ? maiuscolo(Tx(nome).text()) : Tx(nome).text();
    if (!cercaComune(m, testo)) return;
    Tx(nome).setText(m.nomeComune);
    if (provincia) Tx(provincia).setText(m.provinciaComune);
    if (codice) Tx(codice).setText(m.codiceComune);
}

namespace {

// The check of the code of Tx(1) in capitals, the placeholder "0" as the check takes it; shows the
// check's box for a refused code. Whether the code is accepted.
bool codiceAccettato(Modulo& m, const std::string& codice) {
    return codiceFiscaleAccettato(m, segnaposto(codice) ? pad("0", 16) : codice);
}

}  // namespace

bool codiceFiscaleMemorizzabile(Modulo& m, ui::TextBoxArray& Tx) {
    // Trimmed, as entering the box leaves it before it is left: a blank code is no code.
    if (codiceAccettato(m, trim(maiuscolo(Tx(1).text())))) return true;
    Tx(1).SetFocus();
    return false;
}

bool controllaCodiceFiscaleNelBox(Modulo& m, ui::TextBoxArray& Tx) {
    const int canale = m.canale;
    const long long numrec = m.numrec;
    const std::string codice = maiuscolo(Tx(1).text());
    const bool zero = segnaposto(codice);
    const bool accettato = codiceAccettato(m, codice);
    Tx(1).setText(codice);
    if (!accettato) {
        Tx(1).SetFocus();
    } else if (!zero && !trim(codice).empty()) {
        // A municipality table that could not be looked through (its box has said why) leaves the
        // municipality boxes as they are, as one that does not know the code's municipality.
        const bool tabellaLetta = decodificaCodiceFiscale(m, codice);
        Tx(4).setText(m.sesso);
        Tx(5).setText(m.giornoNascita + m.meseNascita + m.annoNascita);
        if (tabellaLetta && !trim(m.nomeComune).empty()) {
            Tx(6).setText(m.nomeComune);
            Tx(7).setText(m.provinciaComune);
        }
    }
    m.canale = canale;
    m.numrec = numrec;
    return accettato;
}
