/*
 * Turns the import window's boxes and state into one fixed-width record, walking the field table
 * once: pick the source, check numbers, pad, put in place. The posting must test rifiutato before
 * using the result, since a refusal can leave earlier fields filled in.
 */
#include "einvoice/componiFattura.h"

#include "einvoice/righeFattura.h"
#include "platform/text.h"
#include "recordfiles/testo.h"

namespace einvoice {

std::string testoCampoNumerico(std::string_view box) {
    std::string t = testoNumero(val(box));
    // The blank would count in the width check and refuse a number that exactly fills its field.
    if (!t.empty() && t.front() == ' ') t.erase(0, 1);
    return t;
}

FatturaComposta componiFatturaImportata(const DatiFattura& dati) {
    FatturaComposta f;
    // What follows the last field is NUL characters, not blanks.
    std::string record(lunghezzaFatturaImportata, '\0');
    for (const CampoFattura& c : recordFatturaImportata) {
        // On a purchase (tipoRegistro 1) the counterpart is the seller, whose data stand in other
        // boxes than the buyer's.
        const int box = c.fonte == Fonte::controparte && dati.tipoRegistro == 1 ? c.boxAcquisto : c.box;
        std::string valore;
        switch (c.fonte) {
            case Fonte::box:
            case Fonte::controparte:
                valore = dati.Tx(box);
                break;
            case Fonte::dataDocumento: {
                // Day, month and the last two digits of the year: "31-12-2019" gives "311219".
                const std::string data = dati.Tx(19);
                valore = std::string(mid(data, 1, 2)) + std::string(mid(data, 4, 2)) +
                         std::string(mid(data, 9, 2));
                break;
            }
            case Fonte::tipoRegistro:
                valore = std::to_string(dati.tipoRegistro);
                break;
            case Fonte::nomeFile:
                valore = dati.nomeFile;
                break;
            case Fonte::dataImportazione:
                valore = dati.dataImportazione;
                break;
            case Fonte::costante:
                valore = std::string(c.testo);
                break;
        }
        if (c.forma == Forma::N) {
            valore = testoCampoNumerico(valore);
            // With a width of 12, twelve characters pass and thirteen are refused. The record is
            // still a local here, so f.record stays empty.
            if (valore.empty() || valore.size() > static_cast<std::size_t>(c.larghezza)) {
                f.rifiutato = &c;
                // A plain box is reported with its own text, so the user recognises what to
                // correct; other sources show the converted number.
                f.valoreRifiutato = c.fonte == Fonte::box ? dati.Tx(box) : valore;
                return f;
            }
        }
        // Every field keeps its place: a value is cut or filled to the field's width.
        const std::string campo = pad(valore, c.larghezza);
        if (c.forma == Forma::T) f.caselleRiempite.emplace_back(box, campo);
        // Fields numbered 0 or less go into the record only.
        if (c.numero > 0) f.campo[static_cast<std::size_t>(c.numero)] = campo;
        // Table positions count from 1, so position 1 is offset 0. Replacing as many characters as
        // are written keeps the length, and later positions stay valid.
        record.replace(static_cast<std::size_t>(c.posizione - 1), campo.size(), campo);
    }
    f.record = std::move(record);
    return f;
}

}  // namespace einvoice
