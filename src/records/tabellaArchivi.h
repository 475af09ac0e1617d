#pragma once
// tabellaArchivi: record 2 of a CU's frontispiece file FCU. It says which certifications the CU
// holds and how many records each of its three record files may have: every later window takes the
// capacities as the upper bound of its record numbers. Only its first 14 characters are written;
// the rest of the 1,200-character record keeps what the file held there.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "recordfiles/record.h"
#include "recordfiles/testo.h"
#include "records/frontespizioCU.h"
#include "records/recordAutonomo.h"
#include "records/recordDipendente.h"
#include "records/recordVersamento.h"

inline constexpr int recordTabellaArchivi = 2;      // its record number in FCU
inline constexpr int lunghezzaTabellaArchivi = 14;  // the characters a save writes

// The fields, as campo carries them while the table is packed or unpacked.
inline constexpr Campo campiTabellaArchivi[] = {
    {1, 2, 1},   // tipologia: 1 employees only, 2 self-employed only, 3 both
    {2, 3, 4},   // capacity of DCU: the highest employee record number, left-aligned
    {3, 7, 4},   // capacity of ACU: the highest self-employed record number
    {4, 11, 4},  // capacity of RCU: the highest withholding-payment row number
};

// The defaults proposed for a new CU: tipologia 3, capacities 50, 50 and 100.
inline constexpr const char* tipologiaProposta = "3";
inline constexpr const char* capacitaProposte[] = {"50", "50", "100"};

// The archive each capacity bounds, as the windows label its row.
inline constexpr const char* archiviTabella[] = {"Lavoratori Dipendenti", "Lavoratori Autonomi",
                                                 "Ritenute ST\\SV"};

// The highest capacity that four characters hold: a record past it is out of reach of any table.
inline constexpr int capacitaPiuAlta = 9999;
// A capacity that could not be learnt, the table's file not opened or its record not read (the
// record layer has said why): never a capacity of 0, so no box says the archive has no records.
inline constexpr long long capacitaNonLetta = -1;

// The four archive files of a CU, in the order they are created, with their record lengths: the
// frontispiece file, then the three files the capacities bound, in the order of the table.
struct ArchivioCU {
    const char* prefisso;
    int lunrec;
};
inline constexpr ArchivioCU archiviCU[] = {{"FCU", lunghezzaFrontespizio},
                                           {"DCU", lunghezzaDipendente},
                                           {"ACU", lunghezzaAutonomo},
                                           {"RCU", lunghezzaVersamento}};

// What a tipologia means, for the numeric values 1 to 3; "" for any other. The longest meaning is
// lunghezzaSignificato characters.
inline constexpr int lunghezzaSignificato = 19;  // "Lavoro Dip+Autonomo"
inline std::string significatoTipologia(std::string_view tipologia) {
    const double v = val(tipologia);
    if (v == 1) return "Lavoro Dipendente";
    if (v == 2) return "Lavoro Autonomo";
    if (v == 3) return "Lavoro Dip+Autonomo";
    return "";
}

// Takes the table out of record 2 into campo 1 to 4, blanks as stored. A record the file holds
// only in part, or not at all, reads as blanks where it ends.
inline void campiDaTabellaArchivi(std::string_view record, std::vector<std::string>& campo) {
    scomponi(record, campiTabellaArchivi, campo, lunghezzaTabellaArchivi);
}

// The entries as campo 1 to 4 carry them to the record: each padded with blanks to its width.
inline void campiDaVoci(const std::array<std::string, 4>& voci, std::vector<std::string>& campo) {
    for (const Campo& c : campiTabellaArchivi)
        campo.at(static_cast<std::size_t>(c.numero)) =
            pad(voci[static_cast<std::size_t>(c.numero - 1)], c.larghezza);
}

// The 14 characters of record 2 from campo 1 to 4: "$", then each field padded with blanks.
inline std::string tabellaArchiviDaCampi(const std::vector<std::string>& campo) {
    return componi(campiTabellaArchivi, campo, lunghezzaTabellaArchivi, ' ');
}

// The start of every refusal of a capacity: the archive of row `archivio` (1 to 3) it bounds.
inline std::string capacitaNonValida(int archivio) {
    return std::string("Numero di records non valido per ") + archiviTabella[archivio - 1] + ": ";
}

// Whether a capacity, as stored or as entered, reads as the whole number it means: blanks around at
// most four digits, or blanks alone (0). A sign, a point or any other character is no capacity.
inline bool capacitaLeggibile(std::string_view capacita) {
    const std::string c = trim(capacita);
    if (c.size() > 4) return false;
    for (char ch : c)
        if (ch < '0' || ch > '9') return false;
    return true;
}

// A capacity that is neither blanks nor a whole number of at most four digits (a sign, a point,
// letters, NULs): no capacity. No window takes a bound from it: a bound read into it some way would
// leave records out, or reach records the table does not give, and pass for the table's own.
inline constexpr long long capacitaNonIntera = -2;

// The capacity a stored capacity means, the one rule of every reader: the whole number of its
// digits, blanks around them ignored, 0 for blanks alone; capacitaNonIntera for anything else.
inline long long valoreCapacita(std::string_view capacita) {
    if (!capacitaLeggibile(capacita)) return capacitaNonIntera;
    return static_cast<long long>(val(capacita));
}

// Why the entries cannot be stored in the table, or "" when they can. voci holds the tipologia and
// the three capacities, trimmed. The tipologia is one of 1, 2 and 3, the only ones the windows and
// the recount know; a capacity takes at most four digits, so that its field is not cut (an empty
// capacity is stored as blanks and read as 0).
inline std::string erroreTabellaArchivi(const std::array<std::string, 4>& voci) {
    if (voci[0] != "1" && voci[0] != "2" && voci[0] != "3")
        return "Tipologia non valida: indicare un solo carattere (1, 2 o 3)";
    for (int i = 1; i <= 3; ++i)
        if (!capacitaLeggibile(voci[static_cast<std::size_t>(i)]))
            return capacitaNonValida(i) + "indicare un numero di al massimo 4 cifre";
    return "";
}

// Why a capacity cannot be stored: record `record` of the archive of row `archivio` (1 to 3) is in
// use, and a capacity below it would hide that record, and every one after it, from the windows,
// the supply and the prints.
inline std::string erroreRecordInUso(int archivio, long long record) {
    const std::string n = std::to_string(record);
    return capacitaNonValida(archivio) + "il record " + n + " e' in uso, indicare almeno " + n;
}
