#include "frontispiece/prelevaDatiDitta.h"

#include "recordfiles/archivi.h"
#include "recordfiles/controlli.h"
#include "recordfiles/testo.h"
#include "records/prodottiGemelli.h"
#include "shell/scrol.h"

namespace {

constexpr int larghezzaNome = 24;  // fields 5 and 6 of the frontispiece
// The boxes an import writes from the field array, beside box 45.
constexpr int primiBox[] = {1, 17};
constexpr int altriBox[] = {24, 32};

// The company record and the representative's record of company n, read on channel 2 (closed
// again). False when the company has no file, or a record cannot be read: the import then takes
// nothing. Existence is tested first, so that a number that came from no line of the scan never
// makes the open create a file in the sister product's folder.
bool leggiDitta(Modulo& m, const ProdottoGemello& p, int n, std::string& azienda,
                std::string& rappresentante) {
    if (n < 1 || n > p.ultimaDitta) return false;
    m.nomefile = fileDitta(m, p, n);
    if (!m.host.files.isFile(m.nomefile)) return false;
    impostaCanale(m, canaleDitte, m.nomefile, lunghezzaDitta);
    if (!apriArchivio(m)) return false;
    auto leggi = [&m](int numero, std::string& record) {
        m.canale = canaleDitte;
        m.numrec = numero;
        m.bufrec[canaleDitte].clear();
        if (!leggiRecord(m)) return false;
        record = m.bufrec[canaleDitte];
        return true;
    };
    bool letto = leggi(recordDittaAzienda, azienda);
    // Payroll products keep a representative for companies only; the accounting product for both.
    const bool societa = campoDitta(azienda, Ditta::tipo) == "\x01";
    if (letto && (contabilita(p) || societa)) letto = leggi(p.recordRappresentante, rappresentante);
    chiudiCanale(m, canaleDitte);
    return letto;
}

}  // namespace

CognomeNome separaCognomeNome(std::string_view nome) {
    const std::string n = pad(nome, 34);
    for (std::size_t k = 1; k <= n.size(); ++k) {
        const char c = n[k - 1];
        if (c == '-' || (c == ' ' && k > 3))
            return {pad(n.substr(0, k - 1), larghezzaNome), pad(n.substr(k, larghezzaNome), larghezzaNome)};
        if (k == larghezzaNome) break;
    }
    return {n.substr(0, larghezzaNome), pad(n.substr(larghezzaNome), larghezzaNome)};
}

std::string rigaDitta(int numero, std::string_view azienda) {
    return pad(std::to_string(numero), 3) + " " + campoDitta(azienda, Ditta::nome);
}

std::string codiceCarica(std::string_view rappresentante) {
    const auto posizione =
        static_cast<std::size_t>(recordRappresentante[static_cast<int>(Rappresentante::carica)].posizione);
    if (rappresentante.size() < posizione) return "";
    const int ruolo = static_cast<unsigned char>(rappresentante[posizione - 1]);
    if (ruolo == 0 || ruolo > 99) return "";
    return ruolo < 10 ? "0" + std::to_string(ruolo) : std::to_string(ruolo);
}

