#pragma once
// The frame of every window that shows records of an archive and saves them: the payee pages, the
// fiscal pages, the section editors, the frontispiece pages, the Modello 770 pages and "Tabella
// archivi". It owns what is the same in all of them, so that each rule is written once:
//
// - The records shown. The page shows one record of its archive (its number), and tells the frame,
//   after each read it shows, whether that record was read whole; a page that shows several
//   records of one file (the 770 pages: records 1 and 3 of FCU) tells it of each. A record that
//   could not be read is shown blank and never written back: a save is refused, with a box that
//   says so, until the record has been read again. No page writes a record on its own authority.
// - Moving to the previous, the next and a typed record, from the record shown, within 1 and the
//   archive's capacity; an archive without records (capacity 0) is said so and nothing is read.
// - The save: the page's own checks, the question "Conferma " where the page asks it, the write
//   (whose failure the record layer tells in its one box, with its cause) and the report where the
//   page gives one. F9, where the page saves with it, and Esc act for the window wherever the focus
//   is, a button or a list as much as a box.
//
// Each page keeps only what is its own: its boxes, how it reads and shows a record, its checks,
// and how it builds and writes what it saves.

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "recordfiles/modulo.h"
#include "shell/finestraCaselle.h"

class paginaRecord : public finestraCaselle {
public:
    // The record the page shows; 0 while it shows none.
    long long recordMostrato() const { return mostrato_; }
    // The capacity of the archive the page browses (its records are 1 to it); none for a page that
    // does not browse.
    std::optional<long long> capacitaArchivio() const { return capacita_; }
    // The capacity as a page shows it: blank when it could not be read.
    std::string testoCapacita() const {
        return capacita_ && *capacita_ >= 0 ? std::to_string(*capacita_) : std::string();
    }
    // Whether record `numero` was read whole the last time the page read it (false for a record
    // the page has not read since it last changed the record shown).
    bool recordLetto(long long numero) const;

    // The save, as conferma asks it (with the page's question when it asks one) and as F9 asks it
    // (`chiedi` false: at once). Returns whether the page's records were written.
    bool salva(bool chiedi);

    // A second save a page offers beside its own, which takes nothing from the boxes (a take-over
    // of data from another record): the frame's refusals and question as salva's, then `scrivi`
    // in place of the page's; neither a record not read nor what the date boxes show stops it,
    // and no box reports it. Returns whether it wrote.
    [[nodiscard]] bool salvaSenzaBox(bool chiedi, const std::function<bool()>& scrivi);

    // Whether the clerk has changed the page's boxes (a text, a list's choice, a check) since the
    // record shown was read or last saved from them: what they showed before the clerk's first
    // gesture after the showing, compared with what they show now.
    bool modificata() const;
    // A page button is about to leave the page, whose boxes are then discarded: with boxes
    // changed on a page that saves, the clerk is asked "Memorizzare le modifiche prima di cambiare
    // pagina?": Si saves as F9 does (the page's checks, no second question), No leaves the edits,
    // Annulla stays. Returns whether the page may be left (a refused or failed save stays).
    bool lasciaPagina();

protected:
    // What sets a page's save and keys apart.
    struct Regole {
        bool conferma = true;           // "Conferma " ("Modifica dei dati") before a save by conferma
        bool f9Salva = false;           // F9 saves at once, without asking
        bool escChiude = true;          // Esc closes every open file and the window
        const char* esito = nullptr;    // the box after a save that went well, if any
        const char* titolo = "rp2021";  // the title of the frame's boxes
    };

    paginaRecord(Modulo& m, std::string nome, std::string caption, int larghezza, int altezza, Regole regole);

    // ---- The records shown
    // The page now shows record `numero` (0: none): what was known of earlier reads is forgotten.
    void mostra(long long numero);
    // How the read of record `numero` went (the record shown, or another of the same file that
    // the page shows and saves with it). Returns `letto`, so that a loader can write
    // `if (!segnaLettura(n, leggi...())) ...`.
    bool segnaLettura(long long numero, bool letto);

