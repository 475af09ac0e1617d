#include "shell/Selezionaditta.h"

#include <algorithm>

#include "recordfiles/archivi.h"
#include "recordfiles/avvio.h"
#include "recordfiles/testo.h"
#include "records/frontespizioCU.h"
#include "shell/catena.h"

namespace {

// The companies are those of the 2018 tax year, whatever the current one.
std::string cartellaDitte(const Modulo& m) {
    return m.disco + "\\vrel\\vr770\\2018\\dati\\";
}
constexpr int ultimoCodiceDitta = 999;

struct FinestraDitta {
    int funzione;
    const char* finestra;
};
constexpr FinestraDitta finestreDitta[] = {{1, "bascu"}, {5, "mendip"}, {12, "mendip"}};

}  // namespace

Selezionaditta::Selezionaditta(Modulo& m) : Form("Selezionaditta", "Selezione ditta", 7170, 2400), m_(m) {
    setFixedBorder(true);
    setCentred(true);
    auto& etichettaLista = label("Label44", "Elenco ditte");
    lista = &comboBox("lista");
    lista->setLabel(&etichettaLista);
    auto& etichettaCodice = label("Label10", "Codice ditta");
    textBox(Tx, 0, "", 60).setLabel(&etichettaCodice);
    auto& conferma = pictureButton("conferma", "conferma", "Conferma selezione");
    auto& esci = pictureButton("esci", "esci", "Esce e torna al menu");
    statusBarControl("StatusBar1");

    lista->Click = [this] { lista_Click(); };
    conferma.Click = [this] { conferma_Click(); };
    esci.Click = [this] { Unload(); };
}

// Lists every frontispiece file of the 2018 folder, in use or not: the code, a blank, the name
// fields trimmed and joined by "-".
void Selezionaditta::onLoad() {
    leggiDisco(m_);
    estensioneDaAnno(m_);

    // One operation: the companies' folder is listed once for the whole scan, however lately it
    // changed.
    const platform::ListingOperation scansione(m_.host.files);
    for (int n = 1; n <= ultimoCodiceDitta; ++n) {
        m_.nomefile = cartellaDitte(m_) + "\\FCU" + std::to_string(n) + m_.estensione;
        if (!m_.host.files.isFile(m_.nomefile)) continue;
        impostaCanale(m_, 1, m_.nomefile, lunghezzaFrontespizio);
        // A company whose file cannot be opened or read (the record layer has said why) is not
        // listed: a line without its name would pass for one.
        m_.bufrec[1].clear();
        m_.numrec = 1;
        if (!apriArchivio(m_) || !leggiRecord(m_)) continue;
        codici_.push_back(std::to_string(n));
        const std::string& r = m_.bufrec[1];
        lista->AddItem(codici_.back() + " " + trim(estrai(r, campoFrontespizio(5))) + "-" +
                       trim(estrai(r, campoFrontespizio(6))));
    }
    chiudiCanale(m_, 1);
    setStatusText(" Selezionare la ditta dall'elenco. Premere CONFERMA per continuare.");
}

// The chosen line's code into the box; the combo box shows the line without its code.
void Selezionaditta::lista_Click() {
    indiceDitta_ = lista->ListIndex();
    if (indiceDitta_ < 0 || indiceDitta_ >= static_cast<int>(codici_.size())) return;
    const std::string& codice = codici_[static_cast<std::size_t>(indiceDitta_)];
    Tx(0).setText(codice);
    // The line after its code and blank (a three-digit code included), leading blanks removed.
    const std::string& riga = lista->List(indiceDitta_);
    lista->setText(trim(riga.substr(std::min(riga.size(), codice.size() + 1))));
}

void Selezionaditta::conferma_Click() {
    for (const FinestraDitta& f : finestreDitta)
        if (f.funzione == funzioneDitta) {
            mostraCatena(m_, f.finestra);
            break;
        }
    Unload();
}
