#include "prints/stampa.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "platform/cp1252.h"
#include "recordfiles/archivi.h"
#include "recordfiles/testo.h"
#include "ui/keys.h"

namespace stampa {

namespace {

const std::string famiglia = "CourierNew";
const std::string nero = "Black";
constexpr int grassetto = 1;
constexpr int centimetri = 3;

// Characters from..from+n-1 (1-based) of a value, as far as it reaches.
std::string_view parte(std::string_view valore, std::size_t da, std::size_t n) {
    if (da == 0 || da > valore.size()) return {};
    return valore.substr(da - 1, n);
}

}  // namespace

std::string spaziaCaratteri(std::string_view valore, int n, int blanchi) {
    std::string t;
    const auto dopo = static_cast<std::size_t>(blanchi > 0 ? blanchi : 1);
    t.reserve((1 + dopo) * static_cast<std::size_t>(n > 0 ? n : 0));
    for (int i = 0; i < n; ++i) {
        if (static_cast<std::size_t>(i) < valore.size()) t += valore[static_cast<std::size_t>(i)];
        t.append(dopo, ' ');
    }
    return t;
}

std::string dataStampa(std::string_view valore, int a, int b) {
    std::string t(parte(valore, 1, 2));
    t.append(static_cast<std::size_t>(a), ' ');
    t += parte(valore, 3, 2);
    t.append(static_cast<std::size_t>(b), ' ');
    t += parte(valore, 5, 4);
    return t;
}

std::string strVal(std::string_view valore) {
    return testoNumero(val(valore));
}

void formattaIn(std::string& out, std::string_view valore, const Formato& f) {
    switch (f.regola) {
        case Regola::spazia:
            out = spaziaCaratteri(valore, f.a, f.b);
            return;
        case Regola::data:
            out = dataStampa(valore, f.a, f.b);
            return;
        case Regola::strVal:
            out = strVal(valore);
            return;
        case Regola::carattere: {
            const std::string_view c = parte(valore, static_cast<std::size_t>(f.a), 1);
            out.clear();
            if (!c.empty()) out.push_back(c.front());
            return;
        }
        case Regola::parte:
            out.assign(parte(valore, static_cast<std::size_t>(f.a), static_cast<std::size_t>(f.b)));
            return;
        case Regola::cifra: {
            const std::string_view c = parte(valore, static_cast<std::size_t>(f.a), 1);
            out.assign(1, !c.empty() && c.front() >= '1' && c.front() <= '9' ? c.front() : ' ');
            return;
        }
        case Regola::unisci:
        case Regola::comeSta:
            break;
    }
    out.assign(valore);
}

std::string formatta(std::string_view valore, const Formato& f) {
    std::string t;
    formattaIn(t, valore, f);
    return t;
}

namespace {

// The stored text of a field source, or nullptr for a literal or a number outside its array.
const std::string* campoDi(const Sorgente& s, const Valori& v) {
    const std::vector<std::string>* a = nullptr;
    switch (s.fonte) {
        case Fonte::campi:
            a = &v.campi;
            break;
        case Fonte::campo:
            a = &v.campo;
            break;
        case Fonte::campo2:
            a = &v.campo2;
            break;
        case Fonte::testo:
            return nullptr;
    }
    if (s.numero < 0 || static_cast<std::size_t>(s.numero) >= a->size()) return nullptr;
    return &(*a)[static_cast<std::size_t>(s.numero)];
}

}  // namespace

std::string_view Valori::di(const Sorgente& s) const {
    if (const std::string* c = campoDi(s, *this)) return *c;
    if (s.fonte != Fonte::testo) return {};
    return s.testo ? std::string_view(s.testo) : std::string_view();
}

bool vale(const Condizione& c, const Valori& v) {
    if (c.quando == Quando::sempre && !c.conPositivo) return true;  // most rows: nothing to read
    if (c.conPositivo && !(val(v.di(c.positivo)) > 0)) return false;
    const std::string_view t = c.testo ? std::string_view(c.testo) : std::string_view();
    switch (c.quando) {
        case Quando::valUguale:
            return val(v.di(c.su)) == c.valore;
        case Quando::valMaggiore:
            return val(v.di(c.su)) > c.valore;
        case Quando::uguale:
            return v.di(c.su) == t;
        case Quando::maiuscoloUguale:
            return maiuscolo(v.di(c.su)) == t;
        case Quando::sempre:
            break;
    }
    return true;
}

const std::string* testoDaDisegnare(const Riga& r, const Valori& v, std::string& out) {
    if (!vale(r.se, v)) return nullptr;
    // A field drawn as stored is drawn from its array: no copy of it is made.
    if (r.formato.regola == Regola::comeSta)
        if (const std::string* c = campoDi(r.da, v)) return c;
    formattaIn(out, v.di(r.da), r.formato);
    if (r.formato.regola == Regola::unisci) {
        Sorgente secondo = r.da;
        secondo.numero = r.formato.a;
        out += ' ';
        out += v.di(secondo);
    }
    return &out;
}

// ---- The document

Documento::Documento(Modulo& m) : m_(m) {}
Documento::~Documento() = default;

bool Documento::apri(const std::string& filePdf) {
    file_ = filePdf;
    modelli_.clear();
    stanzePagine_.clear();
    mancanti_.clear();
    illeggibile_.clear();
    pdf_ = std::make_unique<Marlpen>(m_.host);
    Marlpen& d = *pdf_;
    d.SetPageView(0);
    if (d.BeginDoc(filePdf).empty()) {
        box(testoFileNonScritto(filePdf, d.ErrCause(), d.ErrEntries()), ui::mb::Critical);
        pdf_.reset();
        return false;
    }
    d.SetFont(famiglia, 8, grassetto, 0);
    corpo_ = 8;
    nero_ = false;
    d.SetScale(centimetri, 1);
    d.SetPaperSize(0, 0, 0);
    d.SetMargins(0, 0, 0, 0, true);
    d.SetPageView(0);
    d.SetViewerPreferences(0);
    return true;
}

const Documento::Modello& Documento::modello(const char* nome) {
    auto it = modelli_.find(std::string_view(nome));
    if (it != modelli_.end()) return it->second;
    const std::string file = std::string(nome) + ".pdf";
    Modello m{cartella() + file, file, false};
    m.presente = pdf_->GetInfo(m.percorso) >= 1;
    if (!m.presente) mancanti_.push_back(file);
    return modelli_.emplace(nome, std::move(m)).first->second;
}

bool Documento::importa(const Modello& m) {
    // The document records a failure and draws nothing; the error it records then is the only
    // sign. An import that fails names the model's file in the description, where a failure of the
    // document's own file, which the import may be the first to meet, names that file.
    Marlpen& d = *pdf_;
    const int errore = d.ErrNumber();
    const std::string fonte = d.ErrSource();
    const std::string descrizione = d.ErrDescription();
    d.ImportPage(m.percorso, 1, 0, 0, 0, 0);
    const bool registrato =
        d.ErrNumber() != errore || d.ErrSource() != fonte || d.ErrDescription() != descrizione;
    if (registrato && d.ErrDescription().ends_with(" - " + m.percorso)) {
        illeggibile_ = m.file;
        return false;
    }
    return true;
}

void Documento::pagina(const Pagina& p, const Valori& v, bool chiudi) {
    if (!pdf_ || fermato()) return;
    Marlpen& d = *pdf_;
    int numeroPagina = 0;
    d.BeginPage(numeroPagina);
    const Modello& m = modello(p.modello);
    if (m.presente && !importa(m)) return;
    // The font and the text colour carry over from the page before (the pen keeps them across
    // pages, and only this document sets them): set again only when they differ.
    if (p.corpo != corpo_) {
        d.SetFont(famiglia, p.corpo, grassetto, 0);
        corpo_ = p.corpo;
    }
    if (!nero_) {
        d.SetColorText(nero);
        nero_ = true;
    }
    corpoPagina_ = p.corpo;
    // A page table is a constant of the program: its rooms are found once a run.
    auto it = stanzePagine_.find(p.righe.data());
    if (it == stanzePagine_.end() || it->second.size() != p.righe.size()) {
        stanze(p.righe);
        it = stanzePagine_.insert_or_assign(p.righe.data(), stanze_).first;
    }
    disegnaRighe(p.righe, it->second, v);
    if (chiudi) d.EndPage();
}

void Documento::righe(std::span<const Riga> righe, const Valori& v) {
    if (!pdf_ || fermato()) return;
    stanze(righe);
    disegnaRighe(righe, stanze_, v);
}

void Documento::disegnaRighe(std::span<const Riga> righe, const std::vector<float>& stanze, const Valori& v) {
    for (std::size_t i = 0; i < righe.size(); ++i) {
        const Riga& r = righe[i];
        if (const std::string* t = testoDaDisegnare(r, v, testo_))
            disegna(r.x, r.y, r.corpo != 0 ? r.corpo : corpoPagina_, *t, stanze[i]);
    }
}

void Documento::testo(float x, float y, float corpo, const std::string& t) {
    if (!pdf_ || fermato()) return;
    disegna(x, y, corpo, t);
}

namespace {

// The height a line of Courier takes, as fractions of its size: its glyphs rise above the baseline
// and fall below it (Adobe's metrics of Courier: ascender 629, descender 157).
constexpr float sopraLaBase = 0.629f, sottoLaBase = 0.157f;
constexpr float cmPerPunto = 2.54f / 72;

}  // namespace

void Documento::stanze(std::span<const Riga> righe) {
    const std::size_t n = righe.size();
    stanze_.assign(n, 0);
    if (n < 2) return;
    auto corpo = [&](const Riga& r) { return (r.corpo != 0 ? r.corpo : corpoPagina_) * cmPerPunto; };
    float piuAlto = 0;
    ordine_.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        ordine_[i] = i;
        piuAlto = std::max(piuAlto, corpo(righe[i]));
    }
    std::sort(ordine_.begin(), ordine_.end(),
              [&](std::size_t a, std::size_t b) { return righe[a].y < righe[b].y; });
    // Two rows are on one line when the heights of their glyphs meet; none further down than the
    // tallest line's height can.
    const float finestra = (sopraLaBase + sottoLaBase) * piuAlto;
    for (std::size_t k = 0; k < n; ++k) {
        const Riga& r = righe[ordine_[k]];
        const float alto = r.y - sopraLaBase * corpo(r), basso = r.y + sottoLaBase * corpo(r);
        float vicina = 0;
        bool trovata = false;
        auto guarda = [&](const Riga& altra) {
            if (altra.x <= r.x + distacco) return;
            if (altra.y - sopraLaBase * corpo(altra) >= basso || altra.y + sottoLaBase * corpo(altra) <= alto)
                return;
            if (!trovata || altra.x < vicina) vicina = altra.x;
            trovata = true;
        };
        for (std::size_t j = k; j-- > 0 && r.y - righe[ordine_[j]].y < finestra;) guarda(righe[ordine_[j]]);
        for (std::size_t j = k + 1; j < n && righe[ordine_[j]].y - r.y < finestra; ++j)
            guarda(righe[ordine_[j]]);
        if (trovata) stanze_[ordine_[k]] = vicina - r.x - distacco;
    }
}

