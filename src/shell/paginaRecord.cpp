#include "shell/paginaRecord.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "recordfiles/controlli.h"
#include "recordfiles/testo.h"
#include "shell/tastiera.h"
#include "ui/keys.h"

paginaRecord::paginaRecord(Modulo& m, std::string nome, std::string caption, int larghezza, int altezza,
                           Regole regole)
    : Form(std::move(nome), std::move(caption), larghezza, altezza), m_(m), regole_(regole) {}

bool paginaRecord::recordLetto(long long numero) const {
    const auto it = letti_.find(numero);
    return it != letti_.end() && it->second;
}

void paginaRecord::mostra(long long numero) {
    mostrato_ = numero;
    letti_.clear();
    dataRifiutata_ = nullptr;
}

bool paginaRecord::segnaLettura(long long numero, bool letto) {
    letti_[numero] = letto;
    return letto;
}

void paginaRecord::impostaCapacita(long long capacita) {
    capacita_ = capacita;
}

void paginaRecord::vaiAlRecord(long long numero) {
    if (!capacita_) return;
    if (*capacita_ < 0) {
        avvisaCapacitaNonLetta(nessunDatoMemorizzato);
        return;
    }
    if (*capacita_ < 1) {
        avvisaSenzaRecord(nessunDatoMemorizzato);
        return;
    }
    mostraRecord(std::clamp(numero, 1LL, *capacita_));
}

void paginaRecord::muovi(long long passo) {
    vaiAlRecord(std::max(mostrato_, 1LL) + passo);
}

bool paginaRecord::vaiAlNumero(const std::string& testo, const std::string& conseguenza) {
    const std::optional<long long> numero = numeroDelRecord(testo, conseguenza);
    if (numero) mostraRecord(*numero);
    return numero.has_value();
}

std::optional<long long> paginaRecord::numeroDelRecord(const std::string& testo,
                                                       const std::string& conseguenza) {
    if (!capacita_) return std::nullopt;
    const std::string t = trim(testo);
    const double n = val(t);
    if (*capacita_ < 0) {
        avvisaCapacitaNonLetta(conseguenza);
        return std::nullopt;
    }
    if (*capacita_ < 1) {
        avvisaSenzaRecord(conseguenza);
        return std::nullopt;
    }
    if (n >= 1 && n <= static_cast<double>(*capacita_) && n == std::floor(n))
        return static_cast<long long>(n);
    m_.desktop.msgBox("Numero di record non valido" + (t.empty() ? "" : ": " + t) +
                          ". Indicare un numero intero da 1 a " + std::to_string(*capacita_) + ": " +
                          conseguenza,
                      ui::mb::OKOnly, ui::mb::Exclamation, regole_.titolo);
    return std::nullopt;
}

// The save: an archive without records, no record shown, a record the page could not read, then
// the page's own checks, each stops it with its box; then the question where the page asks it, the
// write, and the report.
bool paginaRecord::salva(bool chiedi) {
    const std::function<bool()> scriviBox = [this] { return scrivi(); };
    return esegui(chiedi, {recordDaScrivere(), scriviBox, regole_.esito});
}

bool paginaRecord::salvaSenzaBox(bool chiedi, const std::function<bool()>& scrivi) {
    return esegui(chiedi, {{}, scrivi, nullptr});
}

bool paginaRecord::esegui(bool chiedi, const Salvataggio& s) {
    if (capacita_ && *capacita_ < 0) {
        avvisaCapacitaNonLetta(nessunDatoMemorizzato);
        return false;
    }
    if (capacita_ && *capacita_ < 1) {
        avvisaSenzaRecord(nessunDatoMemorizzato);
        return false;
    }
    if (mostrato_ < 1) {
        avvisaNessunRecord();
        return false;
    }
    for (long long numero : s.daScrivere)
        if (!recordLetto(numero)) {
            avvisaNonLetto(numero);
            return false;
        }
    if (!s.daScrivere.empty() && !dateMemorizzabili()) return false;
    if (!controlli()) return false;
    if (chiedi && regole_.conferma && confermaModifica(m_) == ui::mb::No) return false;
    if (!s.scrivi()) return false;
    if (s.esito) m_.desktop.msgBox(s.esito, ui::mb::OKOnly, ui::mb::NoIcon, regole_.titolo);
    dopoSalvataggio();
    return true;
}

