#pragma once
// fileTelematico, the CU supply file, as one run writes it: records of 1,900 characters, each
// built in memory whole (its 1,897 characters of data, then "A", CR and LF) and queued; the queue
// goes to the file in runs of whole records at their record positions, record n at byte
// (n - 1) x 1900, so the file is written as one buffered stream.
//
// The file is written under a work name beside the supply file, a new file that the platform
// creates under a name no file of the folder has (so never a user's own file), and takes the
// supply file's name only when record Z is written and the file is on the disk: a run that stops
// before leaves no file that looks like a supply, an earlier supply of that name stays as it was
// until then, and a power cut after the end of the run cannot leave an empty or short supply
// under its name. The name itself may be one of nothing, of an earlier supply file or of an empty
// file only (destinazione.h): it is checked before anything is written and again before the work
// file takes it. The work file is channel 8 of the record layer (record length 1,900), on the
// descriptor of its creation, never opened again by its name. The run holds its work file while it
// writes (platform::WorkFile), so that one left by a run that was killed is told from one still
// being written: the next run of the same supply removes the former.
//
// A record with blocks (C, D, G, H) starts with its 89-character head; blocks follow from position
// 90. When a record holds 75 blocks and one more comes, the record is written and a continuation
// record with the same head takes the block: a record is written with a head and no blocks only
// when its writer asks for it (record H), so a module whose blocks fill its records exactly writes
// no empty record. The counts of each kind are the records actually written, and record Z reports
// them.
//
// Every field goes into its record as the Agency's files carry it (upper-case ASCII, caratteri.h),
// and every record is checked before it goes to the file (carattereNonAmmesso): one that holds a
// byte below 0x20 or above 0x7E before its CR LF stops the run, naming the field and the payee.
//
// A failure (a name the supply may not take, the work file cannot be created, a write or the flush
// fails, the file cannot take its name, a record that may not be sent) is told to the user once, in
// a box titled "Accesso" with the stop icon; from then on the writer writes nothing, `ok()` is false
// and the run stops. A writer that goes away before `concludi` has given the file its name removes
// its work file. The one failure after the name, the flush of its folder, leaves the new supply in
// place and is told as such, with the exclamation icon.

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "recordfiles/modulo.h"
#include "telematic/tracciato.h"
#include "telematic/valori.h"

namespace telematico {

inline constexpr int canaleTelematico = 8;

// The progressive number of a certification built only to see what it would carry.
inline constexpr const char* progressivoProva = "00001";

// The records of a supply as they are built, in memory and in order: each record whole (its 1,897
// characters of data, then "A", CR and LF), counted by kind when it is framed. A record with
// blocks continues under the same head every 75 blocks (see above). The file below is one; the
// employee run also builds certifications apart, on several threads, each in records of its own
// that the file then takes in order (FileTelematico::accoda).
class RecordTelematici {
public:
    // What the records are built for: to be sent, with every check of what they carry; or only to
    // learn which amounts they would carry and whether the supply takes each whole (the prints and
    // the skip rules build them so), the other parties' fiscal codes then left unchecked.
    enum class Uso : std::uint8_t { fornitura, soloImporti };

    RecordTelematici() = default;
    explicit RecordTelematici(Uso uso) : uso_(uso) {}
    RecordTelematici(const RecordTelematici&) = delete;
    RecordTelematici& operator=(const RecordTelematici&) = delete;
    virtual ~RecordTelematici() = default;

    // A positional record (A, B, Z): the fields of the table over a blank record, for the agent
    // `chi`; then framed and queued. Its kind is its first character.
    void scriviPosizionale(std::span<const CampoRecord> campi, const Fonti& f,
                           Soggetto chi = Soggetto::tutti);

    // Starts a record with blocks: the head (89 characters) built from the head table and the
    // computed values of ValoreTesta. A record still being built is written first.
    void iniziaRecord(const Fonti& f);
    // The same with a head already built (cut or filled to 89 characters).
    void iniziaRecord(std::string_view testa);

    // accodaCampo: appends one block, code and value, to the record being built; after 75 blocks
    // the record is written and continued under the same head. Without a record being built,
    // nothing is appended.
    void accodaCampo(std::string_view codice, const Valore& valore);
    // A block text prepared by the caller (code followed by value), cut or filled to 24.
    void accodaCampo(std::string_view blocco);

    // What becomes of a record that holds its head alone: dropped (a continuation or a module with
    // nothing to carry), or written (a record every certification carries, such as record H).
    enum class SoloTesta : std::uint8_t { tralasciata, scritta };
    // scriviRecordTelematico: frames and queues the record being built, when it holds a block or
    // when a head alone is to be written.
    void scriviRecordTelematico(SoloTesta soloTesta = SoloTesta::tralasciata);

    // A record that may not be sent: `testo` says why (the payee and the field). Nothing is
    // appended or framed from then on, and the record being built is dropped. Records built apart
    // keep the reason for the file that takes them (accoda); the file stops the run with it, in a
    // box that ends ": fornitura non memorizzata".
    virtual void rifiuta(const std::string& testo);
    // The reason of the first refusal, or "".
    const std::string& rifiuto() const { return rifiuto_; }
    Uso uso() const { return uso_; }

