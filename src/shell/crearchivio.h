#pragma once
// "Creazione archivi": proposes the first free CU code with the default archive table, creates
// the four archive files of a new CU (FCU with its empty frontispiece and its archive table, and
// DCU, ACU and RCU empty), all of them or none, and lists the CUs in use.

#include <string>
#include <utility>
#include <vector>

#include "platform/files.h"
#include "recordfiles/modulo.h"
#include "ui/form.h"

class crearchivio : public ui::Form {
public:
    explicit crearchivio(Modulo& m);

private:
    void onLoad() override;
    void onKeyPreview(int& keyCode, int shift) override;
    void Combo1_Click();
    void Command2_Click();
    void Command1_Click();
    void command3_Click();
    void indietro_Click();
    void Tx_GotFocus(int i);
    void Tx_KeyDown(int i, int& keyCode);

    // Creates the files of `nuovi` (paths of the CU's archives that do not exist, in the order of
    // archiviCU) all or none; the host's failure, if any. The files whose creation could not be
    // taken back after a failure go into `rimasti`, each with the failure of its removal.
    platform::FileError creaArchivi(const std::vector<std::string>& nuovi,
                                    std::vector<std::pair<std::string, platform::FileError>>& rimasti);
    platform::FileError scriviFrontespizio(const std::string& lavoro);

    Modulo& m_;
    ui::TextBoxArray Tx{"Tx"};
    ui::ComboBox* Combo1;
};
