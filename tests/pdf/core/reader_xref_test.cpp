// Cross-reference data, object streams and the page tree of files opened for reading.

#include <gtest/gtest.h>

#include <random>

#include "pdf/core/reader_document.h"
#include "pdf/core/reader_pages.h"
#include "reader_fixture.h"

namespace {

using pdf_test::AppendUpdate;
using pdf_test::PdfBuilder;
using pdf_test::PdfObject;

// Base of the tests below: bytes built in memory are written to a file, opened as a
// pdf::SourceDocument and loaded, after which objects are compared as text. The document stays in
// the fixture, so load must come before text or doc, and a later load replaces it and ends the
// life of references taken from doc().
class ReaderXref : public pdf_test::PdfTest {
protected:
    // Opens the bytes as a file and reads its cross-reference data.
    bool load(const std::string& bytes, std::string& problem) {
        pdf_test::WriteFixture(a, "c:\\in.pdf", bytes);
        // A fresh document for each load keeps sections and objects of an earlier file out of the
        // next one, which matters to tests that load in a loop.
        doc_ = std::make_unique<pdf::SourceDocument>();
        // A false result is the good outcome of open, the reverse of load, where true means
        // success.
        EXPECT_FALSE(doc_->open(hostPath("c:\\in.pdf")));
        return doc_->load(problem);
    }
    // For files that must load. ASSERT_TRUE needs a function returning void, and on failure it
    // leaves only this helper, not the calling test.
    void load(const std::string& bytes) {
        std::string problem;
        ASSERT_TRUE(load(bytes, problem)) << problem;
    }
    // Object n written back, "missing" for a number no section lists in use.
    std::string text(std::int64_t n) {
        // Folds all outcomes into one string, so a test can compare with a single expectation and
        // a failure prints the reader's own reason. Stream data is asked for here by the `true`;
        // tests that need only the value pass false.
        pdf::SourceObject o;
        std::string problem;
        if (!doc_->object(n, o, true, problem)) return "error: " + problem;
        if (o.missing) return "missing";
        return pdf::ValueText(o.value) + (o.stream ? " stream " + o.data : "");
    }
    pdf::SourceDocument& doc() { return *doc_; }

