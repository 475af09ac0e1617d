// The electronic-invoice reader on the largest invoice the exchange system takes: a file of just
// under 5 MB with 20,000 detail lines, read from its bytes in memory (all sixteen passes: the parties,
// the identifiers, the thirteen searches and the detail lines and summary rows). The counters say:
//   file_MB     the size of the invoice;
//   memoria_MB  the peak resident memory of the reading over the process before the invoice was
//               built: the invoice's bytes and everything the reader holds while it reads
//               (the high-water mark is reset before each run);
//   lettore_MB  of which the reader's own: the peak over the process with the invoice in memory;
//   su_file     memoria_MB over file_MB (the aim: under 3);
// and the time of one reading (the aim: under 200 ms).

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "einvoice/lettoreFattura.h"

namespace {

void azzeraPicco() {
    std::ofstream("/proc/self/clear_refs") << "5";
}
double statoMB(const char* voce) {
    std::ifstream s("/proc/self/status");
    const std::string chiave = std::string(voce) + ":";
    for (std::string riga; std::getline(s, riga);)
        if (riga.rfind(chiave, 0) == 0) return std::stod(riga.substr(chiave.size())) / 1024.0;
    return 0;
}

constexpr int righeDettaglio = 20000;

std::string intestazione() {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
           "<p:FatturaElettronica versione=\"FPR12\" "
           "xmlns:p=\"http://ivaservizi.agenziaentrate.gov.it/docs/xsd/fatture/v1.2\">\r\n"
           "  <FatturaElettronicaHeader>\r\n"
           "    <DatiTrasmissione>\r\n"
           "      <IdTrasmittente>\r\n        <IdPaese>IT</IdPaese>\r\n        "
           "<IdCodice>01234567890</IdCodice>\r\n"
           "      </IdTrasmittente>\r\n"
           "      <ProgressivoInvio>00001</ProgressivoInvio>\r\n      "
           "<FormatoTrasmissione>FPR12</FormatoTrasmissione>\r\n"
           "      <CodiceDestinatario>ABC1234</CodiceDestinatario>\r\n"
           "    </DatiTrasmissione>\r\n"
           "    <CedentePrestatore>\r\n      <DatiAnagrafici>\r\n        <IdFiscaleIVA>\r\n"
           "          <IdPaese>IT</IdPaese>\r\n          <IdCodice>01234567890</IdCodice>\r\n        "
           "</IdFiscaleIVA>\r\n"
           "        <CodiceFiscale>01234567890</CodiceFiscale>\r\n"
           "        <Anagrafica>\r\n          <Denominazione>GROSSISTA ALIMENTARE S.P.A.</Denominazione>\r\n"
           "        </Anagrafica>\r\n        <RegimeFiscale>RF01</RegimeFiscale>\r\n      "
           "</DatiAnagrafici>\r\n"
           "      <Sede>\r\n        <Indirizzo>VIA DEI MILLE 100</Indirizzo>\r\n        <CAP>80100</CAP>\r\n"
           "        <Comune>NAPOLI</Comune>\r\n        <Provincia>NA</Provincia>\r\n        "
           "<Nazione>IT</Nazione>\r\n"
           "      </Sede>\r\n      <Contatti>\r\n        <Email>fatture@grossista.it</Email>\r\n      "
           "</Contatti>\r\n"
           "    </CedentePrestatore>\r\n"
           "    <CessionarioCommittente>\r\n      <DatiAnagrafici>\r\n        <IdFiscaleIVA>\r\n"
           "          <IdPaese>IT</IdPaese>\r\n          <IdCodice>09876543210</IdCodice>\r\n        "
           "</IdFiscaleIVA>\r\n"
           "        <Anagrafica>\r\n          <Denominazione>SUPERMERCATO CENTRALE S.R.L.</Denominazione>\r\n"
           "        </Anagrafica>\r\n      </DatiAnagrafici>\r\n"
           "      <Sede>\r\n        <Indirizzo>CORSO ITALIA 5</Indirizzo>\r\n        <CAP>84100</CAP>\r\n"
           "        <Comune>SALERNO</Comune>\r\n        <Provincia>SA</Provincia>\r\n        "
           "<Nazione>IT</Nazione>\r\n"
           "      </Sede>\r\n    </CessionarioCommittente>\r\n"
           "  </FatturaElettronicaHeader>\r\n"
           "  <FatturaElettronicaBody>\r\n    <DatiGenerali>\r\n      <DatiGeneraliDocumento>\r\n"
           "        <TipoDocumento>TD01</TipoDocumento>\r\n        <Divisa>EUR</Divisa>\r\n"
           "        <Data>2021-01-31</Data>\r\n        <Numero>FT/2021/0042</Numero>\r\n"
           "        <ImportoTotaleDocumento>1098000.00</ImportoTotaleDocumento>\r\n"
           "      </DatiGeneraliDocumento>\r\n    </DatiGenerali>\r\n    <DatiBeniServizi>\r\n";
}

// One detail line, its description lengthened by `riempi` characters.
std::string rigaDettaglio(int n, const char* aliquota, std::size_t riempi) {
    const std::string numero = std::to_string(n);
    return "<DettaglioLinee>\r\n<NumeroLinea>" + numero + "</NumeroLinea>\r\n<Descrizione>Articolo " +
           numero + " \xE2\x80\x93 confezione da 12 pezzi" + std::string(riempi, '.') +
           "</Descrizione>\r\n<Quantita>12.00</Quantita>\r\n"
           "<PrezzoTotale>54.90</PrezzoTotale>\r\n<AliquotaIVA>" +
           aliquota + "</AliquotaIVA>\r\n</DettaglioLinee>\r\n";
}

// 20,000 detail lines of rates 4, 10 and 22 and their three summary rows: just under 5 MB, the
// descriptions lengthened to fill it.
std::string fatturaGrande() {
    const char* aliquote[] = {"4.00", "10.00", "22.00"};
    std::string coda;
    for (const char* a : aliquote) {
        coda += std::string("<DatiRiepilogo>\r\n<AliquotaIVA>") + a +
                "</AliquotaIVA>\r\n<ImponibileImporto>366000.00</ImponibileImporto>\r\n"
                "<Imposta>36600.00</Imposta>\r\n<EsigibilitaIVA>I</EsigibilitaIVA>\r\n</DatiRiepilogo>\r\n";
    }
    coda += "</DatiBeniServizi>\r\n</FatturaElettronicaBody>\r\n</p:FatturaElettronica>\r\n";
    std::size_t righe = 0;
    for (int n = 1; n <= righeDettaglio; ++n) righe += rigaDettaglio(n, aliquote[n % 3], 0).size();
    const std::size_t fisso = intestazione().size() + righe + coda.size();
    if (fisso + 1024 > einvoice::dimensioneMassimaFattura) return {};
    const std::size_t riempi = (einvoice::dimensioneMassimaFattura - 1024 - fisso) / righeDettaglio;

    std::string testo = intestazione();
    testo.reserve(fisso + riempi * righeDettaglio);
    for (int n = 1; n <= righeDettaglio; ++n) testo += rigaDettaglio(n, aliquote[n % 3], riempi);
    testo += coda;
    return testo;
}

void BM_leggiFattura(benchmark::State& state) {
    // Built once, on the first run, over the process as it stood before it.
    static const double prima = statoMB("VmRSS");
    static const std::string fattura = fatturaGrande();
    if (fattura.empty() || fattura.size() > einvoice::dimensioneMassimaFattura) {
        state.SkipWithError("the invoice is larger than the reader takes");
        return;
    }
    double picco = 0;
    static const double pronta = statoMB("VmRSS");
    for (auto _ : state) {
        azzeraPicco();
        const einvoice::LetturaFattura l = einvoice::leggiFattura(fattura);
        benchmark::DoNotOptimize(l);
        picco = std::max(picco, statoMB("VmHWM"));
        // All 20,000 lines read: rows 1 to 5 filled, the other 19,995 said to be left out.
        if (l.esito.numero != einvoice::guasto::righeScartate ||
            l.Tx(58).rfind("Articolo 5 \x96 confezione da 12 pezzi", 0) != 0 || l.Tx(25) != "" ||
            l.Tx(39) != "22.00" || l.Tx(11) != "SUPERMERCATO CENTRALE S.R.L.") {
            state.SkipWithError(("unexpected reading: " + l.esito.descrizione).c_str());
            return;
        }
    }
    const double fileMB = static_cast<double>(fattura.size()) / (1024 * 1024);
    state.counters["file_MB"] = fileMB;
    state.counters["memoria_MB"] = picco - prima;
    state.counters["lettore_MB"] = picco - pronta;
    state.counters["su_file"] = (picco - prima) / fileMB;
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * fattura.size()));
}
BENCHMARK(BM_leggiFattura)->Unit(benchmark::kMillisecond);

}  // namespace
