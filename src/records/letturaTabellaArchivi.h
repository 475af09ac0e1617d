#pragma once
// The archive table (tabellaArchivi, record 2 of a CU's frontispiece file FCU) as the windows that
// take its capacities read it: the payee, fiscal and section pages, the two supplies, the CU prints,
// the Modello 770 print and the recount of the frontispiece. One reader of the record and one rule
// for a capacity (valoreCapacita, beside the record's layout), so that no window bounds its records
// by a reading of its own; the boxes that say a capacity gives no records, or none that can be used,
// are here with them.

#include <string>
#include <string_view>
#include <vector>

#include "recordfiles/modulo.h"
#include "records/tabellaArchivi.h"

// The channel the pages read the table on, closed again.
inline constexpr int canaleTabellaArchivi = 2;
// The title of the boxes of this file, as the captions of the pages that show them begin.
inline constexpr const char* titoloTabellaArchivi = "rp2021";

// The fields of the capacities, as campiTabellaArchivi numbers them.
inline constexpr int campoCapacitaDCU = 2;
inline constexpr int campoCapacitaACU = 3;
inline constexpr int campoCapacitaRCU = 4;

// Record 2 as read: fields 1 (the typology) to 4 (the three capacities) as stored, blanks where
// the record ends; `letta` false when it was not read (the record layer has said why), the fields
// then blank, never what a channel read before.
struct TabellaArchivi {
    bool letta = false;
    std::vector<std::string> campi = std::vector<std::string>(std::size(campiTabellaArchivi) + 1);
    // The typology as a number: 1 employees only, 2 self-employed only, 3 both (0 for blanks).
    double tipologia() const { return val(campi[1]); }
};

// The table out of the bytes of record 2 as a file holds them (a record held only in part, or not
// at all, reads as blanks where it ends).
TabellaArchivi tabellaDaRecord(std::string_view record);

// Reads record 2 on channel `canale`, open on the CU's frontispiece file; a channel without a file
// (whose open has said why) is not read.
[[nodiscard]] TabellaArchivi leggiTabellaArchivi(Modulo& m, int canale);
// The table of the current CU: channel canaleTabellaArchivi set on nomefile & "\FCU" & codcu &
// estensione (record length 1,200), opened, record 2 read, closed again.
[[nodiscard]] TabellaArchivi tabellaArchiviDellaCU(Modulo& m);

// The capacity in field `campo` (campoCapacitaDCU, ACU or RCU) of the table: valoreCapacita of the
// field, between 0 and 9,999; capacitaNonLetta for a table not read, capacitaNonIntera for a
// capacity that is no whole number.
long long capacitaTabella(const TabellaArchivi& t, int campo);

// The words of a capacity that is no whole number, naming the CU and the archive it bounds: "Tabella
// archivi della CU 7 non valida: il numero di records per Lavoratori Dipendenti non e' un numero".
std::string capacitaNonNumero(const Modulo& m, int campo);
// The same in a box (exclamation icon, title titoloTabellaArchivi), for a window that opens on it.
void avvisaCapacitaNonValida(Modulo& m, int campo);

// The capacity in field `campo` of the current CU's table (tabellaArchiviDellaCU, capacitaTabella),
// for a page that browses the archive it bounds: a capacity that is no whole number is told
// (avvisaCapacitaNonValida) and given as capacitaNonIntera; a table not read has had the record
// layer's box.
long long capacitaDellaCU(Modulo& m, int campo);

// The box of a window over a CU whose archive table gives the payee archive `archivio` no record
// (a capacity below 1): "La CU 7 non ha record nell'archivio dipendenti (capacita' 0 nella Tabella
// archivi): " and what the window therefore does not do (`conseguenza`: "nessun dato
// memorizzato"), exclamation icon, title titoloTabellaArchivi. No record number is then asked for.
void avvisaArchivioSenzaRecord(Modulo& m, const char* archivio, const std::string& conseguenza);
