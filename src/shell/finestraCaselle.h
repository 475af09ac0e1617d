#pragma once
// A window whose boxes hold values that are taken whole or refused: a date of the records
// (recordfiles/date.h), a count (days, months, a number of dependants), a record number, one of the
// few values a box's help lists. It owns the one rule they share, for every window that has such
// boxes (the record pages, the print windows, the supply):
//
// - the clerk types freely; leaving the box reads its whole text: a date becomes ggmmaaaa, a count
//   its digits; a text that is neither (nor blank) is named in a box, and the focus goes back to
//   the box that was left, checking no other box on the way (the box the focus was going to was
//   never entered, so is not left: ui::Form::setFocus);
// - before what the window does with them (a save, a print, a supply), every visible box is read
//   again, the one with the focus first, so that a value stored before in a form that is none is
//   refused too; the box refused by the same gesture's leaving is not told twice;
// - a box that is locked or disabled holds no value of the clerk's: it is never read.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "recordfiles/date.h"
#include "ui/desktop.h"
#include "ui/form.h"

class finestraCaselle : public ui::Form {
public:
    // The date boxes, in the order they were declared.
    std::vector<ui::TextBox*> caselleData() const;
    // The count boxes, in the order they were declared.
    std::vector<ui::TextBox*> caselleConteggio() const;

protected:
    // `titolo`: the title of the boxes, on `desktop`, that refuse a value.
    finestraCaselle(ui::Desktop& desktop, std::string nome, std::string caption, int larghezza, int altezza,
                    const char* titolo);

    // Box `box` holds a date of the records, named `nome` in the boxes that refuse one: it takes a
    // date as the clerk types it, up to ten characters, and keeps it as ggmmaaaa.
    void casellaData(ui::TextBox& box, const std::string& nome);
    // The box of field `campo` of the window's record is a date box when the record keeps that
    // field as a date (one of `date`), named by its label or, without one, by the field's name.
    void casellaDelCampo(ui::TextBox& box, std::span<const CampoData> date, int campo);
    // The box of field `campo` is a count box when the record keeps that field as a count (one of
    // `conteggi`: a whole number of days, months, people), named as casellaDelCampo names a date
    // box: digits only, blanks around them dropped; blank is none.
    void conteggioDelCampo(ui::TextBox& box, std::span<const CampoData> conteggi, int campo);
    // The box of field `campo` is a mark box ("barrare con X") when the record keeps that field as
    // a mark (one of `segni`): what is typed there is kept in capitals, "x" as "X".
    void segnoDelCampo(ui::TextBox& box, std::span<const CampoData> segni, int campo);
    // Box `box` holds the number of a record of an archive, named `nome` in the boxes that refuse
    // one: a whole number from 1, of digits only (blanks around them do not count); blank is none.
    void casellaRecord(ui::TextBox& box, const std::string& nome);
    // Box `box` takes only one of `ammessi`, the values its help lists, named `nome` in the boxes
    // that refuse another (blank among them, unless `vuoto`: a box the window may find empty, which
    // its own step then names): what is typed is kept without the blanks around it and in
    // capitals, "s" as "S".
    void casellaElenco(ui::TextBox& box, const std::string& nome, std::vector<std::string> ammessi,
                       bool vuoto = false);
    // The box of field `campo` of the employee record: a date, count or mark box as that record
    // keeps the field (dateDipendente, conteggiDipendente, segniDipendente), else a plain box.
    void casellaDipendente(ui::TextBox& box, int campo);

    // Every visible date and count box read whole, before the window acts on them; false, after the
    // box that names the first refused (`conseguenza` after it) and with the focus in it.
    bool caselleValide(const char* conseguenza);
    // A new gesture of the clerk (a key, another record shown): a box refused on leaving it is told
    // again by the next check.
    void nuovoGesto() { rifiutata_ = nullptr; }

    void onControlLostFocus(ui::Control& c) override;
    // A paste longer than its box: a box names the box and its width, and nothing is pasted.
    void onPasteTooLong(ui::TextBox& box, const std::string& testo) override;
    // Every key is a new gesture (nuovoGesto); a window that watches keys calls this from its own.
    void onKeyPreview(int& keyCode, int shift) override;

private:
    enum class Tipo { data, conteggio, segno, record, elenco };
    struct Casella {
        ui::TextBox* box;
        std::string nome;
        Tipo tipo;
        std::vector<std::string> ammessi = {};  // the values of an elenco box
        bool vuoto = false;                     // and whether it may be left blank
    };
    // The box's text read whole and shown in its kept form; false, after the box that names it and
    // with the focus back in it, when it holds no value of its kind.
    bool valoreNelBox(const Casella& c, const char* conseguenza);
    std::vector<ui::TextBox*> caselle(Tipo tipo) const;
    // The box's text read as a value of its kind, in its kept form; none when it is none.
    static std::optional<std::string> valore(const Casella& c);
    // The box of field `campo`, one of `campi`, as a box of kind `tipo`.
    void delCampo(ui::TextBox& box, std::span<const CampoData> campi, int campo, Tipo tipo);

    ui::Desktop& desktop_;
    const char* titolo_;
    std::vector<Casella> caselle_;
    // The box refused on leaving it by the gesture that is going on (a click that saves has then
    // had its box already).
    ui::TextBox* rifiutata_ = nullptr;
};

// A count as a clerk types it: its digits (blanks around them do not count), or blank; none for
// anything else (a sign, a decimal comma or point, a letter).
std::optional<std::string> leggiConteggio(std::string_view testo);
// What a refusal of a count says: "Giorni detrazioni: numero non valido (2,5), indicare un numero
// intero di sole cifre".
std::string conteggioNonValido(std::string_view nome, std::string_view testo);
// A record number as a clerk types it: its digits (blanks around them do not count) when they name
// a record, 1 or more; none for anything else (blank, 0, a sign, a letter).
std::optional<std::string> leggiNumeroRecord(std::string_view testo);
// What a refusal of a record number says: "Al record: numero di record non valido (-3), indicare un
// numero intero da 1 in su", "Al record: manca il numero di record, indicare ..." for a blank.
std::string numeroRecordNonValido(std::string_view nome, std::string_view testo);
// What a refusal of a value outside the box's list says: "Tipologia: valore non ammesso (9),
// indicare 0 o 1".
std::string valoreNonInElenco(std::string_view nome, std::string_view testo,
                              const std::vector<std::string>& ammessi);
