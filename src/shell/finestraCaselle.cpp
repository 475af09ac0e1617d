/*
 * Checks what is typed in a window's boxes against the kind of value each was declared to hold,
 * both when the focus leaves a box and before the window acts. The window first declares its
 * boxes, which fills caselle_; valore then turns a text into its kept form or into nothing, and
 * valoreNelBox writes that form back or shows the refusal and returns the focus. The two checks
 * share rifiutata_: leaving a box sets it, a key clears it, and caselleValide uses it up so that
 * one refusal is not shown twice.
 */
#include "shell/finestraCaselle.h"

#include <algorithm>
#include <utility>

#include "recordfiles/testo.h"
#include "records/recordDipendente.h"
#include "ui/desktop.h"

std::optional<std::string> leggiConteggio(std::string_view testo) {
    std::string t = trim(testo);
    // all_of is true for an empty text, so a blank box passes here and comes back as an empty
    // string, which is a value and not a refusal. Leading zeros stay: " 05 " gives "05", while
    // "2,5" gives none.
    if (!std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
    return t;
}

std::string conteggioNonValido(std::string_view nome, std::string_view testo) {
    return trim(nome) + ": numero non valido (" + trim(testo) + "), indicare un numero intero di sole cifre";
}

std::optional<std::string> leggiNumeroRecord(std::string_view testo) {
    std::optional<std::string> cifre = leggiConteggio(testo);
    // The search finds nothing both in a text of zeros only and in an empty one, so "000" and a
    // blank, each accepted as a count, are refused here; "010" passes as it is.
    if (!cifre || cifre->find_first_not_of('0') == std::string::npos) return std::nullopt;
    return cifre;
}

std::string numeroRecordNonValido(std::string_view nome, std::string_view testo) {
    const std::string t = trim(testo);
    return trim(nome) +
           (t.empty() ? ": manca il numero di record" : ": numero di record non valido (" + t + ")") +
           ", indicare un numero intero da 1 in su";
}

std::string valoreNonInElenco(std::string_view nome, std::string_view testo,
                              const std::vector<std::string>& ammessi) {
    std::string elenco;
    for (std::size_t i = 0; i < ammessi.size(); ++i) {
        // The last value is joined with " o " and the earlier ones with commas: 0, 1 and 2 read
        // "0, 1 o 2".
        if (i > 0) elenco += i + 1 == ammessi.size() ? " o " : ", ";
        elenco += ammessi[i];
    }
    return trim(nome) + ": valore non ammesso (" + trim(testo) + "), indicare " + elenco;
}

// `desktop` is kept as a reference and `titolo` as a bare pointer, so both must outlive the
// window.
finestraCaselle::finestraCaselle(ui::Desktop& desktop, std::string nome, std::string caption, int larghezza,
                                 int altezza, const char* titolo)
    : Form(std::move(nome), std::move(caption), larghezza, altezza), desktop_(desktop), titolo_(titolo) {}

// An empty optional means refused; an optional holding an empty string means an accepted blank. A
// mark breaks out of the switch to the last line, which takes whatever is typed in capitals, so a
// mark is never refused.
std::optional<std::string> finestraCaselle::valore(const Casella& c) {
    switch (c.tipo) {
        case Tipo::data:
            return leggiData(c.box->text());
        case Tipo::conteggio:
            return leggiConteggio(c.box->text());
        case Tipo::record:
            return leggiNumeroRecord(c.box->text());
        case Tipo::elenco: {
            std::string t = maiuscolo(trim(c.box->text()));
            if (t.empty() && c.vuoto) return t;
            // The text is already in capitals here, so the values in `ammessi` must be declared in
            // capitals too, or nothing typed could match them.
            if (std::find(c.ammessi.begin(), c.ammessi.end(), t) == c.ammessi.end()) return std::nullopt;
            return t;
        }
        case Tipo::segno:
            break;
    }
    return maiuscolo(trim(c.box->text()));
}

std::vector<ui::TextBox*> finestraCaselle::caselle(Tipo tipo) const {
    std::vector<ui::TextBox*> v;
    for (const Casella& c : caselle_)
        if (c.tipo == tipo) v.push_back(c.box);
    return v;
}

std::vector<ui::TextBox*> finestraCaselle::caselleData() const {
    return caselle(Tipo::data);
}

std::vector<ui::TextBox*> finestraCaselle::caselleConteggio() const {
    return caselle(Tipo::conteggio);
}

void finestraCaselle::casellaData(ui::TextBox& box, const std::string& nome) {
    box.setEntryLength(caratteriDataDigitata);
    caselle_.push_back({&box, trim(nome), Tipo::data});
}

void finestraCaselle::casellaRecord(ui::TextBox& box, const std::string& nome) {
    caselle_.push_back({&box, trim(nome), Tipo::record});
}

void finestraCaselle::casellaElenco(ui::TextBox& box, const std::string& nome,
                                    std::vector<std::string> ammessi, bool vuoto) {
    caselle_.push_back({&box, trim(nome), Tipo::elenco, std::move(ammessi), vuoto});
}

// A field that `campi` does not list adds nothing to caselle_, and the box stays a plain one that
// no check reads.
void finestraCaselle::delCampo(ui::TextBox& box, std::span<const CampoData> campi, int campo, Tipo tipo) {
    for (const CampoData& d : campi)
        if (d.numero == campo) {
            // A label whose caption is blank counts as none, so that a refusal still has a name to
            // show.
            const bool etichetta = box.label() && !trim(box.label()->caption()).empty();
            const std::string nome = etichetta ? box.label()->caption() : d.nome;
            // Dates go through casellaData because it also sets the length that can be typed; the
            // other kinds need only their entry in caselle_.
            if (tipo == Tipo::data)
                casellaData(box, nome);
            else
                caselle_.push_back({&box, trim(nome), tipo});
            return;
        }
}

void finestraCaselle::casellaDelCampo(ui::TextBox& box, std::span<const CampoData> date, int campo) {
    delCampo(box, date, campo, Tipo::data);
}

void finestraCaselle::segnoDelCampo(ui::TextBox& box, std::span<const CampoData> segni, int campo) {
    delCampo(box, segni, campo, Tipo::segno);
}

// All three tables can be tried in turn because delCampo ignores a field its table lacks. A field
// should be in one table at most, since the check on leaving a box stops at its first entry.
void finestraCaselle::casellaDipendente(ui::TextBox& box, int campo) {
    casellaDelCampo(box, dateDipendente, campo);
    conteggioDelCampo(box, conteggiDipendente, campo);
    segnoDelCampo(box, segniDipendente, campo);
}

void finestraCaselle::conteggioDelCampo(ui::TextBox& box, std::span<const CampoData> conteggi, int campo) {
    delCampo(box, conteggi, campo, Tipo::conteggio);
}

// `conseguenza` is added to the end of the refusal: empty when a box is left, the caller's text
// when the window is about to act.
bool finestraCaselle::valoreNelBox(const Casella& c, const char* conseguenza) {
    const std::string& testo = c.box->text();
    // A box the clerk cannot type into holds no value of the clerk's: the window does not read it.
    if (c.box->locked() || !c.box->enabled()) return true;
    if (const std::optional<std::string> letto = valore(c)) {
        // A record number and a choice of the list are shown as the window reads them; a date or a
        // count keeps the blanks that pad its field.
        const bool comeLetto = c.tipo == Tipo::record || c.tipo == Tipo::elenco;
        // The box is written only when its text differs from the kept form. A count of "5"
        // followed by blanks is left alone, while a record number typed the same way becomes "5".
        if (*letto != (comeLetto ? testo : trim(testo))) c.box->setText(*letto);
        return true;
    }
    std::string riga;
    switch (c.tipo) {
        case Tipo::data:
            riga = dataNonValida(c.nome, testo);
            break;
        case Tipo::record:
            riga = numeroRecordNonValido(c.nome, testo);
            break;
        case Tipo::elenco:
            riga = valoreNonInElenco(c.nome, testo, c.ammessi);
            break;
        case Tipo::conteggio:
        case Tipo::segno:
            riga = conteggioNonValido(c.nome, testo);
            break;
    }
    desktop_.msgBox(riga + conseguenza, ui::mb::OKOnly, ui::mb::Exclamation, titolo_);
    c.box->SetFocus();
    return false;
}

void finestraCaselle::onControlLostFocus(ui::Control& c) {
    for (const Casella& k : caselle_)
        if (k.box == &c) {
            // A box that passes clears the memory of an earlier refusal. Leaving a control that is
            // not in caselle_ does not change it.
            rifiutata_ = valoreNelBox(k, "") ? nullptr : k.box;
            return;
        }
}

void finestraCaselle::onPasteTooLong(ui::TextBox& box, const std::string& testo) {
    const std::string nome =
        box.label() && !trim(box.label()->caption()).empty() ? trim(box.label()->caption()) : box.path();
    desktop_.msgBox("Testo troppo lungo per \"" + nome + "\": " + testo + ". Il campo ha " +
                        std::to_string(box.maxLength()) + " caratteri: nulla e' stato incollato",
                    ui::mb::OKOnly, ui::mb::Exclamation, titolo_);
}

// The key code is not touched here; only the remembered refusal is dropped, so a save started from
// the keyboard names the wrong box again.
void finestraCaselle::onKeyPreview(int&, int) {
    nuovoGesto();
}

// The box that the same gesture refused on leaving it is not shown twice; then each box in turn,
// the one with the focus first, so that a box refused sends the focus from no other.
bool finestraCaselle::caselleValide(const char* conseguenza) {
    // The exchange empties rifiutata_ at once, so the silence lasts for one check only. The box is
    // read again because its text or state may have changed since it was refused; if it now
    // passes, the full check below runs.
    if (ui::TextBox* rifiutata = std::exchange(rifiutata_, nullptr))
        for (const Casella& k : caselle_)
            if (k.box == rifiutata && !rifiutata->locked() && rifiutata->enabled() && !valore(k)) {
                // No message here: the clerk has just seen it when leaving the box, so only the
                // focus is put back and the action stopped.
                rifiutata->SetFocus();
                return false;
            }
    // The pointers lead into caselle_, so no box may be declared while this check runs: a growing
    // vector could move its entries.
    std::vector<const Casella*> ordine;
    for (const Casella& k : caselle_) {
        if (!k.box->visible()) continue;  // a hidden box is not the clerk's: the window keeps its field
        if (k.box->hasFocus())
            ordine.insert(ordine.begin(), &k);
        else
            ordine.push_back(&k);
    }
    // Stops at the first refusal, so the clerk gets one message at a time. The boxes read before
    // it may already have been rewritten in their kept form.
    for (const Casella* k : ordine)
        if (!valoreNelBox(*k, conseguenza)) return false;
    return true;
}
