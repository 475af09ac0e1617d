/*
 * Tracks which record a page shows, how its reads went and whether its boxes were edited, and lets
 * moves and saves through only when that state permits. A page calls mostra, then segnaLettura for
 * each read; the first gesture afterwards notes the boxes, and modificata compares against that
 * note. Moves pass through vaiAlRecord or numeroDelRecord to the page's mostraRecord. Both kinds
 * of save meet in esegui, which runs the refusals in a fixed order before it calls the write.
 */
#include "shell/paginaRecord.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "recordfiles/controlli.h"
#include "recordfiles/testo.h"
#include "records/letturaTabellaArchivi.h"
#include "shell/tastiera.h"
#include "ui/keys.h"

// The base is built before m_ and regole_, so its arguments come from the parameters.
paginaRecord::paginaRecord(Modulo& m, std::string nome, std::string caption, int larghezza, int altezza,
                           Regole regole)
    : finestraCaselle(m.desktop, std::move(nome), std::move(caption), larghezza, altezza, regole.titolo),
      m_(m),
      regole_(regole) {}

bool paginaRecord::recordLetto(long long numero) const {
    // A record with no entry counts as not read, and find adds none for it.
    const auto it = letti_.find(numero);
    return it != letti_.end() && it->second;
}

void paginaRecord::mostra(long long numero) {
    mostrato_ = numero;
    letti_.clear();
    // The boxes may still be unfilled here, so noting them is left to the next gesture.
    nuovoGesto();
    daAnnotare_ = true;
}

std::vector<std::string> paginaRecord::statoCaselle() const {
    std::vector<std::string> stato;
    for (const auto& c : controls()) {
        switch (c->kind()) {
            case ui::Kind::TextBox:
                // Blanks around a text are no edit: a field is shown padded as stored, and a box
                // trims it when it is left; a save pads it again.
                stato.push_back(trim(static_cast<const ui::TextBox&>(*c).text()));
                break;
            case ui::Kind::ComboBox: {
                const auto& combo = static_cast<const ui::ComboBox&>(*c);
                // Index and text are noted together, so a change of either counts: choice 2
                // showing "RM" becomes "2 RM".
                stato.push_back(std::to_string(combo.ListIndex()) + " " + combo.text());
                break;
            }
            case ui::Kind::ListBox:
                stato.push_back(std::to_string(static_cast<const ui::ListBox&>(*c).ListIndex()));
                break;
            case ui::Kind::CheckBox:
                stato.push_back(std::to_string(static_cast<const ui::CheckBox&>(*c).value()));
                break;
            default:
                // Other kinds of control add nothing, so a changed label is no edit.
                break;
        }
    }
    return stato;
}

void paginaRecord::onGesture() {
    finestraCaselle::onGesture();
    if (!daAnnotare_) return;
    daAnnotare_ = false;
    comeLetto_ = statoCaselle();
}

bool paginaRecord::modificata() const {
    // Until the first gesture comeLetto_ may still describe an earlier record, so daAnnotare_
    // rules the comparison out.
    return mostrato_ >= 1 && !daAnnotare_ && statoCaselle() != comeLetto_;
}

bool paginaRecord::lasciaPagina() {
    if (!regole_.f9Salva || !modificata()) return true;
    switch (m_.desktop.msgBox("Memorizzare le modifiche prima di cambiare pagina?", ui::mb::YesNoCancel,
                              ui::mb::Question, regole_.titolo)) {
        case ui::mb::Yes:
            return salva(false);
        case ui::mb::No:
            return true;
        default:
            return false;
    }
}

bool paginaRecord::segnaLettura(long long numero, bool letto) {
    // A later read of the same record replaces the result, so a good reread lifts the refusal to
    // save.
    letti_[numero] = letto;
    return letto;
}

void paginaRecord::impostaCapacita(long long capacita, const char* archivio) {
    capacita_ = capacita;
    // Only the pointer is kept: the name must outlive its use by the page.
    archivio_ = archivio;
}

bool paginaRecord::archivioConRecord(const std::string& conseguenza) {
    if (!capacita_) return true;
    // Tested before the check below 1, which a negative capacity would also meet and so be
    // reported as an empty archive.
    if (*capacita_ < 0) {
        avvisaCapacitaNonLetta(conseguenza);
        return false;
    }
    if (*capacita_ < 1) {
        avvisaSenzaRecord(conseguenza);
        return false;
    }
    return true;
}

