#include "prints/cu/finestraStampaCU.h"

#include <cmath>

#include "recordfiles/archivi.h"
#include "recordfiles/avvio.h"
#include "recordfiles/testo.h"
#include "records/frontespizioCU.h"
#include "records/letturaTabellaArchivi.h"
#include "shell/cercaCU.h"
#include "shell/tastiera.h"
#include "ui/keys.h"

namespace {

constexpr int larghezza = 8415;  // twips
constexpr int canaleStampa = 1, canaleFrontespizio = 2;
constexpr int ultimoCampoCaricato = 44;  // fields 45 to 48 are not loaded
constexpr int campoDataRilascio = 26;
constexpr int larghezzaData = 8;

constexpr const char* aiutoUltimo = " N.record finale dipendenti";
constexpr const char* aiutoData = " Data rilascio ggmmaaaa";

// A record number from the numeric value of a box, rounded to the nearest whole number (halves to
// the even one) as a whole-number variable takes it.
long long numeroRecord(const std::string& testo) {
    const double v = val(testo);
    if (!(v > -1e15 && v < 1e15)) return v > 0 ? static_cast<long long>(1e15) : 0;
    return static_cast<long long>(std::nearbyint(v));
}

}  // namespace

finestraStampaCU::finestraStampaCU(Modulo& m, const DescrizioneStampaCU& d)
    : finestraCaselle(m.desktop, d.nome, d.intestazione, larghezza, d.altezza, titoloApplicazione),
      m_(m),
      d_(d),
      documentoPdf(m) {
    setFixedBorder(true);
    setCentred(true);
    setFont({"Tahoma", 12, false});

    // The heading of the official model across the top, the print's own heading under it.
    const ui::Font titolo{"Tahoma", 21.75, true};
    auto intestazione = [this, &titolo](const char* nome, const char* testo, ui::Geometry g) {
        ui::Label& l = label(nome, testo);
        l.setFont(titolo);
        l.setGeometry(g);
    };
    intestazione("Label1", "CERTIFICAZIONE", {240, 240, 4440, 600});
    intestazione("Label2", "UNICA", {4800, 240, 1800, 600});
    intestazione("Label3", "2021", {6720, 240, 1455, 600});
    image("Image1", "logo").setGeometry({840, 1080, 1800, 1800});
    image("Image2", "intestazione").setGeometry({2760, 1080, 4575, 1800});
    auto& titoloStampa = label("Label4", d.intestazione);
    titoloStampa.setFont({"Tahoma", 21.75, false});
    titoloStampa.setGeometry({240, 3600, 7935, 840});

    textBox(Tx, 0).setGeometry({840, 4920, 6495, 405});
    Tx(0).setShownLength(lunghezzaNomeSostituto);
    Tx(0).setLocked(true);  // the agent's name, shown: the print does not read it
    auto& riquadro = beginFrame("Frame1", "");
    riquadro.setGeometry({840, 5400, 6495, d.altezza - 5400 - 600});
    riquadro.setFont({"Tahoma", 14.25, false});
    const char* etichette[] = {"Dal record", "Al record", "Data rilascio", d.etichettaQuarto};
    // Two record numbers (up to a capacity of four digits), the date, a one-character choice.
    const int lunghezze[] = {campiTabellaArchivi[1].larghezza, campiTabellaArchivi[1].larghezza,
                             campoFrontespizio(campoDataRilascio).larghezza, 1};
    for (int i = 1; i <= ultimoBox(); ++i) {
        ui::TextBox& box = textBox(Tx, i, etichette[i - 1]);
        box.setShownLength(lunghezze[i - 1]);
        box.setGeometry({4320, 480 + 720 * (i - 1), 1695, 405});
        if (box.label()) box.label()->setGeometry({240, 480 + 720 * (i - 1), 3900, 405});
    }
    casellaRecord(Tx(1), etichette[0]);
    casellaRecord(Tx(2), etichette[1]);
    casellaData(Tx(3), etichette[2]);
    if (d.etichettaQuarto) {
        std::vector<std::string> valori;
        for (const char* c = d.valoriQuarto; *c; ++c) valori.emplace_back(1, *c);
        casellaElenco(Tx(4), etichette[3], std::move(valori));
    }
    endFrame();

    auto& stampa = pictureButton("Command1", "stampa", "");
    stampa.setGeometry({7440, 5400, 855, 855});
    auto& esci = pictureButton("Esci", "esci", "Torna al Menu' principale");
    esci.setGeometry({7440, 6360, 855, 855});
    statusBarControl("StatusBar1");

    stampa.Click = [this] { stampaCertificazioni(); };
    esci.Click = [this] { Unload(); };
    Tx.onGotFocus([this](int i) { Tx_GotFocus(i); });
    Tx.onKeyDown([this](int i, int& k, int) { Tx_KeyDown(i, k); });
}

