#pragma once
// The frame of the windows over further sections of one employee's certification record of the
// current CU (datiprev, datiprevco, familiari, datibonus, annotazioni, and the tax-assistance pages
// asfiscale1 and asfiscale2), on the frame of every record window (paginaRecord). Each opens in
// the same way: the data drive and folder, the CU's employee capacity from its archive table, the
// CU's employee file on channel 1 (left open, as are the files when the window closes with `esci`),
// then employee record 1. A record is read and unpacked as far as `campo2` 104 (positions 2 to
// 5,265), `campo2` 105 to 131 keeping what they held, or, on the first tax-assistance page, whole.
// Each window is a table of boxes, each box showing one field of `campo` or `campo2` as stored
// (blanks included).
//
// A window never shows one employee's fields under another's number: a record that cannot be
// read shows blank boxes, with leggiDipendente's box, and is never written back. Without a
// current CU the window says so, touches no file and closes; a CU whose archive table gives no
// employee record (capacity below 1) is said so, and no record is read, record 0 least of all.
// Esc closes every open file and the window wherever the focus is.
//
// Windows that navigate move from the record shown, never below record 1 nor above the capacity,
// or, with Enter, to the number typed in `reco` (at most the four digits of a capacity); a typed
// number that names no record of the CU is refused with a box, and one not confirmed with Enter
// is dropped. A move never saves. The windows without
// navigation (datiprevco, familiari) have buttons that do nothing and stay on record 1.

#include <span>
#include <string>

#include "recordfiles/modulo.h"
#include "records/recordDipendente.h"
#include "shell/paginaRecord.h"
#include "ui/controls.h"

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
    // The window saves (conferma, after "Conferma ", and F9 at once, without asking): each box
    // takes at most its field's width.
    bool salva = false;
    std::span<const Campo> campi = campiSezioni;  // what a showing unpacks
};

class sezioneDipendente : public paginaRecord {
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
    // between them (at most as many typed characters as a capacity has digits).
    void dichiaraDipendente(ui::Geometry etichetta, ui::Geometry posto, ui::Geometry postoReco = {});
    // The two navigation buttons, named as the window names them.
    void dichiaraNavigazione(const char* precedente, ui::Geometry p, const char* successivo, ui::Geometry s);
    // The save and exit buttons (esci closes the window, leaving the files open).
    ui::CommandButton& dichiaraConferma(ui::Geometry posto);
    void dichiaraEsci(ui::Geometry posto);
    void dichiaraBarraStato();

    // After a window moved: reco shows the record shown.
    virtual void dopoMovimento();

    // The frame's steps for the windows that save: a record not in use is not saved (a box says
    // why); the save itself writes each visible box of the map into its field, padded with blanks
    // to the field's width, then "$" and the fields up to campo2 104 (5,265 characters) as the
    // record shown.
    bool controlli() override;
    bool scrivi() override;

    const BoxSezione* boxDi(int indice) const;
    std::string& campoDi(const BoxSezione& b) const;

    const DescrizioneSezione& d_;
    ui::TextBoxArray Tx{"Tx"};
    ui::TextBox* reco = nullptr;
    ui::ComboBox* lista = nullptr;
    ui::StatusBar* StatusBar1 = nullptr;

private:
    void onLoad() override;
    // Reads record numero and fills the boxes, and the employee's name in `lista`.
    void mostraRecord(long long numero) override;
    // recop, recos: from the record shown.
    void passo(int verso);
    void reco_KeyDown(int& keyCode);
    void svuota();

    std::size_t boxDichiarati_ = 0;  // of the box map
    bool inUso_ = false;             // the record shown is in use ("$")
};

// The employee's name as the windows show it: the surname without trailing blanks, one blank, the
// first name without leading blanks; at most lunghezzaNomeSezione characters.
std::string nomeSezione(const Modulo& m);
inline constexpr int lunghezzaNomeSezione = campoDipendente(2).larghezza + 1 + campoDipendente(3).larghezza;
