/*
 * Builds the employee's record D in two stretches around an optional confirmation, and shares its
 * head with the self-employed run through iniziaRecordD. The head must be started before blocks
 * are added, and the record is written only after the last row.
 */
#include "telematic/recordD.h"

#include <array>

namespace telematico {

std::string protocolloTesta(std::string_view testo, std::size_t n) {
    // Cutting to n first keeps n - t.size() from going below zero: with n = 6, "123" gives
    // "000123", a blank "000000" and "12345678" "123456".
    const std::string_view t = senzaSpazi(testo).substr(0, n);
    return std::string(n - t.size(), '0') + std::string(t);
}

void iniziaRecordD(RecordTelematici& f, const Fonti& fonti, const Certificazione& c) {
    // `testa` holds only views, so p1 and p2 must stay alive until the head is started.
    const std::string p1 = protocolloTesta(testoDi(daCampi(42), fonti), 17);
    const std::string p2 = protocolloTesta(testoDi(daCampi(43), fonti), 6);
    std::array<std::string_view, valoriTesta> testa{};
    testa[tipoRecord] = "D";
    testa[moduloTesta] = "00000001";
    testa[percipiente] = testoDi(daCampo(1), fonti);
    testa[progressivo] = c.progressivo;
    testa[protocollo1] = p1;
    testa[protocollo2] = p2;
    // A normal supply, whatever else the box may hold, is a blank.
    testa[tipoFornitura] = c.tipoFornitura == "A" || c.tipoFornitura == "S"
                               ? std::string_view(c.tipoFornitura)
                               : std::string_view(" ");
    testa[ultimoTesta] = "1";
    Fonti conTesta = fonti;
    conTesta.calcolati = testa;
    f.iniziaRecord(conTesta);
}

bool scriviRecordD(RecordTelematici& f, Serie campi, Serie campo, const Certificazione& c,
                   const std::function<bool()>& conferma) {
    Fonti fonti;
    fonti.campi = campi;
    fonti.campo = campo;
    iniziaRecordD(f, fonti, c);

    const std::span<const Blocco> righe(blocchiRecordD);
    // Were the code not in the table, this would be its size, and every row would go out before
    // the question.
    const std::size_t primaDellaConferma = rigaDi(righe, "DA002005");
    accodaBlocchi(f, righe.first(primaDellaConferma), fonti);
    if (conferma && !conferma()) return false;
    accodaBlocchi(f, righe.subspan(primaDellaConferma), fonti);
    f.scriviRecordTelematico();
    return f.ok();
}

}  // namespace telematico