void finestraStampaCU::onLoad() {
    leggiDisco(m_);
    estensioneDaAnno(m_);
    leggiCUCorrente(m_);
    if (!richiediCU(m_)) return Unload();  // no current CU: no archive of another code is opened
    m_.nomefile = m_.disco + "\\vrel\\vr770\\" + m_.anno + "\\dati";

    // Record 2, the archive table. A file or record that cannot be read gives blanks, never what the
    // channel read before for another file.
    impostaCanale(m_, canaleFrontespizio, m_.nomefile + "\\FCU" + m_.codcu + m_.estensione,
                  lunghezzaFrontespizio);
    const TabellaArchivi tabella =
        apriArchivio(m_) ? leggiTabellaArchivi(m_, canaleFrontespizio) : TabellaArchivi{};
    frontespizioLetto = tabella.letta;
    const std::string tipo = tabella.campi[1];
    // The range proposed ends at the capacity; none is proposed from a capacity that is no whole
    // number, which is said (a table not read has had the record layer's box).
    const long long capacita = capacitaTabella(tabella, d_.campoCapacita);
    if (capacita == capacitaNonIntera) avvisaCapacitaNonValida(m_, d_.campoCapacita);

    caricaFrontespizioStampa();
    if (d_.tipoIncoerente && tipo == d_.tipoIncoerente)
        m_.desktop.msgBox(d_.avvisoIncoerente, ui::mb::OKOnly, ui::mb::NoIcon, titoloApplicazione);
    Tx(0).setText(trimLeft(campi[5]) + trimLeft(campi[6]));
    chiudiCanale(m_, canaleFrontespizio);

    filePdf = m_.host.files.programFolder() + d_.fileUscita + m_.codcu + ".pdf";
    Tx(1).setText("1");
    Tx(2).setText(capacita >= 0 ? std::to_string(capacita) : "");
    Tx(3).setText(campi[campoDataRilascio]);
    if (d_.etichettaQuarto) Tx(4).setText(d_.quartoIniziale);
}

void finestraStampaCU::caricaFrontespizioStampa() {
    m_.numrec = 1;
    m_.bufrec[m_.canale].clear();
    if (frontespizioLetto) frontespizioLetto = leggiRecord(m_);
    std::vector<std::string> f(campi.size());
    campiDaFrontespizio(m_.bufrec[m_.canale], f);
    for (int n = 1; n <= ultimoCampoCaricato; ++n)
        campi[static_cast<std::size_t>(n)] = f[static_cast<std::size_t>(n)];
    m_.denominazione = nomeSostituto(campi[5], campi[6]);
    m_.recFiscale = 1;
}

bool finestraStampaCU::stampabile(const std::string& rifiuto) {
    rifiuto_ = rifiuto;
    return rifiuto_.empty();
}

stampa::Valori finestraStampaCU::valori() const {
    return {campiStampa, m_.campo, m_.campo2};
}