void Documento::disegna(float x, float y, float corpo, const std::string& t, float stanza) {
    auto dimensione = [this](float c) {
        if (c != corpo_) {
            pdf_->SetFont(famiglia, c, grassetto, 0);
            corpo_ = c;
        }
    };
    dimensione(corpo);
    if (stanza <= 0) {
        pdf_->DrawText(x, y, t, 1);
        return;
    }
    // What the text shows: its blanks at the end draw nothing.
    const std::size_t fine = t.find_last_not_of(' ');
    if (fine == std::string::npos) return pdf_->DrawText(x, y, t, 1);
    float largo = pdf_->GetTextWidth(t.substr(0, fine + 1));
    if (largo <= stanza) return pdf_->DrawText(x, y, t, 1);
    // Too wide. The blanks before it only push it right (an amount aligned at the end of its
    // text): as many go as its room wants, and it is drawn at its size when that is enough.
    const std::size_t davanti = t.find_first_not_of(' ');
    std::size_t via = 0;
    if (davanti > 0) {
        const float blank = pdf_->GetTextWidth(" ");
        const auto servono = static_cast<std::size_t>(std::ceil((largo - stanza) / blank - 1e-4f));
        via = std::min(davanti, servono);
        largo -= blank * static_cast<float>(via);
    }
    const std::string visibile = t.substr(via, fine + 1 - via);
    if (largo <= stanza) return pdf_->DrawText(x, y, visibile, 1);
    // Then the size at which it fits, in tenths of a point below, as long as it is no smaller than
    // the smallest; below that, the text at the smallest size, cut at its room.
    const float adatto = std::floor(corpo * stanza / largo * 10) / 10;
    if (adatto >= corpoMinimo) {
        dimensione(adatto);
        pdf_->DrawText(x, y, visibile, 1);
        return;
    }
    dimensione(corpoMinimo);
    std::string tagliato = visibile;
    while (!tagliato.empty() && pdf_->GetTextWidth(tagliato) > stanza) tagliato.pop_back();
    pdf_->DrawText(x, y, tagliato, 1);
}