void prelevaDatiDitta(Modulo& m, ui::TextBoxArray& Tx, ui::TextBox& Text1, std::optional<int> tipologia) {
    const ProdottoGemello* prodotto = prodottoGemello(val(Tx(24).text()));
    if (!prodotto) return;
    const ProdottoGemello& p = *prodotto;

    // The companies in use, one file open at a time; a missing file or folder is passed over. One
    // operation: each folder is listed once for the whole scan, however lately it changed.
    m.nelenco = 0;
    {
        const platform::ListingOperation scansione(m.host.files);
        for (int n = 1; n <= p.ultimaDitta; ++n) {
            m.nomefile = fileDitta(m, p, n);
            if (!m.host.files.isFile(m.nomefile)) continue;
            impostaCanale(m, canaleDitte, m.nomefile, lunghezzaDitta);
            // A company whose file cannot be opened or read (the record layer has said why) is not
            // offered: nothing of it could be taken.
            if (!apriArchivio(m)) continue;
            m.numrec = recordDittaAzienda;
            m.bufrec[canaleDitte].clear();
            if (!leggiRecord(m)) continue;
            const std::string& azienda = m.bufrec[canaleDitte];
            if (azienda.empty() || azienda.front() != '$') continue;
            m.elenco[static_cast<std::size_t>(++m.nelenco)] = rigaDitta(n, azienda);
        }
    }
    chiudiCanale(m, canaleDitte);

    if (!scegliDallElenco(m)) return;

    const int n = static_cast<int>(val(m.scelta.substr(0, 3)));
    std::string azienda, rappresentante;
    if (!leggiDitta(m, p, n, azienda, rappresentante)) {
        m.desktop.msgBox(
            "Impossibile leggere i dati della ditta " + std::to_string(n) + ": nessun dato prelevato",
            ui::mb::OKOnly, ui::mb::Exclamation, titoloApplicazione);
        return;
    }
    const std::string numero = std::to_string(n);
    Tx(0).setText(numero);
    if (contabilita(p)) Tx(44).setText(numero);

    // The company record: identity, fiscal domicile and contacts.
    std::vector<std::string>& campo = m.campo;
    const bool societa = campoDitta(azienda, Ditta::tipo) == "\x01";
    campo[1] = "0";
    campo[2] = societa ? "S" : "D";
    campo[3] = societa ? campoDitta(azienda, Ditta::partitaIva) + std::string(5, ' ')
                       : campoDitta(azienda, Ditta::codiceFiscale);
    campo[8] = campoDitta(azienda, Ditta::email);
    campo[28] = campoDitta(azienda, Ditta::comune) + std::string(8, ' ');
    campo[29] = campoDitta(azienda, Ditta::provincia);
    campo[30] = campoDitta(azienda, Ditta::cap);
    campo[31] = campoDitta(azienda, Ditta::indirizzo);
    if (contabilita(p)) {
        campo[7] = campoDitta(azienda, Ditta::telefonoContabilita);
        campo[27] = campoDitta(azienda, Ditta::atecoContabilita);
        campo[24] = "3";
        campo[44] = numero;
    } else {
        campo[7] = campoDitta(azienda, Ditta::telefonoPaghe);
        campo[27] = campoDitta(azienda, Ditta::atecoPaghe);
        if (tipologia) campo[4] = std::to_string(*tipologia);
        campo[24] = Tx(24).text();
        campo[25] = Tx(0).text();
    }

    // The name: a company's is cut at 24 characters, an individual's split into surname and name.
    const std::string nome = campoDitta(azienda, Ditta::nome);
    if (societa) {
        campo[5] = nome.substr(0, larghezzaNome);
        campo[6] = pad(nome.substr(larghezzaNome), larghezzaNome);
    } else {
        CognomeNome s = separaCognomeNome(nome);
        campo[5] = std::move(s.cognome);
        campo[6] = std::move(s.nome);
    }

    // The payroll products' codes are checked; a wrong one is reported and the import goes on.
    if (!contabilita(p)) {
        const bool valido = societa ? partitaIvaAccettata(m, campo[3]) : codiceFiscaleAccettato(m, campo[3]);
        if (!valido) Tx(3).SetFocus();
    }

    if (contabilita(p) || societa) {
        campo[9] = campoRappresentante(rappresentante, Rappresentante::codiceFiscale);
        campo[12] = campoRappresentante(rappresentante, Rappresentante::cognome);
        campo[13] = campoRappresentante(rappresentante, Rappresentante::nome);
        campo[10] = codiceCarica(rappresentante);
    }

    // The boxes show the field array: what the import set, and for the rest the frontispiece as
    // last loaded, saved or imported on the page.
    for (int i = primiBox[0]; i <= primiBox[1]; ++i) Tx(i).setText(campo[static_cast<std::size_t>(i)]);
    for (int i = altriBox[0]; i <= altriBox[1]; ++i) Tx(i).setText(campo[static_cast<std::size_t>(i)]);
    Tx(45).setText(campo[45]);
    if (contabilita(p)) Tx(44).setText(numero);
    Text1.setText(campo[5] + campo[6]);
}
