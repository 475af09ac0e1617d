// The withholding-payment schedules ST and SV of the Modello 770 print.

#include <array>
#include <string>
#include <vector>

#include "prints/m770/importi770.h"
#include "prints/m770/pagine770.h"
#include "prints/m770/sezioni770.h"
#include "recordfiles/archivi.h"
#include "recordfiles/record.h"
#include "recordfiles/testo.h"
#include "records/recordVersamento.h"

namespace {

using stampa770::ModelloVersamenti;

constexpr char riempimento = '\0';  // after the last field of a row the print writes

class Versamenti {
public:
    explicit Versamenti(Stampa770& s) : s_(s), m_(s.m) {}

    // False when the RCU file could not be opened or a slot read (`s_.archivioIlleggibile` set).
    bool sezione(const ModelloVersamenti& modello, bool prima) {
        if (prima) {
            ++numeroModulo_;
        } else {
            chiudiCanale(m_, canaleRCU);
            numeroModulo_ = 1;
            m_.numrec = 0;
        }
        iniziaPagina(modello);
        if (!apriRCU()) return false;
        if (prima) preparaVersamenti();
        const int codice = modello.codice - '0';
        for (;;) {
            if (!prossimaRiga(modello.codice)) break;
            stampaRiga(modello, modello.superiore1, modello.inferiore1);
            rigaModulo_ = 1;
            bool finite = false;
            for (int i = 1; i < stampa770::righePerPagina; ++i) {
                finite = !prossimaRiga(modello.codice);
                if (finite) break;
                ++rigaModulo_;
                // Computed in double precision, drawn at the single-precision value.
                stampaRiga(modello,
                           static_cast<float>(modello.superiorePasso + stampa770::passoRighe * rigaModulo_),
                           static_cast<float>(modello.inferiorePasso + stampa770::passoRighe * rigaModulo_));
            }
            if (finite) break;
            s_.documento.chiudiPagina();
            if (righeDaStampare_[static_cast<std::size_t>(codice)] <= 0) return !guasto();
            ++numeroModulo_;
            iniziaPagina(modello);
        }
        s_.documento.chiudiPagina();
        return !guasto();
    }

private:
    bool apriRCU() {
        impostaCanale(m_, canaleRCU, fileRCU770(m_), lunghezzaVersamento);
        if (!apriArchivio(m_)) {
            s_.archivioIlleggibile = fileRCU770(m_);
            return false;
        }
        // Only the slots the file holds whole are rows: the print never extends the file that the
        // suite's program keeps. A length that could not be learnt stops the print, as a slot
        // that could not be read does: no section is printed without its rows.
        m_.canale = canaleRCU;
        long long lunghezza = 0;
        if (!lunghezzaArchivio(m_, lunghezza)) {
            s_.archivioIlleggibile = fileRCU770(m_);
            return false;
        }
        slotTenuti_ = lunghezza / lunghezzaVersamento;
        return true;
    }

    bool guasto() const { return !s_.archivioIlleggibile.empty() || !s_.importoNonValido.empty(); }

    // Whether slot n is one to look at: within the capacity and held by the file, and no read
    // has failed.
    bool slotValido(long long n) const { return !guasto() && n <= s_.capacitaRCU && n <= slotTenuti_; }

    // Reads the slot of `numrec` and unpacks it; false when the read failed (the record layer has
    // shown its box): the section stops, and no earlier slot is taken for it.
    bool leggiSlot() {
        m_.canale = canaleRCU;
        m_.bufrec[canaleRCU].clear();
        if (const auto riscritta = s_.righeRCU.find(m_.numrec); riscritta != s_.righeRCU.end())
            m_.bufrec[canaleRCU] = riscritta->second;  // as this print has rewritten it
        else if (!leggiRecord(m_)) {
            s_.archivioIlleggibile = fileRCU770(m_);
            return false;
        } else {
            s_.lettiRCU.emplace(m_.numrec, m_.bufrec[canaleRCU]);  // as the file held it first
        }
        scomponiRCU();
        return !guasto();
    }

    // scomponiRCU: the slot into campo(1..18), the amounts as printed; `registro_` the same fields
    // as the slot goes back into the file. A slot not in use gives blanks at every width.
    void scomponiRCU() {
        const std::string& r = m_.bufrec[canaleRCU];
        if (r.empty() || r.front() != '$') {
            for (const Campo& c : campiVersamento)
                m_.campo[static_cast<std::size_t>(c.numero)].assign(static_cast<std::size_t>(c.larghezza),
                                                                    ' ');
        } else {
            scomponi(r, campiVersamento, m_.campo, lunghezzaVersamento);
        }
        for (const Campo& c : campiVersamento)
            registro_[static_cast<std::size_t>(c.numero)] = m_.campo[static_cast<std::size_t>(c.numero)];
        for (int k : importiVersamento) {
            const auto i = static_cast<std::size_t>(k);
            Importo importo =
                formattaImportoSegnalato(m_.campo[i],
                                         "record " + std::to_string(m_.numrec) +
                                             " dell'archivio versamenti, campo " + std::to_string(k),
                                         s_.importoNonValido);
            m_.campo[i] = std::move(importo.stampato);
            registro_[i] = std::move(importo.registrato);
        }
    }

    // componiRCU: the slot of `numrec` rewritten whole with the mark given, for the file once the
    // print is complete.
    void componiRCU(const char* marca) {
        registro_[campoMarcaVersamento] = marca;
        m_.canale = canaleRCU;
        m_.bufscr[canaleRCU] = componi(campiVersamento, registro_, lunghezzaVersamento, riempimento);
        s_.righeRCU[m_.numrec] = m_.bufscr[canaleRCU];
    }

