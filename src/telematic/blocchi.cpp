#include "telematic/blocchi.h"

#include <cctype>
#include <cstdint>
#include <cstring>

#include "fiscal/importi.h"
#include "recordfiles/controlli.h"
#include "recordfiles/testo.h"
#include "telematic/controlliFornitura.h"

namespace telematico {

namespace {

// The value rounded as the writer rounds every amount (arrotondaImporto). Zero rounds to itself.
double arrotondato(double v) {
    return v != 0 ? arrotondaImporto(v) : v;
}

// A field read as a number. A text of blanks alone reads 0 without being parsed.
double numero(std::string_view t) {
    return soloSpazi(t) ? 0 : val(t);
}

// A stored amount read whole, as the prints read it (importi::registrato): none for a text the
// rule does not take whole. A minus sign stands only in the fields that take one. A value the
// record computes is a number of the run's own, read as such.
std::optional<double> importoDi(const Sorgente& s, std::string_view t, const Fonti& f) {
    if (s.origine == Origine::calcolato) return numero(t);
    const bool segno = s.origine == Origine::campo && f.conSegno != nullptr && f.conSegno(s.numero);
    return importi::registrato(t, segno);
}

// Whom the blocks of a refused field concern, as its box names them: "Percettore
// RSSMRA80A01H501U ROSSI MARIO", or "Sostituto RSSMRA80A01H501U" for the agent's own records.
std::string interessato(const Fonti& f) {
    const std::string codiceFiscale = trim(f.campo[1]);
    return codiceFiscale.empty()
               ? "Sostituto " + trim(f.campi[3])
               : "Percettore " + trim(codiceFiscale + " " + trim(trim(f.campo[2]) + " " + trim(f.campo[3])));
}

// Why an amount that is not one stops the records: "Percettore RSSMRA80A01H501U ROSSI MARIO,
// importo non valido in "DB001001": 12,5,0. Un importo ...".
std::string importoNonValido(std::string_view codice, std::string_view t, const Fonti& f) {
    std::string testo = importi::registratoNonValido(codice, t);
    if (!testo.empty()) testo[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(testo[0])));
    return interessato(f) + ", " + testo;
}

// Why another party's fiscal code stops the records: "Percettore RSSMRA80A01H501U ROSSI MARIO,
// Codice fiscale in "DB001399": codice non valido (RSSMRA80A01H501A)".
std::string codiceNonFornibile(std::string_view codice, std::string_view t, const Fonti& f) {
    return interessato(f) + ", " + codiceNonValido("Codice fiscale in \"" + std::string(codice) + "\"", t);
}

// The twelve fields from the source's field on, for the month string.
Serie dodiciDa(const Sorgente& s, const Fonti& f) {
    const Serie* v = nullptr;
    if (s.origine == Origine::campi) v = &f.campi;
    if (s.origine == Origine::campo) v = &f.campo;
    if (s.origine == Origine::campo2) v = &f.campo2;
    return v == nullptr ? Serie() : v->parte(s.numero, 12);
}

// Forms and tests that give nothing for a text of blanks alone (or an empty one), as bits by their
// number: an amount or a whole number of 0 is not written (and raises the totals by 0), a fiscal
// code or a "+" block needs characters, and the tests ask for a number above 0 or for given
// characters. A row whose form or whose own-source test is one of them writes no block for a
// blank source, and the walk passes over it without looking further.
template <class E>
constexpr std::uint32_t bit(E e) {
    return std::uint32_t{1} << static_cast<unsigned>(e);
}
constexpr std::uint32_t formeNulleSeVuote = bit(Forma::importo) | bit(Forma::intero) |
                                            bit(Forma::codiceFiscale) | bit(Forma::bloccoPiu) |
                                            bit(Forma::treBlocchi);
constexpr std::uint32_t proveFalseSeVuote =
    bit(Prova::nonVuoto) | bit(Prova::positivo) | bit(Prova::ugualeX) | bit(Prova::inizioX) |
    bit(Prova::inizioNonBianco) | bit(Prova::almenoDue) | bit(Prova::unCarattere) | bit(Prova::unoODue) |
    bit(Prova::letteraAoB) | bit(Prova::letteraABC) | bit(Prova::dueCaratteri) | bit(Prova::inizioC);

constexpr bool falsaSeVuota(const Condizione& c) {
    return c.su.origine == Origine::nessuna && (proveFalseSeVuote & bit(c.prova)) != 0;
}

constexpr bool nullaSeVuota(const Blocco& b) {
    return (formeNulleSeVuote & bit(b.forma)) != 0 || falsaSeVuota(b.quando) || falsaSeVuota(b.eQuando);
}

bool vale(const Condizione& c, std::string_view propria, const Fonti& f) {
    if (c.prova == Prova::sempre) return true;
    return verifica(c.prova, c.su.origine == Origine::nessuna ? propria : testoDi(c.su, f));
}

// A row's code: the writer takes at most its first 8 characters, and needs no more of it.
std::string_view codiceDi(const char* codice) {
    std::size_t n = 0;
    while (n < static_cast<std::size_t>(lunghezzaCodice) && codice[n] != '\0') ++n;
    return {codice, n};
}

bool scrivi(RecordTelematici& f, std::string_view codice, const std::optional<Valore>& v) {
    if (!v) return false;
    f.accodaCampo(codice, *v);
    return true;
}

bool scrivi(RecordTelematici& f, std::string_view codice, const ValoriTesto& v) {
    accodaTesto(f, codice, v);
    return v.quanti > 0;
}

}  // namespace