void paginaRecord::avvisaNonLetto(long long numero) {
    m_.desktop.msgBox("Il record " + std::to_string(numero) + " non e' stato letto: " + nessunDatoMemorizzato,
                      ui::mb::OKOnly, ui::mb::Exclamation, regole_.titolo);
}

void paginaRecord::avvisaSenzaRecord(const std::string& conseguenza) {
    m_.desktop.msgBox(
        "La CU " + m_.codcu +
            " non ha record in questo archivio (capacita' 0 nella Tabella archivi): " + conseguenza,
        ui::mb::OKOnly, ui::mb::Exclamation, regole_.titolo);
}

void paginaRecord::avvisaCapacitaNonLetta(const std::string& conseguenza) {
    m_.desktop.msgBox("La tabella archivi della CU " + m_.codcu + " non e' stata letta: " + conseguenza,
                      ui::mb::OKOnly, ui::mb::Exclamation, regole_.titolo);
}

void paginaRecord::casellaData(ui::TextBox& box, const std::string& nome) {
    box.setEntryLength(caratteriDataDigitata);
    date_.push_back({&box, trim(nome)});
}

void paginaRecord::casellaDelCampo(ui::TextBox& box, std::span<const CampoData> date, int campo) {
    for (const CampoData& d : date)
        if (d.numero == campo) {
            const bool etichetta = box.label() && !trim(box.label()->caption()).empty();
            casellaData(box, etichetta ? box.label()->caption() : d.nome);
            return;
        }
}

bool paginaRecord::dataNelBox(const CasellaData& d, const char* conseguenza) {
    if (const std::optional<std::string> data = leggiData(d.box->text())) {
        if (*data != trim(d.box->text())) d.box->setText(*data);
        return true;
    }
    m_.desktop.msgBox(dataNonValida(d.nome, d.box->text()) + conseguenza, ui::mb::OKOnly, ui::mb::Exclamation,
                      regole_.titolo);
    d.box->SetFocus();
    return false;
}

void paginaRecord::onControlLostFocus(ui::Control& c) {
    for (const CasellaData& d : date_)
        if (d.box == &c) {
            dataRifiutata_ = dataNelBox(d, "") ? nullptr : d.box;
            return;
        }
}

// The box that the same gesture refused on leaving it is not shown twice; then each date box in
// turn, the one with the focus first, so that a box refused sends the focus from no other.
bool paginaRecord::dateMemorizzabili() {
    if (ui::TextBox* rifiutata = std::exchange(dataRifiutata_, nullptr);
        rifiutata && !leggiData(rifiutata->text())) {
        rifiutata->SetFocus();
        return false;
    }
    std::vector<const CasellaData*> ordine;
    for (const CasellaData& d : date_) {
        if (!d.box->visible()) continue;  // a hidden box is not the clerk's: the page keeps its field
        if (d.box->hasFocus())
            ordine.insert(ordine.begin(), &d);
        else
            ordine.push_back(&d);
    }
    for (const CasellaData* d : ordine)
        if (!dataNelBox(*d, ": nessun dato memorizzato")) return false;
    return true;
}

// Esc and F9 are the window's wherever the focus is.
void paginaRecord::onKeyPreview(int& keyCode, int) {
    dataRifiutata_ = nullptr;
    if (keyCode == ui::key::Escape && regole_.escChiude) {
        keyCode = 0;
        escChiude(m_, *this, ui::key::Escape);
    } else if (keyCode == ui::key::F9 && regole_.f9Salva) {
        keyCode = 0;
        salva(false);
    }
}