void Documento::chiudiPagina() {
    if (pdf_ && !fermato()) pdf_->EndPage();
}

void Documento::abbandona() {
    pdf_.reset();  // its work file goes with it
    mancanti_.clear();
    illeggibile_.clear();
}

bool Documento::termina() {
    if (!pdf_) return false;
    if (fermato()) {
        box(testoModelloIlleggibile(cartella(), illeggibile_), ui::mb::Critical);
        abbandona();
        return false;
    }
    pdf_->EndDoc();
    const bool completo = pdf_->DocumentComplete();
    if (!completo && !pdf_->DocumentNamed()) {
        box(testoFileNonScritto(file_, pdf_->ErrCause(), pdf_->ErrEntries()), ui::mb::Critical);
    } else {
        // The new print has its file's name, but its folder could not be flushed: the box says
        // what is on the disk, and the print is not taken as done (nothing follows from it).
        if (!completo) {
            platform::FileError e;
            e.number = pdf_->ErrNumber();
            e.cause = pdf_->ErrCause();
            box(testoNomeNonRegistrato(file_, e), ui::mb::Exclamation);
        }
        if (!mancanti_.empty()) box(testoModelliMancanti(cartella(), mancanti_), ui::mb::Exclamation);
        if (!pdf_->OpenDoc()) {
            // The system's path names a drive this machine does not have: say where the file is.
            std::filesystem::path host;
            const std::string sulDisco =
                m_.host.files.map(file_, host) ? std::string() : platform::cp1252::fromUtf8(host.string());
            box(testoVisualizzatore(file_, sulDisco), ui::mb::Exclamation);
        }
    }
    pdf_.reset();
    return completo;
}

