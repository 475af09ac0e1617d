#pragma once
// The working state of one reading, shared by the procedures of the reader (the header and
// parties in lettoreFattura.cpp, the detail lines and summary rows in leggiDettaglio.cpp).
// A failure is thrown as Guasto inside the reading and caught only by leggiFattura.

#include <string>
#include <string_view>
#include <vector>

#include "einvoice/lettoreFattura.h"
#include "einvoice/righeFattura.h"

namespace einvoice {

struct Guasto {
    int numero;
    std::string descrizione;
    std::string sorgente;
};

// The failure of an invoice that ends before it is whole (guasto::oltreLaFine), in the procedure
// `sorgente`.
Guasto fineFattura(const char* sorgente);

// The value slots campo(1) to campo(1000) of the searches.
inline constexpr int slotValori = 1000;

class Lettore {
public:
    // `fine`: the offset where every pass ends (the root's closing line, or the end of the text).
    Lettore(std::string_view testo, std::size_t fine, LetturaFattura& lettura)
        : testo_(testo), fine_(fine), l_(lettura), campo_(slotValori + 1) {}

    void leggiAnagrafiche();
    void leggiIdentificativi();
    void cercaTag();
    void leggiDettaglio();

    std::string_view tagXml;
    std::string valoreTag;
    std::string& campo(int n) { return campo_.at(static_cast<std::size_t>(n)); }
    void svuotaCampi() {
        for (int n = 1; n <= 5; ++n) campo(n).clear();
    }

private:
    Passata passata() const { return Passata(testo_, fine_); }
    // estraiValore on the line with tagXml, into valoreTag; false when nothing follows the tag on
    // its line, which mancaValore reports as a failure of the procedure `sorgente`.
    bool estraiValore(std::string_view riga);
    [[noreturn]] void mancaValore(std::size_t numeroRiga, const char* sorgente) const;
    // estraiValore on the current line of a pass, failing where the value is missing.
    void estraiValore(const Passata& p, const char* sorgente) {
        if (!estraiValore(p.riga())) mancaValore(p.numeroRiga(), sorgente);
    }
    // Reads on until a line begins with the tag, and takes its value; false when the pass ends.
    bool valoreDa(Passata& p, std::string_view tag, std::string_view fermo, std::string& box,
                  const char* sorgente);

    std::string_view testo_;
    std::size_t fine_;
    LetturaFattura& l_;
    std::vector<std::string> campo_;
};

}  // namespace einvoice
