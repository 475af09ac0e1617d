#pragma once
// The system's one chooser: the caller fills `elenco` and `nelenco`, shows the window modally and
// reads `esito` (0 chosen, 1 cancelled), `scelta` (the chosen line) and `nscelta` (its position).

#include <optional>
#include <string>

#include "recordfiles/modulo.h"
#include "ui/form.h"

// Shows the chooser over `elenco` modally: the position of the line chosen (1 to `nelenco`, its
// text in `scelta`), none when the clerk cancelled. Every caller reads the pick through it.
[[nodiscard]] std::optional<int> scegliDallElenco(Modulo& m);

class scrol : public ui::Form {
public:
    explicit scrol(Modulo& m);

protected:
    // A chooser of another name and size that adds controls of its own after these.
    scrol(Modulo& m, std::string nome, int larghezza, int altezza);

    void onLoad() override;

    Modulo& m_;
    ui::ListBox* List1;
    ui::TextBox* Text1;

private:
    void onQueryUnload(int& cancel, int mode) override;
    // Esc cancels, wherever the focus is, as the cancel button does.
    void onKeyPreview(int& keyCode, int shift) override;
    void List1_Click();
    void Command3_Click();
    void Command1_Click();
    void annulla();
};
