/*
 * Launches a sibling program through the host; the path tried is the same one shown if the start
 * fails.
 */
#include "shell/programmi.h"

bool avviaProgramma(Modulo& m, const Programma& p, const std::vector<std::string>& argomenti) {
    // With `disco` "C:" and `anno` "2021", programmaTfr gives C:\vrel\vr770\2021\cutfr, with no
    // extension added.
    const std::string percorso = percorsoProgramma(m, p);
    if (m.host.programs.start(percorso, argomenti)) return true;
    m.desktop.msgBox("Impossibile avviare il programma " + percorso + ": non esiste o non e' eseguibile",
                     ui::mb::OKOnly, ui::mb::Exclamation, titoloApplicazione);
    return false;
}
