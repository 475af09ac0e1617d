/*
 * Turns the writer's page buffer and the output of outside PDF tools into plain values that tests
 * can compare. Lines cuts out what the open page has gained since the last call; its result
 * usually goes through Ending, which picks an operator's lines, and then Numbers, which reads
 * their operands. The other functions run a tool on a file on disk, so the document must be ended
 * first. A nonzero exit code fails the test, yet parsing goes on with whatever was printed.
 */
#include "text_fixture.h"

#include <regex>
#include <sstream>

namespace pdf_test {

std::vector<std::string> TextTest::Lines() {
    const std::string& buffer = w.state().m_PageBuffer;
    std::vector<std::string> lines;
    if (buffer.size() < read_) read_ = 0;  // a new page began
    std::size_t at = read_;
    while (at < buffer.size()) {
        EXPECT_EQ(buffer[at], '\r') << "a content line not preceded by CR at " << at;
        // Searching from at + 1 steps over the CR that opens this line, so each round advances;
        // two CRs in a row give an empty line.
        const std::size_t next = buffer.find('\r', at + 1);
        const std::size_t end = next == std::string::npos ? buffer.size() : next;
        lines.push_back(buffer.substr(at + 1, end - at - 1));
        at = end;
    }
    // Moving the mark to the end lets a call with its result ignored discard the setup's lines.
    read_ = buffer.size();
    return lines;
}

std::vector<double> Numbers(const std::string& line) {
    std::istringstream in(line);
    std::vector<double> numbers;
    for (std::string word; in >> word;) {
        char* end = nullptr;
        const double v = std::strtod(word.c_str(), &end);
        // The whole word must parse, so operators, names and words such as "12)" are left out.
        if (end != word.c_str() && *end == '\0') numbers.push_back(v);
    }
    return numbers;
}

std::vector<std::string> Ending(const std::vector<std::string>& lines, const std::string& tail) {
    std::vector<std::string> r;
    for (const std::string& l : lines)
        if (l.size() >= tail.size() && l.compare(l.size() - tail.size(), tail.size(), tail) == 0)
            r.push_back(l);
    return r;
}

// pdffonts' table: name, type (one or more words), encoding, emb, sub, uni, object, generation.
std::vector<ListedFont> PdfFonts(const std::string& hostPath) {
    const auto r = RunProgram({"pdffonts", hostPath});
    EXPECT_EQ(r.exitCode, 0) << r.output;
    std::vector<ListedFont> fonts;
    std::istringstream lines(r.output);
    std::string line;
    bool body = false;
    while (std::getline(lines, line)) {
        // The column titles stand above the dashes, so nothing counts as a font before them.
        if (line.rfind("---", 0) == 0) {
            body = true;
            continue;
        }
        if (!body || line.empty()) continue;
        std::vector<std::string> words;
        std::istringstream in(line);
        for (std::string word; in >> word;) words.push_back(word);
        if (words.size() < 8) {
            ADD_FAILURE() << "unexpected pdffonts line: " << line;
            continue;
        }
        // The type can be several words, so later columns are counted from the end: "Arial Type 1
        // WinAnsi no no no 5 0" has n = 9, type words 1 and 2, encoding word 3.
        const std::size_t n = words.size();
        ListedFont f;
        f.name = words[0];
        for (std::size_t i = 1; i < n - 6; ++i) f.type += (i > 1 ? " " : "") + words[i];
        f.encoding = words[n - 6];
        f.embedded = words[n - 5];
        f.subset = words[n - 4];
        fonts.push_back(f);
    }
    return fonts;
}

std::string PdfToText(const std::string& hostPath) {
    const auto r = RunProgram({"pdftotext", "-enc", "UTF-8", hostPath, "-"});
    EXPECT_EQ(r.exitCode, 0) << r.output;
    return r.output;
}

std::vector<std::pair<double, double>> GhostscriptSpans(const std::string& hostPath) {
    const ProgramResult r =
        RunProgram({"gs", "-q", "-dNOPAUSE", "-dBATCH", "-dSAFER", "-sDEVICE=txtwrite", "-dTextFormat=0",
                    "-dFirstPage=1", "-dLastPage=1", "-sOutputFile=-", hostPath});
    EXPECT_EQ(r.exitCode, 0) << r.output;
    std::vector<std::pair<double, double>> spans;
    // Captures the first and third bbox numbers, the left and right edges, and skips the vertical
    // one between them.
    static const std::regex span("<span bbox=\"(-?[0-9.]+) -?[0-9.]+ (-?[0-9.]+) ");
    for (auto it = std::sregex_iterator(r.output.begin(), r.output.end(), span); it != std::sregex_iterator();
         ++it)
        spans.emplace_back(std::stod((*it)[1].str()), std::stod((*it)[2].str()));
    return spans;
}

}  // namespace pdf_test
