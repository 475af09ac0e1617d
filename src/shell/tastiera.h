#pragma once
// The keyboard and focus conventions of the data windows, written once: entering a box trims and
// selects its text; Enter goes to the next box of the array, wrapping after the last; Up goes to
// the previous one, never before the first; Esc closes every open file and the window.

#include <span>

#include "recordfiles/modulo.h"
#include "ui/controls.h"
#include "ui/form.h"

// Entering a box: its text loses its leading and trailing blanks and is selected whole.
void entraNelBox(ui::TextBox& box);

// Enter and Up among the boxes of the array, from box i; boxes that cannot take the focus are
// skipped. Returns true when the key was one of the two.
bool muoviTraBox(ui::TextBoxArray& Tx, int i, int keyCode);
// The same along `ordine`, the indices of the boxes in the order Enter visits them (the order a
// page is read in, where it differs from the indices').
bool muoviTraBox(ui::TextBoxArray& Tx, std::span<const int> ordine, int i, int keyCode);

// Esc: closes every open file and unloads the window. Returns true when the key was Esc.
bool escChiude(Modulo& m, ui::Form& finestra, int keyCode);

// The window's back button: unloads the window and, once it has closed (its Unload may refuse),
// shows the main window again.
void tornaAllaPrincipale(Modulo& m, ui::Form& finestra);

// A box whose typing stops at `massimo` characters while the program may put a longer text there
// (a maximum length would cut what it shows): a typed character that would make the text longer
// is refused, and the status bar says so; Backspace and the keys that type nothing edit as usual.
void limitaDigitazione(ui::TextBox& box, std::size_t massimo);

// A province box: the sigla in capitals, as the code boxes keep theirs, whether it is typed ("rm"
// gives RM) or pasted. Keeps the box's own KeyPress and Paste handlers, which run first: a window
// calls it once the handlers of its boxes are in place.
void siglaProvincia(ui::TextBox& box);

// Shows a help text in the window's status bar, through `avviso`.
void mostraAvviso(Modulo& m, ui::Form& finestra, std::string testo);

// Entering a box: its help text `aiuto` into `avviso`, then `avviso` into the status bar; a box
// without one (nullptr) shows the window's last help text again.
void mostraAiuto(Modulo& m, ui::Form& finestra, const char* aiuto);

// One line of a window's table of help texts: the box's index and its text.
struct Aiuto {
    int indice;
    const char* testo;
};
// The same, with box `indice`'s text taken from the window's table (none when it is not there).
void mostraAiuto(Modulo& m, ui::Form& finestra, std::span<const Aiuto> aiuti, int indice);
