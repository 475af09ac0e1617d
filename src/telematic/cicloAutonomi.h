#pragma once
// The certifications of the self-employed run: the walk over the self-employed file ACU of the CU
// that writes, for each payee record in use that passes the skip rule, a record D and (unless the
// supply is a cancellation) a record H. It asks no question before a cancellation or a
// replacement.
//
// The skip rule: a payee whose birth date (field 5, ggmmaaaa read as a number) and amounts of
// fields 22, 23, 24 and 26 add up to 0 is not certified. A natural person with a birth date is
// thus always certified, a company (no birth date) only with one of the four amounts.
//
// A normal supply walks the records 1 to the capacity of the file in record order, passing over
// those not in use ("$" first), those the skip rule leaves out (one whose record H would carry
// amounts stops the run, named: the prints show them), and those that cannot be read
// (with a message naming the record: a certification is never written from what the previous
// record left in the buffer); the progressive numbers 1, 2, 3 ... go to the certifications
// written only. A cancellation, a replacement and a single supply certify the one record numbered
// in the window (tx 4); a chosen record that is outside the file's capacity, cannot be read, is
// not in use or is left out by the skip rule ends the run with a message.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "recordfiles/modulo.h"
#include "telematic/cicloDipendenti.h"
#include "telematic/fileTelematico.h"

namespace telematico {

// Reads self-employed record `numero` on channel 2 into its buffer; whether the read took place.
bool leggiAutonomoFornitura(Modulo& m, long long numero);
using LetturaAutonomo = std::function<bool(Modulo&, long long)>;

// The run's own unpacking of a self-employed record (its scomponiACU): campo 1 to 55 at the
// positions of the record's table, each field as stored (blanks where a short record ends), a
// field made only of NUL characters as blanks, every field upper-cased. It neither reads the
// record nor looks at its "$", and it reuses the fields' storage record after record.
void campiDaAutonomoFornitura(std::string_view record, std::vector<std::string>& campo);

// The skip rule on the unpacked payee in `campo`: whether the payee is certified.
bool autonomoDaCertificare(const std::vector<std::string>& campo);

// Whether a self-employed record, as read, is one a normal supply certifies: in use ("$" first)
// and kept by the skip rule, as the walk unpacks it.
bool autonomoDaInviare(std::string_view record);

// Writes the certifications into `f`, from the self-employed file open on channel 2, after records
// A and B. The payee's fields go to m.campo 1 to 55 (upper-cased, NUL fields as blanks); the
// protocol texts (tx 2 cut or filled to 17 characters, tx 3 to 6) to `campi` 42 and 43, where the
// head of record D takes them; the amounts of record H to `totali`.
EsitoCiclo scriviCertificazioniAutonomi(FileTelematico& f, Modulo& m, std::vector<std::string>& campi,
                                        const DatiCiclo& d, std::span<double> totali,
                                        const LetturaAutonomo& leggi = leggiAutonomoFornitura);

}  // namespace telematico
