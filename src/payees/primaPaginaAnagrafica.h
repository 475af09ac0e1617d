#pragma once
// What the first master-data pages of employees (anagrafica1) and self-employed payees
// (anagrafica3) share: the buttons of the top and bottom rows and what they do, the record number
// and capacity boxes, the status bar, and the deletion of the record shown. Each page keeps its
// boxes, its archive, the page it hands the record over to and its three municipality searches.

#include <string>

#include "recordfiles/modulo.h"
#include "shell/catena.h"
#include "shell/paginaRecord.h"

class primaPaginaAnagrafica : public paginaRecord, public passoCatena {
protected:
    // A municipality search: the box it reads and fills, whether its text goes in capitals, and the
    // boxes of the province and of the cadastral code it fills (0: none).
    struct Ricerca {
        int nome;
        bool maiuscole;
        int provincia;
        int codice;
    };

    // `secondaPagina` is the page avanti hands the record over to.
    primaPaginaAnagrafica(Modulo& m, std::string nome, std::string caption, Regole regole,
                          std::string secondaPagina);

    // The buttons of the top row (previous, next, exit, page 2, confirm), declared where they come
    // in the tab order.
    void dichiaraRigaAlta();
    // The record number and capacity boxes (shown, never read: they take no typing), page 1, the
    // delete button and the three searches (Command4, Command2, Command3, each beside the box it
    // fills, a domicile's province and code boxes beside its search), then the status bar; wires
    // every button of both rows.
    void dichiaraRigaBassa(int larghezzaRecord, int larghezzaCapacita, const Ricerca (&ricerche)[3]);

    // Deletes the record shown after "Conferma " ("Cancella dati"), then reads it again; an
    // archive without records is said so.
    void Command1_Click();
    // Deletes record `numero` of the page's archive; false when the record layer has said why not.
    virtual bool cancellaRecord(long long numero) = 0;

    ui::TextBoxArray Tx{"Tx"};
    ui::TextBox* record = nullptr;
    ui::TextBox* ureco = nullptr;
    ui::CommandButton* recos = nullptr;
    // The three searches, as dichiaraRigaBassa declares them.
    ui::CommandButton* Command4 = nullptr;
    ui::CommandButton* Command2 = nullptr;
    ui::CommandButton* Command3 = nullptr;

private:
    std::string secondaPagina_;
    ui::CommandButton* recop_ = nullptr;
    ui::CommandButton* esci_ = nullptr;
    ui::CommandButton* avanti_ = nullptr;
    ui::CommandButton* conferma_ = nullptr;
};
