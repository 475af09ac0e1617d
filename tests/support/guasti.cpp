/*
 * Takes snapshots of a data root and uses them to judge an operation whose steps fail one at a
 * time. A clean run supplies the states before and after and the number of steps; each failing
 * trial then starts from a fresh world, so the operation must make its calls in the same order
 * every time. A separate path forks and lets the child be killed, leaving its disk changes for the
 * parent to inspect.
 */
#include "guasti.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <iterator>
#include <system_error>

namespace testing_support {

namespace fs = std::filesystem;

Istantanea istantanea(const fs::path& root) {
    Istantanea stato;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(root, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        const std::string nome = fs::relative(it->path(), root).generic_string();
        // Links come first because the folder and file tests follow a link and would judge its
        // target.
        if (it->is_symlink(ec)) {
            stato[nome] = "<collegamento " + fs::read_symlink(it->path(), ec).string() + ">";
        } else if (it->is_directory(ec)) {
            stato[nome] = "<cartella>";
        } else if (!it->is_regular_file(ec)) {
            stato[nome] = "<altro>";  // a pipe or a device: never opened, which could wait for ever
        } else {
            std::ifstream in(it->path(), std::ios::binary);
            stato[nome] = std::string(std::istreambuf_iterator<char>(in), {});
        }
    }
    return stato;
}

std::string nonComePrimaNeDopo(const Istantanea& prima, const Istantanea& ora, const Istantanea& dopo) {
    const auto stato = [](const Istantanea& s, const std::string& nome) -> std::optional<std::string> {
        const auto it = s.find(nome);
        if (it == s.end()) return std::nullopt;
        return it->second;
    };
    // The names of all three states are joined, so an entry that has vanished from `ora` is judged
    // too.
    std::map<std::string, int> nomi;
    for (const Istantanea* s : {&prima, &ora, &dopo})
        for (const auto& [nome, bytes] : *s) nomi[nome] = 0;
    std::string diversi;
    for (const auto& [nome, zero] : nomi) {
        const auto x = stato(ora, nome);
        // Two missing entries compare equal: a file that only `dopo` has may still be absent. With
        // 3 bytes before, 5 after and none now, an existing file A gives "A (0 byte)". Each entry
        // is judged alone, so a mix of old and new files passes.
        if (x != stato(prima, nome) && x != stato(dopo, nome))
            diversi += nome + (x ? " (" + std::to_string(x->size()) + " byte)" : " (mancante)") + "\n";
    }
    return diversi;
}

namespace {

// The run without failure (the states before and after, and the plan's counts), then one run for
// each step that `conta` counted, with the plan that `guasto` makes for it.
int ogniPassoFallisce(const Prova& prova, const std::function<int(const platform::FaultPlan&)>& conta,
                      const std::function<platform::FaultPlan(int)>& guasto,
                      const std::function<void(Ambiente&, const platform::FaultPlan&, const Istantanea& prima,
                                               const Istantanea& dopo)>& verifica) {
    Istantanea prima, dopo;
    int passi = 0;
    {
        Ambiente a;
        prova.prepara(a);
        prima = istantanea(a.root.path());
        platform::FaultPlan piano;
        // Attached only after the fixture is laid out, so that its calls are not counted, and
        // detached before the snapshot.
        a.files.injectFaults(&piano);
        prova.esegui(a, piano);
        a.files.injectFaults(nullptr);
        passi = conta(piano);
        dopo = istantanea(a.root.path());
    }
    // Steps count from 1: with 3 steps, k is 1, 2, 3. With none, `verifica` does not run and the
    // caller gets 0.
    for (int k = 1; k <= passi; ++k) {
        Ambiente a;
        prova.prepara(a);
        platform::FaultPlan piano = guasto(k);
        a.files.injectFaults(&piano);
        prova.esegui(a, piano);
        a.files.injectFaults(nullptr);
        verifica(a, piano, prima, dopo);
    }
    return passi;
}

}  // namespace

int ogniChiamataFallisce(
    const Prova& prova,
    const std::function<void(Ambiente&, const platform::FaultPlan&, const Istantanea& prima,
                             const Istantanea& dopo)>& verifica) {
    return ogniPassoFallisce(
        prova, [](const platform::FaultPlan& p) { return p.calls; },
        [](int k) { return platform::FaultPlan{.failAt = k}; }, verifica);
}

int ogniSguardoFallisce(
    const Prova& prova,
    const std::function<void(Ambiente&, const platform::FaultPlan&, const Istantanea& prima,
                             const Istantanea& dopo)>& verifica) {
    return ogniPassoFallisce(
        prova, [](const platform::FaultPlan& p) { return p.looks; },
        [](int k) { return platform::FaultPlan{.failLookAt = k}; }, verifica);
}

Istantanea senzaFileDiLavoro(Istantanea stato) {
    // Judged by the last part of the path, so "X/~A.tmp" goes and "X/A.tmp" stays.
    std::erase_if(stato, [](const auto& voce) {
        const std::string nome = fs::path(voce.first).filename().string();
        return nome.starts_with("~") && nome.ends_with(".tmp");
    });
    return stato;
}

bool uccisoAllaChiamata(Ambiente& a, const std::function<void(Ambiente&)>& esegui, int k,
                        std::size_t scritti) {
    const pid_t figlio = ::fork();
    if (figlio == 0) {
        // The child works on the same folder on disk as the parent. If it outlives the operation
        // it leaves through _exit, which runs no destructors: that of `a` would remove the folder
        // the parent still has to look at.
        platform::FaultPlan piano{.failAt = k, .kill = true, .shortWrite = scritti};
        a.files.injectFaults(&piano);
        esegui(a);
        ::_exit(0);
    }
    int stato = 0;
    // A signal can interrupt the wait, which is then taken up again.
    while (::waitpid(figlio, &stato, 0) < 0 && errno == EINTR) {
    }
    // A normal exit, or death by another signal, gives false.
    return WIFSIGNALED(stato) && WTERMSIG(stato) == SIGKILL;
}

}  // namespace testing_support
