#pragma once
// The frame of the windows over further sections of one employee's certification record of the
// current CU (datiprev, datiprevco, familiari, datibonus, annotazioni, and the tax-assistance pages
// asfiscale1 and asfiscale2). Each opens in the same way: the data drive and folder, the CU's
// employee capacity from its archive table, the CU's employee file on channel 1 (left open, as are
// the files when the window closes with `esci`), then employee record 1. A record is read and
// unpacked as far as `campo2` 104 (positions 2 to 5,265), `campo2` 105 to 131 keeping what they
// held, or, on the first tax-assistance page, whole. Each window is a table of boxes, each box
// showing one field of `campo` or `campo2` as stored (blanks included).
//
// A window never shows one employee's fields under another's number: a record that cannot be
// read shows blank boxes, with leggiDipendente's box. Without a current CU the window says so,
// touches no file and closes; a CU whose archive table gives no employee record (capacity below
// 1) is said so, and no record is read, record 0 least of all.
//
// Windows that navigate move by the number in `reco` (typed or shown) or by recAnagrafica, never
// below record 1 and, forwards, never above the capacity; a move never saves. The windows without
// navigation (datiprevco, familiari) have buttons that do nothing and stay on record 1.

#include <span>
#include <string>

#include "recordfiles/modulo.h"
#include "records/recordDipendente.h"
#include "ui/controls.h"
#include "ui/form.h"

// The fonts of the section windows and pages: the captions', and the boxes' fixed pitch, as the
// record's fields are. Both are smaller than the windows were drawn for, so that a field and a
// caption fit their places on the screen.
inline const ui::Font fontSezioni{"Tahoma", 8, false};
inline const ui::Font fontBoxSezioni{"Consolas", 9, false};

// The part of the employee record the section windows read, and that the one that saves writes:
// "$" and the fields up to `campo2` 104, positions 1 to 5,265.
inline constexpr std::span<const Campo> campiSezioni = campiDipendenteFinoA(104);

// One box of a section window: its index in Tx, the field of `campo` it shows (0: none, the box
// is never filled), its caption and the places of both, in twips (a caption needs a place), and
// the help text the status bar shows while the box has the focus (only datibonus shows them).
struct BoxSezione {
    int indice;
    int campo;
    const char* etichetta = "";
    ui::Geometry posto = {};
    ui::Geometry postoEtichetta = {};
    const char* aiuto = "";
    int serie = serieCampo;  // serieCampo2: the field is of `campo2`
    int caratteri = 0;       // a box without a field: the length of the longest text it shows
};

// How a window moves between records: not at all, by the number in `reco`, or by recAnagrafica.
enum class Navigazione { nessuna, numeroInReco, recordAnagrafica };

// What sets one section window apart from the others.
struct DescrizioneSezione {
    const char* nome;
    const char* caption;
    int larghezza, altezza;             // twips
    std::span<const BoxSezione> boxes;  // the box map
    Navigazione naviga;
    bool salva = false;  // the window saves: each box takes at most its field's width
    std::span<const Campo> campi = campiSezioni;  // what a showing unpacks
};

class sezioneDipendente : public ui::Form {
protected:
    // The description and its table are constants of each window.
    sezioneDipendente(Modulo& m, const DescrizioneSezione& d);

    // Declaration helpers, in reading order. The boxes of the box map, in its order, each with its
    // caption, in the fixed-pitch font of the section boxes: those not declared yet, up to the box
    // of index `fino` (-1: to the end of the map), so that other controls can come between them in
    // the tab order.
    void dichiaraBoxes(int fino = -1);
    ui::Label& didascalia(const std::string& nome, const std::string& testo, ui::Geometry posto,
                          bool grassetto = false);
    // The band with the employee: the caption "Dipendente" and `lista`; with navigation, `reco`
    // between them (at most 2 typed characters).
    void dichiaraDipendente(ui::Geometry etichetta, ui::Geometry posto, ui::Geometry postoReco = {});
    // The two navigation buttons, named as the window names them.
    void dichiaraNavigazione(const char* precedente, ui::Geometry p, const char* successivo, ui::Geometry s);
    // The save and exit buttons (esci closes the window, leaving the files open).
    ui::CommandButton& dichiaraConferma(ui::Geometry posto);
    void dichiaraEsci(ui::Geometry posto);
    void dichiaraBarraStato();

    // Reads record numrec and fills the boxes, and the employee's name in `lista`.
    void mostraDipendente();
    // After a window moved: reco shows numrec.
    virtual void dopoMovimento();

    // The save of the windows that save: whether the record shown may be saved (a box says why
    // not: no employee records, a record not read, beyond the capacity, not in use), and the save
    // itself: each visible box of the map into its field, padded with blanks to the field's width,
    // then "$" and the fields up to campo2 104 (5,265 characters) as the record last read.
    bool memorizzabile();
    void componiDCUSezioni();
    // conferma: the checks, the question "Conferma " ("Modifica dei dati"), then the save; true
    // when the record was saved. No leaves the boxes as they are.
    bool confermaEMemorizza();

    // The record shown, as read: whether it was read, whether it is in use ("$").
    bool letto() const { return letto_; }
    bool inUso() const { return inUso_; }
    long long capacita() const { return capacitaDCU_; }
    const BoxSezione* boxDi(int indice) const;
    std::string& campoDi(const BoxSezione& b) const;

    Modulo& m_;
    const DescrizioneSezione& d_;
    ui::TextBoxArray Tx{"Tx"};
    ui::TextBox* reco = nullptr;
    ui::ComboBox* lista = nullptr;
    ui::StatusBar* StatusBar1 = nullptr;

private:
    void onLoad() override;
    void vaiAlRecord(int passo);
    void svuota();

    std::size_t boxDichiarati_ = 0;  // of the box map
    long long capacitaDCU_ = 0;
    long long numeroLetto_ = 0;
    bool letto_ = false;
    bool inUso_ = false;
};

// The employee's name as the windows show it: the surname without trailing blanks, one blank, the
// first name without leading blanks; at most lunghezzaNomeSezione characters.
std::string nomeSezione(const Modulo& m);
inline constexpr int lunghezzaNomeSezione = campoDipendente(2).larghezza + 1 + campoDipendente(3).larghezza;