    bool ok() const { return ok_; }
    // Records framed so far, of every kind (Z included once written).
    long long scritti() const { return scritti_; }
    // Records of one kind ('A' to 'Z') framed so far.
    int conteggio(char tipo) const;
    // Blocks in the record being built (0 when none is being built).
    int blocchi() const { return inCorso_ ? blocchi_ : 0; }
    bool inCorso() const { return inCorso_; }
    // The record being built, head and blocks, for checks.
    std::string_view recordInCorso() const;
    // The framed records not yet written or taken, in order.
    std::string_view pronti() const;
    // Forgets every record, framed or being built, every count and a refusal: the records start
    // again.
    void riparti();

protected:
    // Called when a record has been framed and the queue holds `soglia_` characters or more.
    virtual void pieno() {}
    void apriRecord();
    void chiudiRecord();
    void accodaBlocco(std::string_view codice, std::string_view valore);

    bool ok_ = true;
    std::string coda_;        // whole records not yet written, then the record being built
    std::size_t inizio_ = 0;  // where the record being built begins in coda_
    std::size_t fine_ = 0;    // and where its head and blocks end
    std::size_t soglia_ = static_cast<std::size_t>(-1);
    bool inCorso_ = false;
    int blocchi_ = 0;
    std::string testa_;      // the head of the record being built, for its continuation
    long long scritti_ = 0;  // records framed
    std::array<int, 26> conteggi_{};
    std::string rifiuto_;
    Uso uso_ = Uso::fornitura;
};

class FileTelematico : public RecordTelematici {
public:
    // Whole records queued before they are written together: 1,024 records are 475 pages of 4,096
    // bytes exactly, so that every write but the last fills whole pages of the file.
    static constexpr std::size_t recordPerScrittura = 1024;

    explicit FileTelematico(Modulo& m);
    ~FileTelematico() override;

    // Creates the work file of the supply file `percorso` empty on channel 8 and opens it. False
    // when it cannot be created or opened (the user has been told).
    [[nodiscard]] bool crea(const std::string& percorso);

    // Takes the framed records of `altri` (built apart, with no record being built) after its own,
    // counting them as its own, and empties `altri`. Nothing is taken by a writer that has failed;
    // a refusal of `altri` stops the run with its box, after the records framed before it.
    void accoda(RecordTelematici& altri);

    // Puts `testo` at 1-based position `posizione` of record `numero`, a record already framed
    // (one of those `scritti` counts), whether it is still queued or already in the file: for a
    // value known only once the records after it are written (record B's number of
    // certifications). False for a record not framed yet, a text that would reach past position
    // 1,897, or a writer that has failed; a write that fails is told as any other.
    [[nodiscard]] bool correggi(long long numero, int posizione, std::string_view testo);

    // What the end of a run left on the disk.
    enum class Conclusione : std::uint8_t {
        memorizzata,        // the supply under its name, and the name on the disk
        nomeNonRegistrato,  // the supply under its name, whose folder could not be flushed after
        nonMemorizzata,     // nothing: the work file gone, an earlier supply file unchanged
    };
    // Writes the record being built, record Z with the counts of B, C, D, G and H records, and the
    // rest of the queue; closes the file, flushes it to the disk once and gives it the supply file's
    // name, and flushes that name too (platform::WorkFile::commit). A failure is told to the user,
    // once: before the name, the supply is not stored ("... fornitura non memorizzata"); at the
    // folder's flush after it, the new supply is in place under its name, and the box says so and
    // that a power cut may yet take the name back (nomeNonRegistrato). The writer writes nothing
    // more after either.
    [[nodiscard]] Conclusione concludi();
    // Stops the run's file: closes it and removes the work file.
    void abbandona();

    Modulo& modulo() { return m_; }

    // The work file of the run (empty while there is none).
    std::string lavoro() const { return lavoro_ ? lavoro_->path() : std::string(); }

    void rifiuta(const std::string& testo) override;

private:
    void pieno() override { svuota(); }
    void svuota();
    [[nodiscard]] bool scriviSulFile(std::string_view record);
    void fallisce(const std::string& testo);

    Modulo& m_;
    std::string percorso_;                        // the supply file
    std::unique_ptr<platform::WorkFile> lavoro_;  // its work file, held while the run writes
    bool aperto_ = false;
    long long suDisco_ = 0;  // records written to the file
    std::string soggetto_;   // the last record A, B or D written: whom the records after it concern
};

// The check every record passes before it goes to the file: a byte below 0x20 before its closing
// CR LF (a line end, a NUL, a tab, that a stored field brought) would break the supply's lines, and
// one above 0x7E (DEL, or a byte beyond ASCII that the writer could not write as the Agency's files
// carry it, caratteri.h) is no character of the supply. Returns the box that stops the run for the
// first such byte, naming the field (the block's code and the position in the record) and whom the
// record concerns, or "" for a record that may be sent. `soggetto` is the record A, B or D that the
// record concerns (itself, when it is one); it is read only for a box.
std::string carattereNonAmmesso(std::string_view record, std::string_view soggetto);

// Record Z: "Z", 14 blanks, then the counts of records B, C, D, G and H and "000000000", each in
// nine digits with leading zeros.
inline constexpr CampoRecord campiRecordZ[] = {
    {1, 1, fisso("Z")},          {16, 9, calcolato(0)},  // B
    {25, 9, calcolato(1)},                               // C
    {34, 9, calcolato(2)},                               // D
    {43, 9, calcolato(3)},                               // G, continuations and modules 2 and 3 included
    {52, 9, calcolato(4)},                               // H
    {61, 9, fisso("000000000")},
};
inline constexpr char tipiContatiInZ[] = {'B', 'C', 'D', 'G', 'H'};

}  // namespace telematico