void paginaRecord::vaiAlRecord(long long numero) {
    // The capacity is tested first because archivioConRecord returns true when none is set, and
    // the clamp would then read an empty optional. The clamp also needs an upper bound of at least
    // 1: with capacity 50, 51 becomes 50 and 0 becomes 1.
    if (!capacita_ || !archivioConRecord(nessunDatoMemorizzato)) return;
    mostraRecord(std::clamp(numero, 1LL, *capacita_));
}

void paginaRecord::muovi(long long passo) {
    // With no record shown, the step counts from record 1.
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
    if (!archivioConRecord(conseguenza)) return std::nullopt;
    // The range is checked before the cast, so the double always fits. With capacity 40, "12"
    // gives 12, while "41" and "2.5" go to the box.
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
    // Salvataggio holds the function by reference; this local keeps it alive until esegui returns.
    const std::function<bool()> scriviBox = [this] { return scrivi(); };
    return esegui(chiedi, {recordDaScrivere(), scriviBox, regole_.esito});
}

bool paginaRecord::salvaSenzaBox(bool chiedi, const std::function<bool()>& scrivi) {
    // The empty list skips the read and box checks and leaves comeLetto_ alone, so pending edits
    // still count as changes.
    return esegui(chiedi, {{}, scrivi, nullptr});
}

bool paginaRecord::esegui(bool chiedi, const Salvataggio& s) {
    if (!archivioConRecord(nessunDatoMemorizzato)) return false;
    // Checked before the loop, where the default recordDaScrivere would offer record 0 and have it
    // reported as unread.
    if (mostrato_ < 1) {
        avvisaNessunRecord();
        return false;
    }
    // One unread record stops the whole save before anything is written: if a page saves 1 and 3
    // and only 3 failed, 1 is not written either.
    for (long long numero : s.daScrivere)
        if (!recordLetto(numero)) {
            avvisaNonLetto(numero);
            return false;
        }
    if (!s.daScrivere.empty() && !caselleValide(": nessun dato memorizzato")) return false;
    if (!controlli()) return false;
    if (chiedi && regole_.conferma && confermaModifica(m_) == ui::mb::No) return false;
    if (!s.scrivi()) return false;
    if (s.esito) m_.desktop.msgBox(s.esito, ui::mb::OKOnly, ui::mb::NoIcon, regole_.titolo);
    dopoSalvataggio();
    // Noted after dopoSalvataggio, so changes that hook makes to the boxes do not pass for edits.
    if (!s.daScrivere.empty()) comeLetto_ = statoCaselle();  // the boxes as the save leaves them
    return true;
}

void paginaRecord::avvisaNonLetto(long long numero) {
    m_.desktop.msgBox("Il record " + std::to_string(numero) + " non e' stato letto: " + nessunDatoMemorizzato,
                      ui::mb::OKOnly, ui::mb::Exclamation, regole_.titolo);
}

void paginaRecord::avvisaSenzaRecord(const std::string& conseguenza) {
    avvisaArchivioSenzaRecord(m_, archivio_, conseguenza);
}

void paginaRecord::avvisaCapacitaNonLetta(const std::string& conseguenza) {
    // Dereferencing is sound because archivioConRecord calls this only with a capacity that is set
    // and negative.
    const char* perche = *capacita_ == capacitaNonIntera ? " non e' valida: " : " non e' stata letta: ";
    m_.desktop.msgBox("La tabella archivi della CU " + m_.codcu + perche + conseguenza, ui::mb::OKOnly,
                      ui::mb::Exclamation, regole_.titolo);
}

// Esc and F9 are the window's wherever the focus is.
void paginaRecord::onKeyPreview(int& keyCode, int shift) {
    // The base class sees the key first and may change it through the reference; the tests below
    // use what it leaves.
    finestraCaselle::onKeyPreview(keyCode, shift);
    if (keyCode == ui::key::Escape && regole_.escChiude) {
        // The key is cleared before the action, so escChiude is given the constant.
        keyCode = 0;
        escChiude(m_, *this, ui::key::Escape);
    } else if (keyCode == ui::key::F9 && regole_.f9Salva) {
        keyCode = 0;
        // The result is not needed, since the page stays open whether or not the save went
        // through.
        salva(false);
    }
}
