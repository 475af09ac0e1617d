// The names a supply may not take, when the disk fails a look on the way: a name whose place could
// not be looked at may be an archive's, and is refused, naming the file and the error; the archive
// stays as it was.

#include "telematic/nomiRiservati.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../shell/cu_fixture.h"
#include "ambiente.h"
#include "guasti.h"
#include "telematic/fileTelematico.h"

namespace {

using testing_support::Ambiente;

const std::string fcu = cu_fixture::file("FCU", 7);

void prepara(Ambiente& a) {
    cu_fixture::avvia(a);
    cu_fixture::cu(a, 7, "VERDI", "", "$1100100100000");
    std::filesystem::path dati, collegamento;
    ASSERT_FALSE(a.files.map(cu_fixture::dati, dati));
    ASSERT_FALSE(a.files.map("D:\\uscite", collegamento));
    std::filesystem::create_directory_symlink(dati, collegamento);  // another name for the data folder
}

// Each look at an entry that the check makes fails in turn (EIO, as a damaged disk): the check never
// answers "free" for an archive's name, and the supply writer refuses it, saying that the name could
// not be checked, before it writes anything.
TEST(NomiRiservati, ANameWhoseLookFailsIsRefusedAndTheArchiveStaysAsItWas) {
    for (const std::string& percorso :
         {fcu, cu_fixture::dati + "\\fcu7.020", std::string("D:\\uscite\\FCU7.020")}) {
        SCOPED_TRACE(percorso);
        Ambiente conta;
        prepara(conta);
        platform::FaultPlan tutte;
        conta.files.injectFaults(&tutte);
        EXPECT_TRUE(telematico::nomeRiservato(conta.m, percorso));
        conta.files.injectFaults(nullptr);
        ASSERT_GT(tutte.looks, 0);
        for (int k = 1; k <= tutte.looks; ++k) {
            SCOPED_TRACE("look " + std::to_string(k));
            Ambiente a;
            prepara(a);
            const auto prima = testing_support::istantanea(a.root.path());
            platform::FaultPlan piano{.failLookAt = k};
            a.files.injectFaults(&piano);
            EXPECT_TRUE(telematico::nomeRiservato(a.m, percorso))
                << "a look that failed taken for a free name";
            a.files.injectFaults(nullptr);

            // The writer of the supply, on the same failing look: one refusal, nothing written.
            piano = platform::FaultPlan{.failLookAt = k};
            a.files.injectFaults(&piano);
            telematico::FileTelematico f(a.m);
            a.desktop.answer(ui::mb::OK);
            EXPECT_FALSE(f.crea(percorso));
            a.files.injectFaults(nullptr);
            EXPECT_EQ(a.desktop.pendingAnswers(), 0u);
            ASSERT_EQ(a.desktop.boxes().size(), 1u);
            EXPECT_EQ(a.desktop.boxes()[0].text, "Impossibile controllare il file " + percorso +
                                                     " (errore tipo 57): fornitura non memorizzata");
            EXPECT_EQ(testing_support::istantanea(a.root.path()), prima);
        }
    }
}

// A free name stays free when nothing fails, and a name that is no valid name leads nowhere: the
// writer's own creation says why.
TEST(NomiRiservati, AFreeNameAndAnInvalidNameAreNotReserved) {
    Ambiente a;
    prepara(a);
    EXPECT_FALSE(telematico::nomeRiservato(a.m, cu_fixture::dati + "\\CUR2021.txt"));
    EXPECT_FALSE(telematico::nomeRiservato(a.m, cu_fixture::dati + "\\CUR?2021.txt"));
}

}  // namespace
