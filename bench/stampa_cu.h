#pragma once
// The ordinary CU print of the benchmarks (stampa_bench, deflate_bench): a data root with CU 7 of
// N full employee records, the quadro CT marked, and stand-in models of 400 small texts each in a
// compressed content stream; the print run through its window's button by a user who presses it
// at once and a viewer that never starts.

#include <zlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"
#include "platform/services.h"
#include "prints/cu/stordn.h"
#include "recordfiles/modulo.h"
#include "records/recordDipendente.h"
#include "ui/desktop.h"
#include "ui/input.h"

namespace stampa_cu {

// The user presses the print button as soon as the window is shown; boxes are counted, not shown.
struct Utente : ui::Desktop {
    void showModal(ui::Form& form) override {
        form.load();
        if (ui::Control* stampa = form.find("Command1")) ui::input::click(form, *stampa);
    }
    void show(ui::Form&) override {}
    void show(std::unique_ptr<ui::Form>) override {}
    int msgBox(std::string_view, int, int, std::string_view) override {
        ++boxes;
        return 1;
    }
    void beep() override {}
    bool printForm(ui::Form&, ui::PrintSetup) override { return false; }  // nobody at the printer
    // Nobody chooses a file: the dialog is cancelled.
    std::optional<ui::ChosenFile> chooseFile(std::string_view) override { return std::nullopt; }
    int boxes = 0;
};

// No viewer: the finished file stays where it is.
struct SenzaVisualizzatore : platform::Programs {
    bool start(const std::string&, const std::vector<std::string>&) override { return false; }
    bool openDocument(const std::string&) override { return true; }
};

struct World {
    World() : root(MakeRoot()), files(root) {}
    ~World() {
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    static std::filesystem::path MakeRoot() {
        std::string templ = (std::filesystem::temp_directory_path() / "cu770-bench-XXXXXX").string();
        if (!mkdtemp(templ.data())) std::abort();
        return templ;
    }
    void write(const std::string& winPath, const std::string& bytes) {
        std::filesystem::path p;
        if (const platform::FileError e = files.map(winPath, p)) throw std::runtime_error(e.description);
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << bytes;
    }
    std::filesystem::path root;
    platform::FileSystem files;
    SenzaVisualizzatore programs;
    platform::HostClock clock;
    platform::HostRandom random;
    Utente utente;
};

// A one-page model whose content is 400 captions and a title in one Flate stream.
inline std::string Model(const std::string& name) {
    std::string content = "BT /F1 12 Tf 40 800 Td (MODELLO " + name + " - CERTIFICAZIONE UNICA 2021) Tj ET\n";
    for (int i = 0; i < 400; ++i)
        content += "BT /F1 6 Tf " + std::to_string(30 + (i % 4) * 140) + " " +
                   std::to_string(780 - (i / 4) * 7) + " Td (" + std::to_string(i + 1) +
                   " - dati del percipiente) Tj ET\n";
    uLongf size = compressBound(content.size());
    std::string packed(size, '\0');
    compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(content.data()),
              content.size(), 9);
    packed.resize(size);
    const std::string objects[] = {
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 596 842] /Resources << /Font << /F1 4 0 R >> >> "
        "/Contents 5 0 R >>",
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
        "<< /Length " + std::to_string(packed.size()) + " /Filter /FlateDecode >>\nstream\n" + packed +
            "\nendstream",
    };
    std::string pdf = "%PDF-1.4\n";
    std::vector<std::size_t> offsets;
    for (std::size_t i = 0; i < std::size(objects); ++i) {
        offsets.push_back(pdf.size());
        pdf += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const std::size_t xref = pdf.size();
    pdf += "xref\n0 " + std::to_string(offsets.size() + 1) + "\n0000000000 65535 f \n";
    char line[32];
    for (std::size_t o : offsets) {
        std::snprintf(line, sizeof line, "%010zu 00000 n \n", o);
        pdf += line;
    }
    return pdf + "trailer\n<< /Size " + std::to_string(offsets.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
           std::to_string(xref) + "\n%%EOF\n";
}

// An employee record with every field filled to its width; no further modules of points 520 to 526.
inline std::string FullRecord(int n) {
    std::string r(lunghezzaDipendente, ' ');
    r[0] = '$';
    for (const Campo& c : campiDipendente) {
        std::string v = std::to_string(1000 + (c.numero * 7 + n) % 9000) + ".25";
        v.resize(static_cast<std::size_t>(c.larghezza), '0');
        r.replace(static_cast<std::size_t>(c.posizione - 1), v.size(), v);
    }
    auto put = [&r](int position, const std::string& v) {
        r.replace(static_cast<std::size_t>(position - 1), v.size(), v);
    };
    put(2, "RSSMRA80A01H501U");
    put(5326, "0   ");  // campo2 110
    put(5406, "0   ");  // campo2 117
    return r;
}

inline void Prepare(World& w, int certificates) {
    w.write("c:\\disco.ute", "D:        ");
    w.write("D:\\vrel\\dcu.dat", "$7");
    std::string frontespizio(1200, ' ');
    frontespizio[0] = '$';
    frontespizio.replace(3, 16, "01234567890     ");
    frontespizio.replace(20, 10, "STUDIO SRL");
    frontespizio[200] = 'X';  // quadro CT
    frontespizio.replace(236, 8, "28022021");
    char tabella[16];
    std::snprintf(tabella, sizeof tabella, "$3%-4d0   0   ", certificates);
    w.write("D:\\vrel\\vr770\\2020\\DATI\\FCU7.020", frontespizio + tabella);
    std::string dcu;
    dcu.reserve(static_cast<std::size_t>(certificates) * lunghezzaDipendente);
    for (int i = 0; i < certificates; ++i) dcu += FullRecord(i);
    w.write("D:\\vrel\\vr770\\2020\\DATI\\DCU7.020", dcu);
    for (const char* m : {"cuo1021", "cuo2021", "cus1021", "cuo4021", "cuo5021", "cuo6021", "cuo7021",
                          "cuo8021", "cuo9021", "cuo10021", "cuo11021", "cuo12021"})
        w.write(std::string("D:\\vrel\\vr770\\2020\\") + m + ".pdf", Model(m));
    std::filesystem::path folder;
    if (const platform::FileError e = w.files.map(w.files.programFolder(), folder))
        throw std::runtime_error(e.description);
    std::filesystem::create_directories(folder);
}

// Prints the certificates that Prepare put in w's data root; gives the host's path of the print.
inline std::filesystem::path PrintOrdinary(World& w) {
    Modulo m(w.utente, {w.files, w.programs, w.clock, w.random});
    m.anno = "2020";
    {
        stordn finestra(m);
        w.utente.showModal(finestra);
    }
    std::filesystem::path out;
    if (const platform::FileError e = w.files.map("c:\\vrel\\vr770\\2020\\cuo2020-7.pdf", out))
        throw std::runtime_error(e.description);
    return out;
}

}  // namespace stampa_cu
