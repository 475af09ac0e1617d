/*
 * Runs command-line PDF tools on a finished file and turns their output into values a test can
 * compare: words and characters with positions in points, drawn strings, and counts. Nearly all
 * the runs go through one helper that records a non-zero exit as a test failure and still hands
 * back the output, so the parsing goes on with whatever came. The parsers scan for tags or markers
 * instead of building a tree, and count pages by the page tags they pass. The position and overlap
 * checks work on the lists so obtained and run no program themselves. No state is kept between
 * calls.
 */
#include "giudici.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "../pdf/core/run_program.h"

namespace giudici {

namespace {

// Points in a centimetre: 72 / 2.54.
constexpr double puntiCm = 28.346457;

std::string esegui(const std::vector<std::string>& argv) {
    const pdf_test::ProgramResult r = pdf_test::RunProgram(argv);
    EXPECT_EQ(r.exitCode, 0) << argv[0] << ": " << r.output;
    return r.output;
}

std::string attributo(const std::string& tag, const std::string& nome) {
    const std::size_t p = tag.find(nome + "=\"");
    if (p == std::string::npos) return {};
    // The 2 skips the equals sign and the opening quote, so the value starts right after them.
    const std::size_t da = p + nome.size() + 2;
    return tag.substr(da, tag.find('"', da) - da);
}

// The entities pdftotext writes in its HTML.
std::string testoHtml(std::string t) {
    // The ampersand comes last: "&amp;lt;" must end as the text "&lt;", and decoding "&amp;" first
    // would turn it into "<".
    const std::pair<const char*, const char*> entita[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
    for (const auto& [e, c] : entita)
        for (std::size_t p; (p = t.find(e)) != std::string::npos;) t.replace(p, std::string(e).size(), c);
    return t;
}

}  // namespace

std::string testoPagina(const std::string& hostPath, int n) {
    return esegui({"pdftotext", "-f", std::to_string(n), "-l", std::to_string(n), hostPath, "-"});
}

std::vector<Parola> parole(const std::string& hostPath) {
    const std::string html = esegui({"pdftotext", "-bbox", hostPath, "-"});
    std::vector<Parola> r;
    int pagina = 0;
    for (std::size_t p = 0; (p = html.find('<', p)) != std::string::npos;) {
        const std::size_t fine = html.find('>', p);
        const std::string tag = html.substr(p, fine - p + 1);
        if (tag.rfind("<page ", 0) == 0) ++pagina;
        // The search at position 0 is a prefix test, and the blank in it keeps longer tag names
        // from matching.
        if (tag.rfind("<word ", 0) == 0) {
            Parola w;
            w.pagina = pagina;
            w.xMin = std::atof(attributo(tag, "xMin").c_str());
            w.yMin = std::atof(attributo(tag, "yMin").c_str());
            w.xMax = std::atof(attributo(tag, "xMax").c_str());
            w.yMax = std::atof(attributo(tag, "yMax").c_str());
            const std::size_t chiusa = html.find("</word>", fine);
            w.testo = testoHtml(html.substr(fine + 1, chiusa - fine - 1));
            r.push_back(w);
        }
        // Resuming at the closing bracket moves past this tag; if there was none, p becomes npos
        // and the loop ends.
        p = fine;
    }
    return r;
}

std::vector<Carattere> caratteri(const std::string& hostPath) {
    const std::string xml = esegui({"mutool", "draw", "-q", "-F", "stext", "-o", "-", hostPath});
    std::vector<Carattere> r;
    int pagina = 0;
    // Font and size stand on an enclosing tag, not on the character, so the last ones read are
    // carried to each character until the next font tag.
    std::string font;
    double corpo = 0;
    for (std::size_t p = 0; (p = xml.find('<', p)) != std::string::npos;) {
        const std::size_t fine = xml.find('>', p);
        const std::string tag = xml.substr(p, fine - p + 1);
        if (tag.rfind("<page ", 0) == 0) ++pagina;
        if (tag.rfind("<font ", 0) == 0) {
            font = attributo(tag, "name");
            corpo = std::atof(attributo(tag, "size").c_str());
        }
        if (tag.rfind("<char ", 0) == 0) {
            // The quad is four corners as x y pairs; taking the smallest and largest x gives the
            // extent across whatever the order of the corners.
            std::istringstream quad(attributo(tag, "quad"));
            double x[4], y[4];
            for (int i = 0; i < 4; ++i) quad >> x[i] >> y[i];
            Carattere c;
            c.pagina = pagina;
            c.xMin = std::min({x[0], x[1], x[2], x[3]});
            c.xMax = std::max({x[0], x[1], x[2], x[3]});
            c.base = std::atof(attributo(tag, "y").c_str());
            c.font = font;
            c.corpo = corpo;
            c.c = testoHtml(attributo(tag, "c"));
            r.push_back(c);
        }
        p = fine;
    }
    return r;
}

std::vector<std::string> sovrapposizioni(const std::vector<Carattere>& cc, const std::string& font,
                                         double tolleranza) {
    // Pointers into cc, used only within this call, so sorting copies no characters.
    std::vector<const Carattere*> v;
    for (const Carattere& c : cc)
        if (c.c != " " && c.font.find(font) != std::string::npos) v.push_back(&c);
    // By page, then by left edge: the inner loop below relies on this order to stop at a change of
    // page or at the first character that starts clear of a.
    std::sort(v.begin(), v.end(), [](const Carattere* a, const Carattere* b) {
        return a->pagina != b->pagina ? a->pagina < b->pagina : a->xMin < b->xMin;
    });
    auto dove = [](const Carattere& c) {
        char t[96];
        std::snprintf(t, sizeof t, "'%s' (%.2f cm, %.2f cm, %g pt)", c.c.c_str(), c.xMin / puntiCm,
                      c.base / puntiCm, c.corpo);
        return std::string(t);
    };
    std::vector<std::string> r;
    for (std::size_t i = 0; i < v.size(); ++i)
        for (std::size_t j = i + 1; j < v.size() && v[j]->pagina == v[i]->pagina; ++j) {
            const Carattere& a = *v[i];
            const Carattere& b = *v[j];
            if (b.xMin >= a.xMax - tolleranza) break;  // sorted across: none further overlaps a
            constexpr double sopra = 0.629, sotto = 0.157;
            // y grows downwards, so the shared height is the upper of the two bottoms minus the
            // lower of the two tops. At 10 pt, baselines 100 and 105 give 101.57 - 98.71 = 2.86,
            // an overlap; baselines 100 and 110 give 101.57 - 103.71, negative, so none.
            const double giu = std::min(a.base + sotto * a.corpo, b.base + sotto * b.corpo) -
                               std::max(a.base - sopra * a.corpo, b.base - sopra * b.corpo);
            if (giu > tolleranza)
                r.push_back("page " + std::to_string(a.pagina) + ": " + dove(a) + " over " + dove(b));
        }
    return r;
}

// The text must equal one whole word, so a phrase with blanks is looked up by one of its words.
// For y 4.2 at 10 pt the baseline is 119.06 points, and the box must end near 120.63.
bool inPosizione(const std::vector<Parola>& p, int pagina, const std::string& testo, double x, double y,
                 double corpo) {
    for (const Parola& w : p)
        if (w.pagina == pagina && w.testo == testo && std::fabs(w.xMin - x * puntiCm) < 0.05 &&
            std::fabs(w.yMax - 0.157 * corpo - y * puntiCm) < 0.05)
            return true;
    return false;
}

// Uses the same baseline conversion as inPosizione, so the figures compare directly with the
// expected ones; the result is empty when the word is not on the page.
std::string doveSta(const std::vector<Parola>& p, int pagina, const std::string& testo, double corpo) {
    std::ostringstream o;
    for (const Parola& w : p)
        if (w.pagina == pagina && w.testo == testo)
            o << " " << w.xMin / puntiCm << "/" << (w.yMax - 0.157 * corpo) / puntiCm;
    return o.str();
}

std::string qdf(const std::string& hostPath) {
    // The plain copy is written beside the input, read whole and then removed, also after a failed
    // exit, since the expectation does not stop the function.
    const std::string out = hostPath + ".qdf";
    const pdf_test::ProgramResult r =
        pdf_test::RunProgram({"qpdf", "--qdf", "--object-streams=disable", hostPath, out});
    EXPECT_EQ(r.exitCode, 0) << r.output;
    std::ifstream f(out, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    unlink(out.c_str());
    return s.str();
}

std::vector<std::string> testiPagina(const std::string& hostPath, int n) {
    const std::string q = qdf(hostPath);
    std::vector<std::string> r;
    // The newline ends the number, so that page 1 does not match the marker of page 10.
    const std::size_t inizio = q.find("%% Contents for page " + std::to_string(n) + "\n");
    if (inizio == std::string::npos) return r;
    const std::size_t da = q.find("stream\n", inizio) + 7;
    const std::size_t a = q.find("endstream", da);
    const std::string c = q.substr(da, a - da);
    // The literal strings, with their escapes undone.
    for (std::size_t p = 0; p < c.size(); ++p) {
        if (c[p] != '(') continue;
        std::string s;
        // Depth of unescaped parentheses, which a PDF string may hold when balanced: "(a(b)c)"
        // goes 1, 2, 1, 0 and yields "a(b)c".
        int livello = 1;
        for (++p; p < c.size(); ++p) {
            char ch = c[p];
            if (ch == '\\' && p + 1 < c.size()) {
                const char e = c[++p];
                s += e == 'r' ? '\r' : e == 'n' ? '\n' : e;
                // An escaped parenthesis is text, so it must skip the depth counting below.
                continue;
            }
            if (ch == '(') ++livello;
            if (ch == ')' && --livello == 0) break;
            s += ch;
        }
        r.push_back(s);
    }
    return r;
}

int formXObject(const std::string& hostPath) {
    const std::string j = esegui({"qpdf", "--json=2", "--json-key=qpdf", hostPath});
    int n = 0;
    // Stepping p by one keeps the search from finding the same match again.
    for (std::size_t p = 0; (p = j.find("\"/Subtype\": \"/Form\"", p)) != std::string::npos; ++p) ++n;
    return n;
}

::testing::AssertionResult QpdfCheck(const std::string& hostPath) {
    const pdf_test::ProgramResult r = pdf_test::RunProgram({"qpdf", "--check", hostPath});
    // Both conditions are needed: the exit code alone does not show that the message was printed.
    // The run bypasses esegui so that a bad exit is reported once, in the returned result, with
    // the output.
    if (r.exitCode == 0 && r.output.find("No syntax or stream encoding errors found") != std::string::npos)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "qpdf --check exit " << r.exitCode << ":\n" << r.output;
}

int pagine(const std::string& hostPath) {
    const std::string info = esegui({"pdfinfo", hostPath});
    const std::size_t p = info.find("Pages:");
    // -1 marks a missing line, which no real page count can equal; atoi skips the blanks after the
    // 6 characters of the label.
    return p == std::string::npos ? -1 : std::atoi(info.c_str() + p + 6);
}

}  // namespace giudici