    // preparaVersamenti: every slot taken with a blank mark, and the rows of each code counted. A
    // mark of an earlier print that this clears is a change the file is to get.
    void preparaVersamenti() {
        std::array<int, 4> contatori{};
        for (m_.numrec = 1; slotValido(m_.numrec); ++m_.numrec) {
            if (!leggiSlot()) break;
            const std::string& sezione = m_.campo[campoSezioneVersamento];
            if (sezione == "1" || sezione == "2" || sezione == "3")
                ++contatori[static_cast<std::size_t>(sezione[0] - '0')];
            if (m_.campo[campoMarcaVersamento] != " ") s_.segnateRCU.insert(m_.numrec);
            m_.campo[campoMarcaVersamento] = " ";
            componiRCU(" ");
        }
        righeDaStampare_ = contatori;
        m_.numrec = 0;
    }

    // prossimaRiga: the next slot of the code not yet printed, into campo; false when the slots run out.
    bool prossimaRiga(char codice) {
        const std::string atteso(1, codice);
        for (;;) {
            m_.canale = canaleRCU;
            ++m_.numrec;
            if (!slotValido(m_.numrec) || !leggiSlot()) return false;
            if (maiuscolo(m_.campo[campoMarcaVersamento]) == "X") continue;
            if (m_.campo[campoSezioneVersamento] == atteso) return true;
        }
    }

    void iniziaPagina(const ModelloVersamenti& modello) {
        rigaModulo_ = 0;
        const stampa::Valori v = s_.valori();
        s_.documento.pagina(modello.pagina, v, false);
        s_.documento.righe(modello.primaDelNumero, v);
        s_.documento.testo(modello.xNumero, modello.yNumero, modello.corpoNumero,
                           std::to_string(numeroModulo_));
        s_.documento.righe(modello.dopoIlNumero, v);
    }

    // The texts of the row in `campo` on the two baselines, drawn as one table (each text has its
    // room up to the next on its line), then the row marked in its slot.
    void stampaRiga(const ModelloVersamenti& modello, float superiore, float inferiore) {
        const stampa::Valori v = s_.valori();
        righe_.clear();
        for (const stampa770::ColonnaVersamenti& c : stampa770::colonneVersamenti) {
            const float x = c.x[modello.colonna];
            if (x < 0) continue;
            righe_.push_back({c.linea == stampa770::Linea::superiore ? superiore : inferiore, x,
                              stampa770::corpoRighe, c.da, c.formato});
        }
        s_.documento.righe(righe_, v);
        m_.campo[campoMarcaVersamento] = "X";
        componiRCU("X");
        s_.segnateRCU.insert(m_.numrec);
        int& restano = righeDaStampare_[static_cast<std::size_t>(modello.codice - '0')];
        if (restano > 0) --restano;
    }

    Stampa770& s_;
    Modulo& m_;
    int numeroModulo_ = 0;
    int rigaModulo_ = 0;
    std::array<int, 4> righeDaStampare_{};  // by section code 1 to 3
    std::vector<stampa::Riga> righe_;       // the texts of the row being printed
    std::vector<std::string> registro_ = std::vector<std::string>(campoMarcaVersamento + 1);
    long long slotTenuti_ = 0;
};

}  // namespace

std::string fileRCU770(const Modulo& m) {
    return m.disco + "\\vrel\\vr770\\2020\\DATI\\RCU" + m.codcu + m.estensione;
}

bool scriviRigheRCU(Stampa770& s, std::vector<long long>& cambiate) {
    Modulo& m = s.m;
    cambiate.clear();
    std::map<long long, std::string> daScrivere;
    for (long long n : s.segnateRCU) daScrivere.emplace(n, s.righeRCU.at(n));
    s.righeRCU.clear();
    if (daScrivere.empty()) return true;
    impostaCanale(m, canaleRCU, fileRCU770(m), lunghezzaVersamento);
    bool scritte = apriArchivio(m);
    // Each slot read again just before the group is written: one that the suite's program changed
    // since the print read it (a row entered, an amount corrected) keeps what it now holds.
    for (auto it = daScrivere.begin(); scritte && it != daScrivere.end();) {
        m.canale = canaleRCU;
        m.numrec = it->first;
        m.bufrec[canaleRCU].clear();
        scritte = leggiRecord(m);
        if (scritte && m.bufrec[canaleRCU] != s.lettiRCU.at(it->first)) {
            cambiate.push_back(it->first);
            it = daScrivere.erase(it);
        } else {
            ++it;
        }
    }
    // The rest in one durable step: all of them on the disk, or the file as it was, with the
    // record layer's box naming the cause.
    if (scritte) scritte = scriviGruppoRecord(m, daScrivere);
    chiudiCanale(m, canaleRCU);
    if (!scritte) cambiate.clear();
    return scritte;
}

std::string testoRigheCambiate(const std::string& fileRCU, const std::vector<long long>& cambiate) {
    std::string righe;
    for (long long n : cambiate) righe += (righe.empty() ? "" : ", ") + std::to_string(n);
    return "Le righe " + righe + " del file " + fileRCU +
           " sono state cambiate durante la stampa: sono rimaste come sono ora e non sono segnate come "
           "stampate.";
}

bool stampaVersamenti770(Stampa770& s) {
    Versamenti v(s);
    bool prima = true;
    for (const ModelloVersamenti& modello : stampa770::modelliVersamenti) {
        if (!v.sezione(modello, prima)) return false;
        prima = false;
    }
    return true;
}