std::string Documento::cartella() const {
    return cartella_.empty() ? m_.cartellaModelli() : cartella_;
}

void Documento::box(const std::string& testo, int icona) {
    m_.desktop.msgBox(testo, ui::mb::OKOnly, icona, titoloApplicazione);
}

std::string testoFileNonScritto(const std::string& filePdf, platform::Cause causa,
                                const std::vector<std::string>& voci) {
    // The cause in the record layer's words, with the entries an ambiguous name matched.
    platform::FileError e;
    e.number = platform::err::deviceIo;
    e.cause = causa;
    e.entries = voci;
    const std::string c = causaErrore(e);
    std::string perche = c.empty() ? c : c.substr(2);
    if (perche.empty()) perche = "forse e' aperto in un altro programma";
    return "Impossibile scrivere il file " + filePdf + " (" + perche + ")" + stampaNonEseguita;
}

std::string testoNomeNonRegistrato(const std::string& filePdf, const platform::FileError& e) {
    return "La nuova stampa e' nel file " + filePdf +
           ", ma il suo nome non e' stato registrato sul disco (errore tipo " + std::to_string(e.number) +
           causaErrore(e) +
           "): dopo un'interruzione di corrente il file potrebbe tornare com'era prima. Ripetere la "
           "stampa.";
}

std::string testoNessunaCertificazione(long long primo, long long ultimo) {
    return "Nessuna certificazione da stampare dal record " + std::to_string(primo) + " al record " +
           std::to_string(ultimo) + stampaNonEseguita;
}

std::string testoArchivioIlleggibile(const std::string& archivio) {
    return "Impossibile leggere l'archivio " + archivio + stampaNonEseguita;
}

void avvisaArchivioIlleggibile(Modulo& m, const std::string& archivio) {
    m.desktop.msgBox(testoArchivioIlleggibile(archivio), ui::mb::OKOnly, ui::mb::Critical,
                     titoloApplicazione);
}

void avvisaStampaNonEseguita(Modulo& m, const std::string& motivo) {
    m.desktop.msgBox(motivo + stampaNonEseguita, ui::mb::OKOnly, ui::mb::Critical, titoloApplicazione);
}

namespace {

std::string elencoModelli(const std::string& cartella, const std::vector<std::string>& files) {
    std::string t = "Modelli mancanti o illeggibili nella cartella " + cartella + ":";
    for (const std::string& f : files) t += "\r\n" + f;
    return t;
}

}  // namespace

std::string testoModelliMancanti(const std::string& cartella, const std::vector<std::string>& files) {
    return elencoModelli(cartella, files) + "\r\nLe pagine sono state stampate senza il modello.";
}

std::string testoModelloIlleggibile(const std::string& cartella, const std::string& file) {
    return elencoModelli(cartella, {file}) + "\r\nLa stampa non e' stata eseguita.";
}

std::string testoVisualizzatore(const std::string& filePdf, const std::string& sulDisco) {
    std::string t = "Impossibile aprire il visualizzatore PDF: la stampa e' nel file " + filePdf;
    if (!sulDisco.empty()) t += "\r\nSu questo computer il file e' " + sulDisco;
    return t;
}

}  // namespace stampa