bool verifica(Prova p, std::string_view t) {
    switch (p) {
        case Prova::sempre:
            return true;
        case Prova::nonVuoto:
            return !senzaSpazi(t).empty();
        case Prova::positivo:
            return numero(t) > 0;
        case Prova::ugualeX:
            return t == "X";
        case Prova::diversoDaX:
            return t != "X";
        case Prova::inizioX:
            return !t.empty() && t.front() == 'X';
        case Prova::inizioNonBianco:
            return !t.empty() && t.front() != ' ';
        case Prova::almenoDue:
            return senzaSpazi(t).size() >= 2;
        case Prova::unCarattere:
            return senzaSpazi(t).size() == 1;
        case Prova::unoODue:
            return t == "1" || t == "2";
        case Prova::letteraAoB: {
            const std::string_view s = senzaSpazi(t);
            return s == "A" || s == "B";
        }
        case Prova::letteraABC:
            return t == "A" || t == "B" || t == "C";
        case Prova::dueCaratteri:
            return senzaSpazi(t).size() == 2;
        case Prova::inizioC:
            return !t.empty() && t.front() == 'C';
        case Prova::nonInizioC:
            return !t.empty() && t.front() != 'C';
    }
    return false;
}

void accodaTesto(RecordTelematici& f, std::string_view codice, const ValoriTesto& valori) {
    for (const Valore& v : valori.elenco()) f.accodaCampo(codice, v);
}

void accodaBlocchi(RecordTelematici& f, std::span<const Blocco> tabella, const Fonti& fonti, Totali totali,
                   std::vector<const Blocco*>* importi) {
    for (std::size_t i = 0; i < tabella.size(); ++i) {
        const Blocco& b = tabella[i];
        bool scritto = false;
        const std::string_view t = testoDi(b.sorgente, fonti);
        if (nullaSeVuota(b) && soloSpazi(t)) {
            // Most fields of a certification are blank: nothing to write, nothing to add.
            i += static_cast<std::size_t>(b.salta);
            continue;
        }
        if (vale(b.quando, t, fonti) && vale(b.eQuando, t, fonti) && (b.anche == nullptr || b.anche(fonti))) {
            const std::string_view codice = codiceDi(b.codice);
            switch (b.forma) {
                case Forma::comeRegistrato:
                    scritto = scrivi(f, codice, valoreTesto(t));
                    break;
                case Forma::ridotto:
                    scritto = scrivi(f, codice, valoreTesto(senzaSpazi(t)));
                    break;
                case Forma::aDestra:
                    scritto = scrivi(f, codice, valoreADestra(t, b.n));
                    break;
                case Forma::casella:
                    scritto = scrivi(f, codice, valoreCasella);
                    break;
                case Forma::zeri:
                    scritto = scrivi(f, codice, valoreZeri(t, b.n));
                    break;
                case Forma::spazi:
                    scritto = scrivi(f, codice, valoreSpazi(t, b.n));
                    break;
                case Forma::mesi:
                    scritto = scrivi(f, codice, valoreMesi(dodiciDa(b.sorgente, fonti)));
                    break;
                case Forma::importo:
                case Forma::intero: {
                    const std::optional<double> letto = importoDi(b.sorgente, t, fonti);
                    if (!letto) {
                        // A figure the rule does not take whole would be sent as another figure.
                        f.rifiuta(importoNonValido(codice, t, fonti));
                        return;
                    }
                    const double r = arrotondato(*letto);
                    scritto =
                        scrivi(f, codice, b.forma == Forma::importo ? valoreImporto(r) : valoreIntero(r));
                    for (const auto s : b.totali)
                        if (s > 0) totali.aggiungi(s, r);
                    if (scritto && importi != nullptr && b.forma == Forma::importo) importi->push_back(&b);
                    break;
                }
                case Forma::codiceFiscale:
                    // A code the Agency's control refuses (a wrong check character, the
                    // placeholder "0", small letters, a length it would not be sent at) stops the
                    // supply; a blank field has been passed over above.
                    if (f.uso() == RecordTelematici::Uso::fornitura && !codiceFornibile(senzaSpazi(t))) {
                        f.rifiuta(codiceNonFornibile(codice, t, fonti));
                        return;
                    }
                    scritto = scrivi(f, codice, valoreCodiceFiscale(t));
                    break;
                case Forma::dueBlocchi:
                    scritto = scrivi(f, codice, valoriDueBlocchi(t));
                    break;
                case Forma::primoBlocco:
                    scritto = scrivi(f, codice, valoreTesto(t));
                    break;
                case Forma::bloccoPiu:
                    scritto = scrivi(f, codice, bloccoPiu(t));
                    break;
                case Forma::treBlocchi:
                    scritto = scrivi(f, codice, valoriTreBlocchi(t));
                    break;
            }
        }
        if (!scritto) i += static_cast<std::size_t>(b.salta);
    }
}

std::vector<const Blocco*> importiScritti(std::span<const Blocco> tabella, const Fonti& fonti) {
    // Built in a record of its own, which goes nowhere.
    RecordTelematici prova(RecordTelematici::Uso::soloImporti);
    prova.iniziaRecord(std::string(lunghezzaTesta, ' '));
    std::vector<const Blocco*> importi;
    accodaBlocchi(prova, tabella, fonti, {}, &importi);
    return importi;
}

std::string nomiImporti(std::span<const Blocco* const> righe, const Fonti& fonti) {
    std::string t;
    for (const Blocco* b : righe) {
        if (!t.empty()) t += ", ";
        const char* serie = b->sorgente.origine == Origine::campo2 ? "campo2" : "campo";
        t += std::string(codiceDi(b->codice)) + " (" + serie + " " + std::to_string(b->sorgente.numero) +
             ": " + trim(std::string(testoDi(b->sorgente, fonti))) + ")";
    }
    return t;
}

}  // namespace telematico
