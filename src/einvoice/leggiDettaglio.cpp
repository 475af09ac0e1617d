// The reader of the detail lines and summary rows: a line-driven state machine over the invoice
// body, written as a table. A detail line goes to the grid row of its NumeroLinea (1 to 5), a
// summary row to the row of its order; lines and rows beyond the grids are read through and
// counted, and the reading then says how many were left out, since a posting would lose them. A
// body that ends before its summary block is a failure: the invoice would post without amounts.

#include <iterator>

#include "einvoice/lettore.h"
#include "einvoice/tabelleFattura.h"

namespace einvoice {

namespace {

enum class Stato { D0, D1, D2, D3, D4, D5, R0, R1, R2, R3, R4, fine };

// What a test that holds does before it moves to its next state.
enum class Azione {
    vai,             // nothing
    leggiEVai,       // read one more line
    chiave,          // the row key becomes the value (NumeroLinea)
    registra,        // store the value in the state's column
    registraELeggi,  // store, then read one more line
    contaERegistra,  // one more summary row, then store
    azzeraRiepilogo  // the summary part starts: key 0, the summary grid emptied, one line read
};

struct Prova {
    std::string_view inizio;  // the line starts with this text ("" holds for every line)
    Azione azione;
    Stato prossimo;
};

// No test leads back to D0: it marks the unused places of a state's tests.
constexpr Stato nessuno = Stato::D0;

struct StatoDettaglio {
    Stato stato;
    std::string_view tag;           // tagXml of the state (empty: left as it is)
    const ColonnaGriglia* colonna;  // where registra stores
    bool leggePrima;                // reads a line before each test (else tests the line in hand first)
    bool ovunque;                   // a test holds when the line holds its text anywhere
    Prova prove[5];                 // in order: the first that holds decides; none: read, repeat
};

constexpr const ColonnaGriglia* dettaglio(int c) {
    return &grigliaDettaglio[c];
}
constexpr const ColonnaGriglia* riepilogo(int c) {
    return &grigliaRiepilogo[c];
}
bool nelRiepilogo(const ColonnaGriglia* c) {
    return c >= grigliaRiepilogo && c < std::end(grigliaRiepilogo);
}

// Every search of a detail line stops at the end of its block, and moves on when it meets an
// element that comes after its own in the format's order (Descrizione, PrezzoTotale, AliquotaIVA,
// Natura), so that a line lacking an element leaves only that box empty, never taking the next
// line's element.
// clang-format off
constexpr StatoDettaglio stati[] = {
    {Stato::D0, "<DettaglioLinee>", nullptr, true, true, {{"<DettaglioLinee>", Azione::leggiEVai, Stato::D1}}},
    {Stato::D1, "<NumeroLinea>", nullptr, false, false,
     {{"<DatiRiepilogo>", Azione::vai, Stato::R0}, {"<NumeroLinea>", Azione::chiave, Stato::D2}}},
    {Stato::D2, "<Descrizione>", dettaglio(0), true, false,
     {{"</DettaglioLinee>", Azione::vai, Stato::D1},
      {"<Descrizione>", Azione::registraELeggi, Stato::D3},
      {"<PrezzoTotale>", Azione::vai, Stato::D3},
      {"<AliquotaIVA>", Azione::vai, Stato::D3},
      {"<Natura>", Azione::vai, Stato::D3}}},
    {Stato::D3, "<PrezzoTotale>", dettaglio(1), false, false,
     {{"</DettaglioLinee>", Azione::vai, Stato::D1},
      {"<PrezzoTotale>", Azione::registra, Stato::D4},
      {"<AliquotaIVA>", Azione::vai, Stato::D4},
      {"<Natura>", Azione::vai, Stato::D4}}},
    {Stato::D4, "<AliquotaIVA>", dettaglio(2), false, false,
     {{"</DettaglioLinee>", Azione::vai, Stato::D1},
      {"<AliquotaIVA>", Azione::registra, Stato::D5},
      {"<Natura>", Azione::vai, Stato::D5}}},
    {Stato::D5, "<Natura>", dettaglio(3), false, false,
     {{"</DettaglioLinee>", Azione::vai, Stato::D1}, {"<Natura>", Azione::registra, Stato::D1}}},
    {Stato::R0, "", nullptr, false, false, {{"", Azione::azzeraRiepilogo, Stato::R1}}},
    {Stato::R1, "<AliquotaIVA>", riepilogo(0), false, false,
     {{"</DatiBeniServizi>", Azione::vai, Stato::fine},
      {"<ImponibileImporto>", Azione::vai, Stato::R3},
      {"<AliquotaIVA>", Azione::contaERegistra, Stato::R2}}},
    {Stato::R2, "<Natura>", riepilogo(1), false, false,
     {{"</DatiRiepilogo>", Azione::leggiEVai, Stato::R3},
      {"<ImponibileImporto>", Azione::vai, Stato::R3},
      {"<Natura>", Azione::registra, Stato::R3}}},
    {Stato::R3, "<ImponibileImporto>", riepilogo(2), false, false,
     {{"</DatiRiepilogo>", Azione::vai, Stato::R1}, {"<ImponibileImporto>", Azione::registra, Stato::R4}}},
    {Stato::R4, "<Imposta>", riepilogo(3), false, false,
     {{"</DatiRiepilogo>", Azione::vai, Stato::R1}, {"<Imposta>", Azione::registra, Stato::R1}}},
};
// clang-format on

const StatoDettaglio& statoDi(Stato s) {
    return stati[static_cast<int>(s)];
}
static_assert(stati[static_cast<int>(Stato::R4)].stato == Stato::R4, "the states stand in their order");

// The grid row (0 to 4) that a row key names: only the texts "1" to "5" name one.
int rigaDi(std::string_view chiave) {
    return chiave.size() == 1 && chiave[0] >= '1' && chiave[0] <= '5' ? chiave[0] - '1' : -1;
}

bool tiene(const Prova& prova, std::string_view riga, bool ovunque) {
    return ovunque ? riga.find(prova.inizio) != std::string_view::npos : iniziaCon(riga, prova.inizio);
}

}  // namespace

void Lettore::leggiDettaglio() {
    constexpr const char* qui = "leggiDettaglio";
    for (const ColonnaGriglia& c : grigliaDettaglio)
        for (int box : c.caselle) l_.Tx(box).clear();

    Passata p = passata();
    std::string chiave;
    int righeRiepilogo = 0;
    int dettagliScartati = 0;
    Stato stato = Stato::D0;
    bool inMano = false;     // whether a line has been read yet
    bool riepilogo = false;  // whether the summary part has started
    while (stato != Stato::fine) {
        const StatoDettaglio& s = statoDi(stato);
        if (!s.tag.empty()) tagXml = s.tag;
        if (s.leggePrima || !inMano) {
            if (!p.leggiRiga()) break;
            inMano = true;
        }
        const Prova* scelta = nullptr;
        for (const Prova& prova : s.prove) {
            if (prova.prossimo == nessuno) break;
            if (tiene(prova, p.riga(), s.ovunque)) {
                scelta = &prova;
                break;
            }
        }
        if (!scelta) {
            if (!s.leggePrima && !p.leggiRiga()) break;
            continue;
        }
        bool finita = false;
        // The value into the state's column, in the row of the key (none: the value is dropped).
        auto registra = [&] {
            estraiValore(p, qui);
            const int riga = nelRiepilogo(s.colonna) ? righeRiepilogo - 1 : rigaDi(chiave);
            if (riga >= 0 && riga < righeGriglia)
                l_.Tx(s.colonna->caselle[static_cast<std::size_t>(riga)]) = valoreTag;
        };
        switch (scelta->azione) {
            case Azione::vai:
                break;
            case Azione::leggiEVai:
                finita = !p.leggiRiga();
                break;
            case Azione::chiave:
                estraiValore(p, qui);
                chiave = valoreTag;
                if (rigaDi(chiave) < 0) ++dettagliScartati;
                break;
            case Azione::registra:
                registra();
                break;
            case Azione::registraELeggi:
                registra();
                finita = !p.leggiRiga();
                break;
            case Azione::contaERegistra:
                ++righeRiepilogo;
                registra();
                break;
            case Azione::azzeraRiepilogo:
                riepilogo = true;
                righeRiepilogo = 0;
                for (const ColonnaGriglia& c : grigliaRiepilogo)
                    for (int box : c.caselle) l_.Tx(box).clear();
                finita = !p.leggiRiga();
                break;
        }
        if (finita) break;
        stato = scelta->prossimo;
    }

    if (!riepilogo) throw fineFattura(qui);

    const int riepiloghiScartati = righeRiepilogo > righeGriglia ? righeRiepilogo - righeGriglia : 0;
    l_.dettagliScartati = dettagliScartati;
    l_.riepiloghiScartati = riepiloghiScartati;
    if (dettagliScartati == 0 && riepiloghiScartati == 0) return;
    std::string quali;
    auto conta = [&](int n, const char* una, const char* tante) {
        if (n == 0) return;
        if (!quali.empty()) quali += " e ";
        quali += std::to_string(n) + (n == 1 ? una : tante);
    };
    conta(dettagliScartati, " riga di dettaglio", " righe di dettaglio");
    conta(riepiloghiScartati, " riga di riepilogo", " righe di riepilogo");
    throw Guasto{guasto::righeScartate,
                 "Non lette " + quali + " oltre le prime 5: " +
                     (riepiloghiScartati > 0 ? "registrando la fattura si perderebbero i loro dati Iva"
                                             : "non sono mostrate, ma la fattura si puo' registrare"),
                 qui};
}

}  // namespace einvoice
