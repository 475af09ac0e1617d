// What a supply may replace, on a data root as an office holds it: only an earlier supply file, an
// empty file, or nothing. Every other file of the tree (the 2019 archives, the sister products'
// and the accounting product's files, the sibling programs, a pipe) and the names of the totals
// reports are refused before anything is written; a file that cannot be read to check is refused
// too, and a name too long for the work file says so. An archive table whose capacity is not a
// number stops both supplies. A read or a call that changes the disk failing at any point of either
// run is never followed by the success box, and leaves every file as it was or as the run makes it.

#include "telematic/destinazione.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "../shell/cu_fixture.h"
#include "guasti.h"
#include "radice_fixture.h"

namespace {

using testing_support::Ambiente;
using testing_support::istantanea;
using namespace radice_fixture;

const std::string titolo = "Accesso";
const std::string nonMemorizzata = ": fornitura non memorizzata";
// The supply file the employee window proposes for CU 7, as it spells it.
const std::string proposta7 = "D:\\vrel\\vr770\\2020\\dati\\TCU7";

std::string nonTelematico(const std::string& percorso) {
    return "Il nome " + percorso + " e' di un file che non e' un file telematico" + nonMemorizzata;
}

// The window of `f` open on the root, its output folder and name as typed by the clerk.
struct Corsa {
    Corsa(Ambiente& ambiente, const Finestra& quale)
        : a(ambiente), f(quale), w(finestra(ambiente, quale)), d(ambiente.desktop.open(*w)) {}
    void destinazione(const std::string& percorso) {
        const std::size_t taglio = percorso.find_last_of('\\');
        cu_fixture::sostituisci(d, "tx", 5, percorso.substr(0, taglio));
        cu_fixture::sostituisci(d, "tx", 6, percorso.substr(taglio + 1));
    }
    // "Elabora", answering every box with OK; the window that opens again after a run that ends is
    // closed. The texts of the boxes shown.
    std::vector<std::string> elabora() {
        const std::size_t prima = a.desktop.boxes().size();
        for (int i = 0; i < 6; ++i) a.desktop.answer(ui::mb::OK);
        a.desktop.onModal(f.nome, [](ui::Driver& n) { n.click("Command3"); });
        d.click("Command2");
        std::vector<std::string> testi;
        for (std::size_t i = prima; i < a.desktop.boxes().size(); ++i)
            testi.push_back(a.desktop.boxes()[i].text);
        return testi;
    }
    Ambiente& a;
    const Finestra& f;
    std::unique_ptr<ui::Form> w;
    ui::Driver& d;
};

// Where a Windows path lies below the root, as istantanea names it.
std::string relativo(Ambiente& a, const std::string& percorso) {
    std::filesystem::path host;
    EXPECT_FALSE(a.files.map(percorso, host));
    return std::filesystem::relative(host, a.root.path()).generic_string();
}

bool riuscita(const std::vector<std::string>& testi) {
    return std::find(testi.begin(), testi.end(), fine) != testi.end();
}

// A refused run: its one box, the stop icon, the window still open, and every file of the root as
// it was.
void rifiutata(Ambiente& a, Corsa& c, const testing_support::Istantanea& prima,
               const std::string& messaggio) {
    const std::vector<std::string> testi = c.elabora();
    ASSERT_EQ(testi, std::vector<std::string>{messaggio});
    EXPECT_EQ(a.desktop.boxes().back().title, titolo);
    EXPECT_EQ(a.desktop.boxes().back().icon, ui::mb::Critical);
    EXPECT_TRUE(c.w->loaded());
    EXPECT_EQ(istantanea(a.root.path()), prima)
        << testing_support::nonComePrimaNeDopo(prima, istantanea(a.root.path()), prima);
}

// Each name of `percorsi` typed in each window on a fresh root: a refused run (rifiutata), with the
// box `messaggio` gives for the name.
void ogniNomeRifiutato(std::span<const std::string> percorsi,
                       const std::function<std::string(const std::string&)>& messaggio) {
    for (const Finestra& f : finestre) {
        for (const std::string& percorso : percorsi) {
            SCOPED_TRACE(std::string(f.nome) + " " + percorso);
            Ambiente a;
            prepara(a);
            const auto prima = istantanea(a.root.path());
            Corsa c(a, f);
            c.destinazione(percorso);
            rifiutata(a, c, prima, messaggio(percorso));
        }
    }
}

// Every file of the tree that is no earlier supply is refused, with the reason, by both windows.
TEST(DestinazioneFornitura, AFileThatIsNoEarlierSupplyIsNeverReplaced) {
    const std::string altri[] = {
        dati2019 + "\\FCU7.019",
        dati2019 + "\\dcu7.019",
        "D:\\vrel\\vrpaghe\\1\\DITTA1.020",
        "D:\\vrel\\vrmarittimi\\1\\DITTA1.020",
        contabilita + "\\1\\AZIENDA1.020",
        contabilita + "\\1\\PCONTI1.021",
        contabilita + "\\causa",
        contabilita + "\\CODIVA",
        contabilita + "\\1\\FATTELE1.021",
        programmi + "\\cupretel",
        programmi + "\\M770TEL",
    };
    ogniNomeRifiutato(altri, nonTelematico);
}

// The closest look-alikes: a file of whole 1,900-byte records that does not begin as a supply
// does, and one that begins with "A" but is not framed as a supply's records are.
TEST(DestinazioneFornitura, AFileOfNineteenHundredByteRecordsMustBeginAsASupply) {
    const std::string falsi[] = {
        riga("$FT 1/2021", 1900) + riga("$FT 2/2021", 1900),
        riga("A" + std::string(14, ' ') + "CUR21", 3800),
        fornituraPrecedente().substr(0, 1899) + "x",
    };
    for (const std::string& bytes : falsi) {
        Ambiente a;
        prepara(a);
        a.scrivi(tcu7, bytes);
        const auto prima = istantanea(a.root.path());
        Corsa c(a, finestre[0]);
        rifiutata(a, c, prima, nonTelematico(proposta7));
    }
}

// A supply named like a totals report would be replaced by the report the run writes after it:
// the reports of either kind, of any CU, there or not yet there.
TEST(DestinazioneFornitura, TheNamesOfTheTotalsReportsAreRefused) {
    for (const Finestra& f : finestre) {
        for (const std::string nome : {"rept7.txt", "REPA7.TXT", "rept12.txt", "repa3.txt"}) {
            for (const bool presente : {true, false}) {
                const std::string percorso = "D:\\vrel\\vr770\\2020\\dati\\" + nome;
                SCOPED_TRACE(std::string(f.nome) + " " + percorso + (presente ? " there" : " missing"));
                Ambiente a;
                prepara(a);
                if (presente && !a.esiste(percorso)) a.scrivi(percorso, "CERTIFICAZIONE UNICA\r\n");
                if (!presente)
                    static_cast<void>(a.files.remove(percorso));  // a failure shows in the checks that follow
                const auto prima = istantanea(a.root.path());
                Corsa c(a, f);
                c.destinazione(percorso);
                rifiutata(a, c, prima,
                          "Il nome " + percorso + " e' di un report di quadratura delle forniture" +
                              nonMemorizzata);
            }
        }
    }
}

// A supply named as the rollback journal of an archive or of a file of the system ("~" + its name +
// ".giornale", beside it) would be taken by the next open of that file for a save cut short and
// removed, after the run had said that it was stored: such names are refused as the files' own are,
// for every code and in any case, whether the file is there or not.
TEST(DestinazioneFornitura, TheNamesOfTheRollbackJournalsAreRefused) {
    const std::string giornali[] = {
        dati + "\\~FCU7.020.giornale",         dati + "\\~rcu7.020.GIORNALE", dati + "\\~DCU12.020.giornale",
        dati + "\\~ACU99.020.giornale",        "D:\\vrel\\~dcu.dat.giornale", "c:\\~DISCO.UTE.giornale",
        "D:\\vrel\\tabcom\\~SOGGETO.giornale",
    };
    ogniNomeRifiutato(giornali, [](const std::string& percorso) {
        return "Il nome " + percorso +
               " e' di una cartella o di un file del programma (archivi, tabelle, modelli)" + nonMemorizzata;
    });
}

// An earlier supply, of either kind and under any name, an empty file and a new name are replaced
// or written; nothing else of the root changes but the run's report.
TEST(DestinazioneFornitura, AnEarlierSupplyAnEmptyFileOrNothingIsReplaced) {
    const std::string vuoto = dati + "\\VUOTO";
    const std::string nuovo = "D:\\vrel\\vr770\\2020\\forniture\\TCU7-2021";
    for (const Finestra& f : finestre) {
        for (const std::string& percorso : {tcu7, cua721, vuoto, nuovo}) {
            SCOPED_TRACE(std::string(f.nome) + " " + percorso);
            Ambiente a;
            prepara(a);
            a.scrivi(vuoto, "");
            a.cartella("D:\\vrel\\vr770\\2020\\forniture");
            auto prima = istantanea(a.root.path());
            Corsa c(a, f);
            c.destinazione(percorso);
            const std::vector<std::string> testi = c.elabora();
            EXPECT_EQ(testi, (std::vector<std::string>{fine, avvisoReport(f)}));
            const std::string fornitura = a.leggi(percorso);
            ASSERT_GE(fornitura.size(), 3u * 1900);
            EXPECT_EQ(fornitura.size() % 1900, 0u);
            EXPECT_EQ(fornitura.substr(0, 20), "A" + std::string(14, ' ') + "CUR21");
            EXPECT_EQ(fornitura.substr(fornitura.size() - 1900, 1), "Z");
            auto dopo = istantanea(a.root.path());
            for (auto* stato : {&prima, &dopo}) {
                stato->erase(relativo(a, percorso));
                stato->erase(relativo(a, dati + "\\" + f.report));
            }
            EXPECT_EQ(dopo, prima) << testing_support::nonComePrimaNeDopo(prima, dopo, prima);
        }
    }
}

// A pipe at the name is no supply file, and is never waited for. (The state of the root is taken
// without the pipe, which a reader of the root would wait on.)
TEST(DestinazioneFornitura, APipeAtTheNameIsRefusedWithoutWaiting) {
    Ambiente a;
    prepara(a);
    static_cast<void>(a.files.remove(tcu7));  // a failure shows in the checks that follow
    const auto prima = istantanea(a.root.path());
    std::filesystem::path host;
    EXPECT_FALSE(a.files.map(tcu7, host));
    ASSERT_EQ(::mkfifo(host.c_str(), 0644), 0);
    Corsa c(a, finestre[0]);
    const std::vector<std::string> testi = c.elabora();
    EXPECT_EQ(testi, std::vector<std::string>{nonTelematico(proposta7)});
    struct stat st;
    ASSERT_EQ(::lstat(host.c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    std::filesystem::remove(host);
    EXPECT_EQ(istantanea(a.root.path()), prima);
}

// A name too long for the run's work file says so, and so does one too long for the disk.
TEST(DestinazioneFornitura, ANameTooLongSaysSo) {
    for (const Finestra& f : finestre) {
        for (const std::size_t n : {250u, 300u}) {
            SCOPED_TRACE(std::string(f.nome) + " " + std::to_string(n));
            Ambiente a;
            prepara(a);
            const std::string percorso = dati + "\\" + std::string(n, 'T');
            const auto prima = istantanea(a.root.path());
            Corsa c(a, f);
            c.destinazione(percorso);
            rifiutata(a, c, prima,
                      "Impossibile creare il file telematico " + percorso + " (nome del file troppo lungo)" +
                          nonMemorizzata);
        }
    }
}

// The supply file's name is mapped onto the host once on its way through the checks (the reserved
// names, the reports, what holds the name, the cause of a refusal), not once for each: a folder
// more on its path costs the checks what it costs one mapping of the name (its listing, its look).
// Before, each check mapped the name again, a dozen mappings.
TEST(DestinazioneFornitura, TheSupplyFilesNameIsMappedOnceThroughTheChecks) {
    Ambiente a;
    prepara(a);
    // The looks of the checks, and of one mapping, for the name in a folder `livelli` deep.
    const auto sguardi = [&a](int livelli) {
        std::string cartella = "D:\\uscite";
        for (int i = 1; i < livelli; ++i) cartella += "\\livello" + std::to_string(i);
        a.cartella(cartella);
        platform::FaultPlan controlli, mappa;  // count, fail nothing; every folder listed afresh
        a.files.injectFaults(&controlli);
        EXPECT_EQ(telematico::destinazioneRifiutata(a.m, cartella + "\\TCU7"), "");
        a.files.injectFaults(&mappa);
        std::filesystem::path host;
        EXPECT_FALSE(a.files.map(cartella + "\\TCU7", host));
        a.files.injectFaults(nullptr);
        return std::pair{controlli.looks, mappa.looks};
    };
    const auto [controlli1, mappa1] = sguardi(1);
    for (int livelli : {2, 3}) {
        SCOPED_TRACE(livelli);
        const auto [controlli, mappa] = sguardi(livelli);
        ASSERT_GT(mappa, mappa1);
        EXPECT_EQ(controlli - controlli1, mappa - mappa1);
    }
}

// A capacity of the archive table that does not read as a number (a sign, letters, a point, NUL
// characters) stops the supply that reads it, naming the CU and the field; nothing is written and
// the earlier supply stays.
TEST(DestinazioneFornitura, ACapacityThatIsNoNumberStopsTheSupply) {
    const std::string capienze[] = {"-5  ", "ab  ", "5x  ", "1.5 ", "+5  ", std::string(4, '\0')};
    for (const Finestra& f : finestre) {
        const bool dipendenti = std::string(f.nome) == "createl";
        for (const std::string& capienza : capienze) {
            SCOPED_TRACE(std::string(f.nome) + " [" + capienza + "]");
            Ambiente a;
            prepara(a);
            a.scrivi(fcu7, frontespizio7() + (dipendenti ? tabella7(capienza) : tabella7("5   ", capienza)));
            const auto prima = istantanea(a.root.path());
            Corsa c(a, f);
            rifiutata(a, c, prima,
                      std::string("Tabella archivi della CU 7 non valida: il numero di records per ") +
                          (dipendenti ? "Lavoratori Dipendenti" : "Lavoratori Autonomi") +
                          " non e' un numero");
        }
    }
}

// The capacity of the other kind's archive is not the run's concern; blanks read 0, as stored by
// the table window for an archive not used.
TEST(DestinazioneFornitura, OnlyTheCapacityTheRunReadsIsChecked) {
    Ambiente a;
    prepara(a);
    a.scrivi(fcu7, frontespizio7() + tabella7("5   ", "ab  "));
    Corsa c(a, finestre[0]);
    EXPECT_EQ(c.elabora(), (std::vector<std::string>{fine, avvisoReport(finestre[0])}));
    EXPECT_EQ(fornitura_fixture::records(a.leggi(tcu7)).size(), 13u);  // A, B, 5 x (D, G), Z
}

// Each read of a run failing in turn, as a damaged disk fails it: the run stops with the record
// layer's box or the check's, and every file is as it was; or the read was made again, and the run
// is whole. The read of the earlier supply, to check it, is one of them.
TEST(DestinazioneFornitura, EachReadOfARunFailingInTurn) {
    for (const Finestra& f : finestre) {
        const std::string uscita = "D:\\vrel\\vr770\\2020\\dati\\" + std::string(f.proposto);
        testing_support::Istantanea dopo;
        int letture = 0;
        {
            Ambiente a;
            prepara(a);
            Corsa c(a, f);
            platform::FaultPlan piano;
            a.files.injectFaults(&piano);
            EXPECT_TRUE(riuscita(c.elabora()));
            a.files.injectFaults(nullptr);
            letture = piano.reads;
            dopo = istantanea(a.root.path());
        }
        ASSERT_GE(letture, 4);
        bool controllo = false;
        for (int k = 1; k <= letture; ++k) {
            SCOPED_TRACE(std::string(f.nome) + " read " + std::to_string(k));
            Ambiente a;
            prepara(a);
            const auto prima = istantanea(a.root.path());
            Corsa c(a, f);
            platform::FaultPlan piano{.failReadAt = k};
            a.files.injectFaults(&piano);
            const std::vector<std::string> testi = c.elabora();
            a.files.injectFaults(nullptr);
            const auto ora = istantanea(a.root.path());
            if (riuscita(testi)) {
                EXPECT_EQ(ora, dopo) << testing_support::nonComePrimaNeDopo(prima, ora, dopo);
                continue;
            }
            EXPECT_EQ(ora, prima) << testing_support::nonComePrimaNeDopo(prima, ora, prima);
            ASSERT_FALSE(testi.empty());
            if (testi.back() ==
                "Impossibile controllare il file " + uscita + " (errore tipo 57)" + nonMemorizzata)
                controllo = true;
        }
        EXPECT_TRUE(controllo) << "the check's read never failed";
    }
}

// Each call of a run that changes the disk failing in turn (the work file's creation, its writes
// and flush, the rename onto the supply's name and the folder's flush, the same for the report):
// the success box comes only when the supply is on the disk under its name, and every box says what
// is on the disk. A failure before the supply's name leaves every file as it was. A failure of the
// folder's flush after the rename leaves the new supply under its name, and its box says so in
// place of the success (before, it said "fornitura non memorizzata"); the report follows. A failure
// of the report before its name is told after the success box, and the earlier report, which no
// longer describes the supply, goes and the box says so (before, it went unsaid); one at the flush
// after its name leaves the new report, and says so.
TEST(DestinazioneFornitura, EachCallOfARunThatChangesTheDiskFailingInTurn) {
    for (const Finestra& f : finestre) {
        SCOPED_TRACE(f.nome);
        const std::string uscita = "D:\\vrel\\vr770\\2020\\dati\\" + std::string(f.proposto);
        const std::string report = "D:\\vrel\\VR770\\2020\\dati\\" + std::string(f.report);
        // The box of a file in place whose name is not yet on the disk (EIO: error 57, no cause).
        const auto nonRegistrato = [](const std::string& che, const std::string& percorso) {
            return che + " e' nel file " + percorso +
                   ", ma il suo nome non e' stato registrato sul disco (errore tipo 57): dopo "
                   "un'interruzione "
                   "di corrente il file potrebbe tornare com'era prima. Ripetere la fornitura.";
        };
        testing_support::Prova prova;
        prova.prepara = [](Ambiente& a) { prepara(a); };
        std::vector<std::string> testi;
        prova.esegui = [&f, &testi](Ambiente& a, const platform::FaultPlan&) {
            Corsa c(a, f);
            testi = c.elabora();
        };
        int riuscite = 0, fermate = 0, senzaReport = 0, fornituraNonRegistrata = 0, reportNonRegistrato = 0;
        const int chiamate = testing_support::ogniChiamataFallisce(
            prova, [&](Ambiente& a, const platform::FaultPlan& piano,
                       const testing_support::Istantanea& prima, const testing_support::Istantanea& dopo) {
                SCOPED_TRACE("call " + std::to_string(piano.failAt));
                const auto ora = istantanea(a.root.path());
                ASSERT_FALSE(testi.empty());
                const std::string nome = relativo(a, uscita);
                ASSERT_EQ(ora.count(nome), 1u);
                if (ora.at(nome) != dopo.at(nome)) {
                    // Not stored: one stop, every file as it was.
                    ++fermate;
                    EXPECT_EQ(ora, prima) << testing_support::nonComePrimaNeDopo(prima, ora, prima);
                    ASSERT_EQ(testi.size(), 1u) << testi.back();
                    EXPECT_TRUE(testi[0].ends_with(nonMemorizzata)) << testi[0];
                    return;
                }
                ++riuscite;
                ASSERT_EQ(testi.size(), 2u);
                if (testi[0] == fine) {
                    EXPECT_FALSE(riuscita({testi[1]}));
                } else {
                    ++fornituraNonRegistrata;
                    EXPECT_EQ(testi[0], nonRegistrato("Il nuovo file telematico", uscita));
                }
                if (testi[1] == avvisoReport(f)) {
                    EXPECT_EQ(ora, dopo) << testing_support::nonComePrimaNeDopo(dopo, ora, dopo);
                    return;
                }
                if (testi[1] == nonRegistrato("Il nuovo report", report)) {
                    ++reportNonRegistrato;
                    EXPECT_EQ(ora, dopo) << testing_support::nonComePrimaNeDopo(dopo, ora, dopo);
                    return;
                }
                // The report not written: the earlier one went, and the box says so.
                ++senzaReport;
                EXPECT_EQ(testi[1], "Impossibile scrivere il report " + report +
                                        ": il file telematico e' stato comunque memorizzato. Il report "
                                        "precedente, che non descrive questa fornitura, e' stato eliminato");
                EXPECT_FALSE(a.esiste(report));
                auto senza = [&a, &report](testing_support::Istantanea stato) {
                    stato.erase(relativo(a, report));
                    return stato;
                };
                EXPECT_EQ(senza(ora), senza(dopo));
            });
        EXPECT_GE(chiamate, 10);
        EXPECT_GE(fermate, 4);  // the work file's creation, its write, its one flush, the rename
        EXPECT_GE(senzaReport, 4);
        EXPECT_EQ(fornituraNonRegistrata, 1);
        EXPECT_EQ(reportNonRegistrato, 1);
        EXPECT_EQ(riuscite + fermate, chiamate);
    }
}

}  // namespace
