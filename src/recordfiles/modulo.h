#pragma once
// The shared module: the state every window and routine of the system shares (the channel table,
// the data drive, the tax year, the current CU, the field arrays, the pick-list exchange, the last
// answers), together with the desktop and the host services. main() makes one and hands it by
// reference to every window; each test makes a fresh one. Everything starts empty, as at the start
// of a run, and nothing of it is stored between runs.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/services.h"
#include "recordfiles/finestre.h"
#include "ui/desktop.h"

struct Modulo {
    Modulo(ui::Desktop& schermo, platform::Services services) : desktop(schermo), host(services) {}
    Modulo(const Modulo&) = delete;
    Modulo& operator=(const Modulo&) = delete;

    ui::Desktop& desktop;
    platform::Services host;
    Finestre finestre;  // the windows a menu can open, by name

    // The channel table: twelve channels 0 to 11; channel N's file is open under file number N.
    static constexpr int canali = 12;
    int canale = 0;
    std::array<std::string, canali> percorso;
    std::array<std::int16_t, canali - 1> lunrec{};  // channel 11 has no record length
    long long numrec = 0;                           // 1-based record number of the next read or write
    std::array<std::string, canali> bufrec;         // the record last read on each channel
    std::array<std::string, canali> bufscr;         // the text the next write puts on each channel
    std::array<std::unique_ptr<platform::RandomFile>, canali> file;

    std::string disco;       // the data drive, such as "D:"
    std::string anno;        // the tax year, "2020"
    std::string estensione;  // ".020"
    std::string nomefile;    // the path being built
    std::string codcu;       // the current CU, decimal text without blanks or leading zeros
    std::string denominazione;

    // The fields of the record last unpacked, by field number (index N is field N).
    std::vector<std::string> campo = std::vector<std::string>(1001);
    // Employee-record fields from position 4118 on.
    std::vector<std::string> campo2 = std::vector<std::string>(1001);

    // The pick-list exchange.
    static constexpr int maxElenco = 9000;
    std::vector<std::string> elenco = std::vector<std::string>(maxElenco + 1);
    int nelenco = 0;
    std::string scelta;
    int nscelta = 0;
    int esito = 0;  // 0 chosen, 1 cancelled

    std::string avviso;  // the status-bar help text of the box that has the focus
    long long recAnagrafica = 0;
    long long recFiscale = 0;

    // datiNascita: the birth data decoded from a fiscal code.
    std::string giornoNascita, meseNascita, annoNascita, dataNascita, sesso;
    // datiComune: one municipality of the municipality table.
    std::string codiceComune, nomeComune, provinciaComune, capComune;

    // Folders built from the shared variables.
    std::string cartellaDati() const { return disco + "\\vrel\\vr770\\" + anno + "\\DATI"; }
    std::string cartellaTabelle() const { return disco + "\\vrel\\tabcom\\"; }
    std::string cartellaModelli() const { return disco + "\\vrel\\vr770\\2020\\"; }
};

// The application's title, on the boxes of the shared routines.
inline constexpr const char* titoloApplicazione = "rp2020";