void finestraStampaCU::stampaCertificazioni() {
    // A print from an archive that could not be read would pass for a whole one: nothing is printed,
    // and the earlier print stays as it was.
    auto ferma = [this](const std::string& archivio) {
        stampa::avvisaArchivioIlleggibile(m_, archivio);
        Unload();
    };
    if (!frontespizioLetto) return ferma(m_.percorso[canaleFrontespizio]);
    // A range that is not two record numbers, a certificate date that is no date, a fourth box
    // outside its list are never printed: the box has said so, the window stays.
    if (!caselleValide(stampa::stampaNonEseguita)) return;
    impostaCanale(m_, canaleStampa, m_.nomefile + d_.prefissoFile + m_.codcu + m_.estensione,
                  d_.lunghezzaRecord);
    if (!apriArchivio(m_)) return ferma(m_.percorso[canaleStampa]);
    const long long primo = numeroRecord(Tx(1).text());
    const long long ultimo = numeroRecord(Tx(2).text());
    // The certificate date is the date in the box, which opens with the frontispiece's.
    campiStampa = campi;
    campiStampa[campoDataRilascio] = pad(Tx(3).text(), larghezzaData);
    // The frontispiece states the number of certificates this print holds, counted by the same
    // walk before the first page: not the count last stored, which a page saves only when it
    // closes.
    long long stampabili = 0;
    if (!percorriCertificati(primo, ultimo, [&stampabili] {
            ++stampabili;
            return true;
        }))
        return ferma(m_.percorso[canaleStampa]);
    // A range without a certificate prints nothing: no blank page passes for a print, and the
    // earlier print stays as it was. The window stays, for another range.
    if (stampabili == 0) {
        chiudiCanale(m_, canaleStampa);
        m_.desktop.msgBox(stampa::testoNessunaCertificazione(primo, ultimo), ui::mb::OKOnly,
                          ui::mb::Exclamation, titoloApplicazione);
        Tx(1).SetFocus();
        return;
    }
    if (d_.campoTotale > 0)
        campiStampa[static_cast<std::size_t>(d_.campoTotale)] = std::to_string(stampabili);
    rifiuto_.clear();
    iniziaStampa();

    if (documentoPdf.apri(filePdf)) {
        const bool letti = percorriCertificati(primo, ultimo, [this] {
            certificato();
            // A certificate with an amount the supply would refuse, or a model page that could
            // not be read, stops the print: nothing further to read.
            return rifiuto_.empty() && !documentoPdf.fermato();
        });
        if (!letti) {
            documentoPdf.abbandona();
            return ferma(m_.percorso[canaleStampa]);
        }
        if (!rifiuto_.empty()) {
            documentoPdf.abbandona();
            stampa::avvisaStampaNonEseguita(m_, rifiuto_);
            Unload();
            return;
        }
        // Whatever became of the print, its own boxes have told it; the window closes either way.
        (void)documentoPdf.termina();
    }
    Unload();
}

bool finestraStampaCU::percorriCertificati(long long primo, long long ultimo,
                                           const std::function<bool()>& ogni) {
    // Only the records the file holds: numbers below 1 name no record, and the walk ends at the
    // end of the file rather than reading past it (the default last record is the capacity).
    m_.canale = canaleStampa;
    long long lunghezza = 0;
    if (!lunghezzaArchivio(m_, lunghezza)) return false;
    for (long long n = primo < 1 ? 1 : primo; n <= ultimo; ++n) {
        if ((n - 1) * d_.lunghezzaRecord >= lunghezza) break;
        m_.canale = canaleStampa;
        m_.numrec = n;
        if (!leggiRecord(m_)) return false;
        const std::string& r = m_.bufrec[canaleStampa];
        if (r.empty() || r[0] != '$') continue;
        // In use but with a fiscal code that begins with nine blanks (a record the file holds
        // only in part counts as padded with blanks).
        if (std::string_view(r).substr(1, 9).find_first_not_of(' ') == std::string_view::npos) continue;
        if (!ogni()) break;
    }
    return true;
}

void finestraStampaCU::Tx_GotFocus(int i) {
    if (i >= 1 && i <= ultimoBox()) {
        ui::TextBox& box = Tx(i);
        box.setText(trim(box.text()));
        box.setSelStart(0);
        box.setSelLength(static_cast<int>(box.text().size()));
    }
    mostraAiuto(m_, *this, aiutoDelBox(i));
}

void finestraStampaCU::Tx_KeyDown(int i, int keyCode) {
    if (keyCode == ui::key::Escape) {
        chiudiArchivi(m_);
        Unload();
        return;
    }
    // Any other key leaves the focus in the box that has it.
    if (keyCode == ui::key::Return) Tx(i + 1 > ultimoBox() ? 1 : i + 1).SetFocus();
    if (keyCode == ui::key::Up) Tx(i - 1 < 1 ? 1 : i - 1).SetFocus();
}

const char* finestraStampaCU::aiutoDelBox(int i) const {
    const char* aiuto = nullptr;
    if (i == 1) aiuto = d_.aiutoPrimo;
    if (i == 2) aiuto = aiutoUltimo;
    if (i == 3) aiuto = aiutoData;
    if (i == 4 && d_.etichettaQuarto) aiuto = d_.aiutoQuarto;
    return aiuto;
}