    // ---- Moving between records (pages that browse an archive)
    // The archive's capacity: the records are 1 to `capacita`. Until it is set the page does not
    // browse, and its save asks nothing of it. A capacity that could not be read (capacitaNonLetta),
    // or that is no whole number (capacitaNonIntera), below 0 both, lets nothing be shown or saved,
    // and is told as such, never as a capacity of 0.
    // `archivio` names the archive in the box of a capacity below 1 (nomeArchivioDipendenti).
    void impostaCapacita(long long capacita, const char* archivio);
    // Shows record `numero`, brought within 1 and the capacity, through mostraRecord; with a
    // capacity below 1 nothing is read and avvisaSenzaRecord says so (avvisaCapacitaNonLetta for a
    // capacity that could not be read).
    void vaiAlRecord(long long numero);
    // Whether the archive has records (a capacity of 1 or more): false, after the box that says
    // why (avvisaCapacitaNonLetta for a capacity that could not be read, else avvisaSenzaRecord,
    // each with `conseguenza`). A page that does not browse has no capacity to ask: true.
    bool archivioConRecord(const std::string& conseguenza);
    // The previous (`passo` -1) or the next (+1) record from the one shown; at either end the same
    // record is read and shown again. A move never saves: edits not saved are dropped.
    void muovi(long long passo);
    // A number typed in the record box: the record it names (blanks do not count) is shown, or,
    // when it names no record of the archive (not a whole number from 1 to the capacity), a box says
    // "Numero di record non valido: X. Indicare un numero intero da 1 a N: " and `conseguenza`, and
    // nothing is shown. Returns whether the record was shown.
    bool vaiAlNumero(const std::string& testo, const std::string& conseguenza);
    // The record a number typed in the record box names, as vaiAlNumero reads it, without showing
    // it (a page that moves on from a typed number); none, after the same box, when it names none.
    std::optional<long long> numeroDelRecord(const std::string& testo, const std::string& conseguenza);

    // ---- What each page does
    // Reads record `numero` and shows it, telling segnaLettura how the read went (after mostra).
    virtual void mostraRecord(long long /*numero*/) {}
    // The records a save writes from the boxes: the one shown, unless the page says otherwise.
    virtual std::vector<long long> recordDaScrivere() const { return {mostrato_}; }
    // The page's own checks before a save (and before its question); each says why not in its
    // own box. The frame has already refused a record that was not read.
    virtual bool controlli() { return true; }
    // Builds from the boxes what the page saves and writes it; false when the write failed (the
    // record layer has said why) or the page refused it with a box of its own.
    virtual bool scrivi() = 0;
    // After a save that went well (the frame's report, if any, has been shown).
    virtual void dopoSalvataggio() {}
    // A save with no record shown: what the page says (by default nothing: there is no CU).
    virtual void avvisaNessunRecord() {}
    // A save of record `numero`, which could not be read.
    virtual void avvisaNonLetto(long long numero);
    // The archive has no records (a capacity below 1): `conseguenza` is what is therefore not done
    // (avvisaArchivioSenzaRecord).
    void avvisaSenzaRecord(const std::string& conseguenza);

    // Esc and F9, for the window wherever the focus is; a page that also watches every key calls
    // this from its own.
    void onKeyPreview(int& keyCode, int shift) override;
    // The boxes as the record was shown, noted before the clerk's first gesture after it.
    void onGesture() override;

    // ---- Date and count boxes: casellaData, casellaDelCampo and conteggioDelCampo
    // (shell/finestraCaselle.h). A date or count box is one the page saves into its field: a save
    // reads each whole first, and stores nothing while one holds no value of its kind.

    Modulo& m_;

private:
    // A save: the records it takes from the boxes (none: it takes nothing from them), how it
    // writes, and the box that reports it (nullptr: none).
    struct Salvataggio {
        std::vector<long long> daScrivere;
        const std::function<bool()>& scrivi;
        const char* esito;
    };
    bool esegui(bool chiedi, const Salvataggio& s);
    // The capacity could not be read: "La tabella archivi della CU 7 non e' stata letta: " and
    // `conseguenza`; for one that is no whole number (capacitaNonIntera), "... non e' valida: ".
    void avvisaCapacitaNonLetta(const std::string& conseguenza);

    // What every text box, list and check box of the page shows, in declaration order.
    std::vector<std::string> statoCaselle() const;

    Regole regole_;
    long long mostrato_ = 0;
    std::vector<std::string> comeLetto_;  // the boxes as read or saved (statoCaselle)
    bool daAnnotare_ = false;             // a record was shown: comeLetto_ is noted at the next gesture
    std::map<long long, bool> letti_;     // the reads since the record shown last changed
    std::optional<long long> capacita_;
    const char* archivio_ = "";
};

// What the frame says a save or a move does not do when the archive has no records, or a typed
// number names none.
inline constexpr const char* nessunDatoMemorizzato = "nessun dato memorizzato";
// What a page that opens on an archive without records cannot do.
inline constexpr const char* nessunDatoPotraEssereMemorizzato = "nessun dato potra' essere memorizzato";
