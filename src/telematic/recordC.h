#pragma once
// Record C, the quadro CT: how the withholding agent receives the results of the certifications,
// directly (section A, its own Fisconline or Entratel access) or through an intermediary (section
// B). Written by the employee run right after record B when frontispiece field 16 is "X"; the
// self-employed run never writes it. The head is "C", the agent's fiscal code, "00000001" and
// blanks; the blocks are the tables below, in file order.

#include <vector>

#include "telematic/blocchi.h"
#include "telematic/fileTelematico.h"

namespace telematico {

// Each row: code, source, value form, width, condition (blocchi.h).

// The agent's blocks, always first.
inline constexpr Blocco blocchiSostitutoC[] = {
    {"CT001001", daCampi(3), Forma::comeRegistrato},                         // agent's fiscal code
    {"CT001002", daCampi(34), Forma::comeRegistrato, 0, {Prova::positivo}},  // employer's mobile number
    {"CT001003", daCampi(8), Forma::treBlocchi, 0, {Prova::nonVuoto}},       // e-mail, 35 characters
};

// Section B (field 33 exactly "B"): through an intermediary.
inline constexpr Blocco blocchiIntermediarioC[] = {
    {"CT003001", daCampi(20), Forma::comeRegistrato},                        // intermediary's fiscal code
    {"CT003002", daCampi(38), Forma::comeRegistrato},                        // its Entratel office code
    {"CT003003", daCampi(39), Forma::comeRegistrato, 0, {Prova::positivo}},  // its mobile number
    {"CT003004", daCampi(41), Forma::treBlocchi, 0, {Prova::nonVuoto}},      // its e-mail, 45 characters
    {"CT003005", {}, Forma::casella},
};

// Section A (any other field 33, blank included): exactly one block, by field 35 (Fisconline user).
inline constexpr Blocco blocchiDirettoC[] = {
    {"CT002001", {}, Forma::casella, 0, {Prova::ugualeX, daCampi(35)}},
    {"CT002002", daCampi(37), Forma::comeRegistrato, 0, {Prova::diversoDaX, daCampi(35)}},  // office code
};

// Whether the frontispiece asks for the quadro CT (field 16, upper-cased by the run).
inline bool quadroCTRichiesto(const std::vector<std::string>& campi) {
    return campi.size() > 16 && campi[16] == "X";
}

// Writes record C from the run's frontispiece copy.
void scriviRecordC(RecordTelematici& f, const std::vector<std::string>& campi);

}  // namespace telematico
