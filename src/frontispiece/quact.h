#pragma once
// quact: the third page of the CU frontispiece ("Quadro CT"). It edits the quadro CT fields of
// record 1 (the section chosen, the Entratel office codes, the agent's Fisconline and Entratel
// marks and mobile number) and the agent's e-mail address, and shows the intermediary's data of the
// second page read-only. It keeps its own copy of the CU it works on and of that CU's record from
// opening (or its own "Cerca CU") to saving.

#include <string>

#include "frontispiece/paginaFrontespizioCU.h"

class quact : public paginaFrontespizioCU {
public:
    explicit quact(Modulo& m);

private:
    void mostraCampi(bool letto) override;
    std::string testoDaSalvare(int campo) override;
    void Tx_GotFocus(int i);
    void Tx_LostFocus(int i);
};
