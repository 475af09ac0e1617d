#include "records/comuni.h"

#include "recordfiles/archivi.h"
#include "recordfiles/testo.h"

namespace {

// Characters from..from+n-1 (1-based) of a text, or as many of them as it holds.
std::string_view mid(std::string_view s, std::size_t from, std::size_t n) {
    return from - 1 < s.size() ? s.substr(from - 1, n) : std::string_view();
}

// A number of one or two digits as two characters, "05".
std::string dueCifre(long long n) {
    std::string s = std::to_string(n);
    return s.size() == 1 ? "0" + s : s;
}

// An omocodic fiscal code (one of two persons who would share a code) has some of its seven
// digits, at positions 7, 8, 10, 11, 13, 14 and 15, replaced by the letters L M N P Q R S T U V
// for 0 to 9. Decoding reads the code with those letters turned back into digits.
std::string senzaOmocodia(std::string codice) {
    static constexpr std::string_view lettereOmocodia = "LMNPQRSTUV";
    for (const std::size_t posizione : {7, 8, 10, 11, 13, 14, 15}) {
        if (posizione > codice.size()) break;
        const auto cifra = lettereOmocodia.find(codice[posizione - 1]);
        if (cifra != std::string_view::npos) codice[posizione - 1] = static_cast<char>('0' + cifra);
    }
    return codice;
}

}  // namespace

std::string campoComune(std::string_view record, Comune campo) {
    return estrai(record, recordComune[static_cast<int>(campo)]);
}

bool decodificaCodiceFiscale(Modulo& m, const std::string& codiceFiscale) {
    const std::string codice = senzaOmocodia(codiceFiscale);
    // Birth date and sex come from the code alone: characters 7-8 year, 9 month, 10-11 day (plus
    // 40 for a woman; the day is the whole part of their numeric value). A code shorter than 16
    // characters gives what it holds.
    long long giorno = static_cast<long long>(val(mid(codice, 10, 2)));
    m.sesso = "M";
    if (giorno > 40) {
        giorno -= 40;
        m.sesso = "F";
    }
    static constexpr std::string_view lettereMese = "ABCDEHLMPRST";
    const std::string_view lettera = mid(codice, 9, 1);
    const auto mese = lettera.empty() ? std::string_view::npos : lettereMese.find(lettera[0]);
    m.giornoNascita = dueCifre(giorno);
    m.meseNascita =
        mese == std::string_view::npos ? meseSconosciuto : dueCifre(static_cast<long long>(mese) + 1);
    // Two year digits: 10 and above are read as 19xx, below as 20xx.
    const std::string_view aa = mid(codice, 7, 2);
    m.annoNascita = (val(aa) >= 10 ? "19" : "20") + std::string(aa);
    m.dataNascita = m.giornoNascita + m.meseNascita + m.annoNascita;

    // The birth municipality: the first record in use with the cadastral code of characters 12-15.
    const std::string percorso = m.disco + "\\vrel\\tabcom\\comici.dat";
    // Without the table (which is not made empty here) no municipality is known. A table whose
    // length cannot be learnt, or one of whose records cannot be read, is not looked through: the
    // record layer has said why, and no municipality is known either, which is not "none".
    impostaCanale(m, 10, percorso, lunghezzaRecordComune);
    long long lunghezza = 0;
    bool letta = true;
    if (apriTabella(m, false)) letta = lunghezzaArchivio(m, lunghezza);
    const long long n = lunghezza / lunghezzaRecordComune;
    const std::string_view chiave = mid(codice, 12, 4);
    bool trovato = false;
    for (m.numrec = 1; m.numrec <= n; ++m.numrec) {
        letta = leggiRecord(m);
        if (!letta) break;
        const std::string& record = m.bufrec[10];
        if (campoComune(record, Comune::inUso) == "$" && campoComune(record, Comune::codice) == chiave) {
            trovato = true;
            break;
        }
    }
    if (trovato) {
        const std::string& record = m.bufrec[10];
        m.nomeComune = campoComune(record, Comune::nome);
        m.provinciaComune = campoComune(record, Comune::provincia);
        m.capComune = campoComune(record, Comune::cap);
    } else {
        m.nomeComune.clear();
        m.provinciaComune.clear();
        m.capComune.clear();
    }
    chiudiCanale(m, 10);
    return letta;
}