    // A document of one page whose content is object 4.
    static PdfBuilder OnePage() {
        PdfBuilder b;
        b.add("<< /Type /Catalog /Pages 2 0 R >>");
        b.add("<< /Type /Pages /Kids [3 0 R] /Count 1 >>");
        b.add("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 100] /Contents 4 0 R >>");
        b.addStream("", "0 0 1 rg 10 10 50 50 re f");
        b.add("(old)");
        return b;
    }

private:
    std::unique_ptr<pdf::SourceDocument> doc_;
};

// The version digit 4 comes from the builder's header %PDF-1.4. Object 9 is in no section, and
// that counts as missing, not as an error.
TEST_F(ReaderXref, ClassicTableGivesEveryObject) {
    load(OnePage().classic("/Root 1 0 R"));
    EXPECT_EQ(doc().facts().root, 1);
    EXPECT_EQ(doc().versionDigit(), 4);
    EXPECT_EQ(text(3), "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 100] /Contents 4 0 R >>");
    EXPECT_EQ(text(4), "<< /Length 25 >> stream 0 0 1 rg 10 10 50 50 re f");
    EXPECT_EQ(text(9), "missing");
}

// Object 5 is in both sections and the newer one wins; object 3 is only in the older one, so it is
// found by following Prev.
TEST_F(ReaderXref, IncrementalUpdateWinsOverTheSectionBefore) {
    const std::string base = OnePage().classic("/Root 1 0 R /Info 5 0 R");
    const std::string updated =
        AppendUpdate(base, {{5, 0, "(new)"}, {6, 0, "<< /Title (t) >>"}}, "/Root 1 0 R /Info 6 0 R");
    load(updated);
    EXPECT_EQ(text(5), "(new)");
    // Sixteen characters reach the slash after "/Page ", so a /Pages node would not match.
    EXPECT_EQ(text(3).substr(0, 16), "<< /Type /Page /");
    EXPECT_EQ(doc().facts().info, 6) << "the newest trailer names the information dictionary";
}

// A free entry is an answer of its own: the walk must remember it, or the in-use entry for object
// 5 in the older section would bring the object back.
TEST_F(ReaderXref, FreeEntryOfTheNewestSectionHidesTheOlderObject) {
    const std::string base = OnePage().classic("/Root 1 0 R");
    const std::size_t prev = base.rfind("startxref");
    // Cuts out the old table's offset: "startxref" and its line end are 10 characters, and the
    // digits run to the next line end. It becomes the Prev of the update, whose own table begins
    // at base.size() as it is appended directly.
    const std::string previous = base.substr(prev + 10, base.find('\n', prev + 10) - prev - 10);
    const std::string update = "xref\n5 1\n0000000000 00001 f\r\ntrailer\n<< /Size 6 /Root 1 0 R /Prev " +
                               previous + " >>\nstartxref\n" + std::to_string(base.size()) + "\n%%EOF\n";
    load(base + update);
    EXPECT_EQ(text(5), "missing");
    // Shows that the older section was really read, so that object 5 is missing because of the
    // free entry and not because the walk stopped.
    EXPECT_EQ(text(2), "<< /Type /Pages /Kids [3 0 R] /Count 1 >>");
}

TEST_F(ReaderXref, PrevThatLeadsBackEndsTheWalk) {
    // An update whose Prev names the update itself.
    const std::string base = OnePage().classic("/Root 1 0 R");
    // The new object 5 begins exactly at base.size(), the offset written into its entry below. The
    // table follows the object, so its offset is the length after this addition, and it serves
    // both as startxref and as Prev.
    std::string looped = base + "5 0 obj\n(loop)\nendobj\n";
    const std::string xref = std::to_string(looped.size());
    char entry[32];
    // Ten digits, five digits, the letter, the blanks between them and CR LF give the 20 bytes of
    // a table entry; the buffer also has room for the closing zero.
    std::snprintf(entry, sizeof entry, "%010zu 00000 n\r\n", base.size());
    looped += "xref\n5 1\n" + std::string(entry) + "trailer\n<< /Size 6 /Root 1 0 R /Prev " + xref +
              " >>\nstartxref\n" + xref + "\n%%EOF\n";
    // Loading succeeds in spite of the loop: a section already visited ends the walk, and what was
    // gathered so far stays in use.
    load(looped);
    EXPECT_EQ(text(5), "(loop)");
    EXPECT_EQ(text(1), "missing") << "the older sections are not reached through a loop";
}

// Both rounds hold the same objects and differ only in how the rows of the stream are stored, so
// the results must be equal.
TEST_F(ReaderXref, CrossReferenceStreamsWithAndWithoutPrediction) {
    for (bool predicted : {false, true}) {
        SCOPED_TRACE(predicted ? "PNG Up rows" : "plain rows");
        load(OnePage().withXrefStream("/Root 1 0 R", {}, predicted));
        EXPECT_EQ(doc().facts().root, 1);
        EXPECT_EQ(text(5), "(old)");
        EXPECT_EQ(text(4), "<< /Length 25 >> stream 0 0 1 rg 10 10 50 50 re f");
    }
}

TEST_F(ReaderXref, ObjectsInsideObjectStreams) {
    // Object 4 is left out of the packed set because a stream cannot lie inside an object stream.
    // The rest of the path to the page, catalog and page tree included, is found only by
    // unpacking.
    load(OnePage().withXrefStream("/Root 1 0 R", {1, 2, 3, 5}, true));
    EXPECT_EQ(text(1), "<< /Type /Catalog /Pages 2 0 R >>");
    EXPECT_EQ(text(3), "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 100] /Contents 4 0 R >>");
    EXPECT_EQ(text(5), "(old)");
    std::vector<std::int64_t> pages;
    std::string problem;
    ASSERT_TRUE(pdf::CollectPages(doc(), 2, pages, problem)) << problem;
    EXPECT_EQ(pages, std::vector<std::int64_t>{3});
}

TEST_F(ReaderXref, HybridFileListsSomeObjectsOnlyInItsStream) {
    // The page tree is inside the object stream, which only the XRefStm entry names.
    load(OnePage().withXrefStream("/Root 1 0 R", {2, 3}, false, true));
    // A reader that skipped XRefStm would get "missing" here, since the classic table does not
    // list objects 2 and 3.
    EXPECT_EQ(text(2), "<< /Type /Pages /Kids [3 0 R] /Count 1 >>");
    EXPECT_EQ(text(3).substr(0, 15), "<< /Type /Page ");
}

// The chain mixes both forms: a classic section whose Prev leads to a cross-reference stream.
// Object 5 also changes its kind of place, from inside an object stream to a plain offset, and the
// newer place must win.
TEST_F(ReaderXref, UpdateInClassicFormOverAStreamSection) {
    const std::string base = OnePage().withXrefStream("/Root 1 0 R", {5});
    load(AppendUpdate(base, {{5, 0, "(new)"}}, "/Root 1 0 R"));
    EXPECT_EQ(text(5), "(new)");
    EXPECT_EQ(text(4).substr(0, 16), "<< /Length 25 >>");
}

TEST_F(ReaderXref, EntriesOfNineteenBytesAndIndirectLengths) {
    PdfBuilder b = OnePage();
    // The stream is spelled out by hand through add because addStream writes a Length of its own,
    // while this one has to be a reference to object 7.
    b.add("<< /Length 7 0 R >>\nstream\nabc\nendstream", 6);
    b.add("3", 7);
    std::string file = b.classic("/Root 1 0 R");
    // A writer that ends its entries with a single LF.
    for (std::size_t at = file.find(" n\r\n"); at != std::string::npos; at = file.find(" n\r\n", at))
        file.replace(at, 4, " n\n");
    // Dropping the CR makes each entry 19 bytes instead of 20, so entries cannot be found by
    // multiplying by 20. The offsets in the file stay right as long as the table stands behind the
    // objects: only bytes after its start move.
    for (std::size_t at = file.find(" f\r\n"); at != std::string::npos; at = file.find(" f\r\n", at))
        file.replace(at, 4, " f\n");
    load(file);
    // The value keeps Length as the reference it was; only the reading of the data looks up object
    // 7 and gets 3.
    EXPECT_EQ(text(6), "<< /Length 7 0 R >> stream abc");
    EXPECT_EQ(text(2), "<< /Type /Pages /Kids [3 0 R] /Count 1 >>");
}

TEST_F(ReaderXref, ObjectStreamWhoseLengthIsInsideItselfEndsTheLoop) {
    // Object stream 9 holds objects 7 and 8, and its own Length is said to be object 7: reading
    // object 7 needs the stream, which needs object 7. The length is then mended by endstream.
    PdfBuilder b;
    b.add("<< /Type /Catalog /Pages 2 0 R >>");
    b.add("<< /Type /Pages /Kids [] /Count 0 >>");
    b.add("5", 7);
    std::string letters;
    std::mt19937 g(8);
    // Random letters keep the packed data long: 400 letters of about 4.7 bits each need some 235
    // bytes, so the compressed Length has three digits, as the patch below requires. The fixed
    // seed gives the same letters on every run.
    for (int i = 0; i < 400; ++i) letters += static_cast<char>('a' + g() % 26);
    b.add("(" + letters + ")", 8);
    std::string file = b.withXrefStream("/Root 1 0 R", {7, 8});
    const std::size_t at = file.find("/Filter /FlateDecode /Length ");
    const std::size_t end = file.find(" >>", at);
    // The patch must be as long as the text it replaces, or all offsets behind it would be wrong.
    // The original is 29 characters plus three digits, 32 together; leaving out the blanks before
    // the names makes room for "7 0 R" in the same 32.
    const std::string patch = "/Filter/FlateDecode/Length 7 0 R";
    ASSERT_EQ(end - at, patch.size()) << "the object stream's Length should have three digits";
    file.replace(at, patch.size(), patch);
    load(file);
    EXPECT_EQ(text(7), "5");
    EXPECT_EQ(text(8), "(" + letters + ")");
}

// The two-argument load is used because failure is the expected result. The test pins part of the
// message's wording, and after the failure no root may be left behind: facts().root is still 0.
TEST_F(ReaderXref, NoCrossReferenceDataWhereStartxrefPoints) {
    std::string file = OnePage().classic("/Root 1 0 R");
    const std::size_t at = file.rfind("startxref\n");
    file = file.substr(0, at) + "startxref\n3\n%%EOF\n";  // offset 3 is inside the header
    std::string problem;
    EXPECT_FALSE(load(file, problem));
    EXPECT_NE(problem.find("Parsing XRef error"), std::string::npos) << problem;
    EXPECT_EQ(doc().facts().root, 0);
}

TEST_F(ReaderXref, PageTreeWalkInDocumentOrderEndsOnLoops) {
    PdfBuilder b;
    b.add("<< /Type /Catalog /Pages 2 0 R >>");                            // 1
    // This first form of object 2 never reaches the file: the add with number 2 further down
    // replaces it, once object 8 exists to be named.
    b.add("<< /Type /Pages /Kids [3 0 R 4 0 R 5 0 R 3 0 R] /Count 9 >>");  // 2: 3 twice
    b.add("<< /Type /Page /Parent 2 0 R >>");                              // 3
    b.add("<< /Type /Pages /Parent 2 0 R /Kids [6 0 R 2 0 R 7 0 R] >>");   // 4: back to the root
    b.add("<< /Type /Pages /Parent 2 0 R /Kids [] >>");                    // 5: empty node
    b.add("<< /Parent 4 0 R /MediaBox [0 0 10 20] >>");                    // 6: no Type, no Kids: a page
    b.add("<< /Type /Page /Parent 4 0 R >>");                              // 7
    b.add("<< /Type /Pages /Parent 2 0 R >>", 8);                          // a node without Kids
    // The walk goes 3, then into 4, where it takes 6, skips the way back to 2 and takes 7; nodes 5
    // and 8 yield nothing, and the second 3 is dropped. The Count of 9 plays no part in the
    // result.
    b.add("<< /Type /Pages /Kids [3 0 R 4 0 R 5 0 R 3 0 R 8 0 R] /Count 9 >>", 2);
    load(b.classic("/Root 1 0 R"));
    std::vector<std::int64_t> pages;
    std::string problem;
    ASSERT_TRUE(pdf::CollectPages(doc(), 2, pages, problem)) << problem;
    EXPECT_EQ(pages, (std::vector<std::int64_t>{3, 6, 7}));
}

// The way up from page 3 is 2, 4 and then 2 again. MediaBox is found at the first step and
// Resources at the second, while the page's own Rotate of 180 hides the 90 of node 2.
TEST_F(ReaderXref, InheritedAttributesComeFromTheNearestNodeAndParentLoopsEnd) {
    PdfBuilder b;
    b.add("<< /Type /Catalog /Pages 2 0 R >>");                                                        // 1
    b.add("<< /Type /Pages /Kids [3 0 R] /MediaBox [0 0 595.28 841.89] /Rotate 90 /Parent 4 0 R >>");  // 2
    b.add("<< /Type /Page /Parent 2 0 R /Rotate 180 >>");                                              // 3
    b.add("<< /Type /Pages /Kids [2 0 R] /Parent 2 0 R /Resources << /Font << >> >> >>");  // 4: a loop above
    load(b.classic("/Root 1 0 R"));
    pdf::SourceObject page;
    std::string problem;
    ASSERT_TRUE(doc().object(3, page, false, problem));
    pdf::Value v;
    pdf::InheritedAttributes inherited;
    ASSERT_TRUE(inherited.value(doc(), page.value, "MediaBox", v, problem));
    EXPECT_EQ(pdf::ValueText(v), "[0 0 595.28 841.89]");
    ASSERT_TRUE(inherited.value(doc(), page.value, "Rotate", v, problem));
    EXPECT_EQ(pdf::ValueText(v), "180");
    ASSERT_TRUE(inherited.value(doc(), page.value, "Resources", v, problem));
    EXPECT_EQ(pdf::ValueText(v), "<< /Font << >> >>");
    // An attribute found nowhere is no failure: the call returns true and sets v to null,
    // replacing the Resources it held before. This lookup also runs through the whole loop of
    // parents, so it would not return if visited nodes were not noticed.
    ASSERT_TRUE(inherited.value(doc(), page.value, "CropBox", v, problem));
    EXPECT_TRUE(v.isNull());
}

// Lookups of several pages through shared nodes, in an order that has later pages find answers
// earlier ones left on the way: each comes from its own nearest node, and each node is read once.
TEST_F(ReaderXref, InheritedAttributesKeptOnTheWayAnswerEveryPageRight) {
    PdfBuilder b;
    b.add("<< /Type /Catalog /Pages 2 0 R >>");                                                         // 1
    b.add("<< /Type /Pages /Kids [3 0 R 4 0 R] /MediaBox [0 0 100 100] /Rotate 90 >>");                 // 2
    b.add("<< /Type /Pages /Parent 2 0 R /Kids [5 0 R 7 0 R] /MediaBox [0 0 300 300] >>");              // 3
    b.add("<< /Type /Pages /Parent 2 0 R /Kids [6 0 R] /Resources << /Font << >> >> >>");               // 4
    b.add("<< /Type /Page /Parent 3 0 R >>");                                                           // 5
    b.add("<< /Type /Page /Parent 4 0 R /Rotate 0 >>");                                                 // 6
    b.add("<< /Type /Page /Parent 3 0 R /MediaBox [0 0 700 700] /CropBox [0 0 10 10] /Rotate 180 >>");  // 7
    load(b.classic("/Root 1 0 R"));
    pdf::InheritedAttributes inherited;
    // Returns the value, so it has to use EXPECT_TRUE: the ASSERT macros work only in functions
    // that return void.
    const auto page = [&](int n) {
        pdf::SourceObject o;
        std::string problem;
        EXPECT_TRUE(doc().object(n, o, false, problem)) << problem;
        return o.value;
    };
    const pdf::Value p5 = page(5), p6 = page(6), p7 = page(7);
    // The pages are read before the counter is noted, so the difference at the end counts only
    // what the lookups themselves parse.
    const std::int64_t start = doc().objectsParsed();
    struct Case {
        const pdf::Value* page;
        const char* key;
        const char* value;
    };
    // The order is chosen to tempt a wrong answer. Page 7 is asked for its own Rotate and
    // MediaBox, then page 5 under the same node 3 must still get 300 by 300; a page's own value
    // must not be kept as its parent's. Page 6 has Rotate 0, which is a value and must not be
    // taken for a missing one that inherits 90.
    const Case cases[] = {
        {&p5, "MediaBox", "[0 0 300 300]"},
        {&p6, "MediaBox", "[0 0 100 100]"},
        {&p5, "Rotate", "90"},
        {&p6, "Rotate", "0"},
        {&p7, "Rotate", "180"},
        {&p5, "Resources", "null"},
        {&p6, "Resources", "<< /Font << >> >>"},
        {&p7, "MediaBox", "[0 0 700 700]"},
        {&p5, "CropBox", "null"},
        {&p6, "CropBox", "null"},
        {&p5, "MediaBox", "[0 0 300 300]"},
        {&p5, "Contents", "null"},
    };
    // The second round asks everything again once all answers are known, so kept results, the null
    // ones included, must equal the first.
    for (int round = 0; round < 2; ++round)
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.key) + " " + pdf::ValueText(*c.page));
            pdf::Value v;
            std::string problem;
            ASSERT_TRUE(inherited.value(doc(), *c.page, c.key, v, problem)) << problem;
            EXPECT_EQ(pdf::ValueText(v), c.value);
        }
    // Page 5 brings in node 3, page 6 nodes 4 and 2; after these three all lookups, in both
    // rounds, must do without another parse.
    EXPECT_EQ(doc().objectsParsed() - start, 3) << "the three nodes, once each";
}

}  // namespace
