// The reader's tokenizer and parser: values as the PDF format writes them.

#include <gtest/gtest.h>

#include "pdf/core/reader_parser.h"

namespace {

// Carries one parse result out of the helper, so a check can look at the success flag, the value,
// the reason for a refusal and the stopping place separately. The value has to stand on its own,
// since the input and the tokenizer that produced it are gone by the time a test reads it.
struct Parsed {
    bool ok = false;
    pdf::Value value;
    std::string problem;
    std::int64_t end = 0;  // where the tokenizer stands after the value
};

// Reads exactly one value from the start of the text. What follows the value is not an error here,
// so a test that cares about leftovers has to check `end`.
Parsed Parse(const std::string& text) {
    pdf::InputFile in;
    in.openMemory(text);
    pdf::Tokenizer tokens(in);
    pdf::Parser parser(tokens);
    Parsed p;
    p.ok = parser.value(p.value, p.problem);
    p.end = tokens.position();
    return p;
}

// Each case goes through the parser and then through pdf::ValueText, so an expected text is the
// writer's normal form rather than the input: one blank between items, hex strings as literal
// ones, parentheses and backslashes escaped. A change in either half can fail a case.
TEST(ReaderSyntax, ValuesAsTheFormatWritesThem) {
    struct Case {
        const char* name;
        std::string in;
        std::string out;  // the value written back
    };
    // Some results need working out. An odd hex digit is padded with 0, so <414> is the bytes 41
    // 40, "A@". Octal 501 is 321, and its low byte is 321 - 256 = 65, "A". In <41>>> the first >
    // closes the string and the other two close the dictionary. An integer too large for 64 bits
    // keeps its digits as written.
    const Case cases[] = {
        {"Length followed by a line end", "<< /Length\n42 >>", "<< /Length 42 >>"},
        {"entries across CR LF, names back to back", "<< /Length\r\n42\r\n/Filter/FlateDecode>>",
         "<< /Length 42 /Filter /FlateDecode >>"},
        {"hex string with blanks", "<48 65 6C 6C\n6F>", "(Hello)"},
        {"hex string with blanks inside pairs", "<4 8 6 9>", "(Hi)"},
        {"hex string with an odd digit", "<414>", "(A@)"},
        {"balanced parentheses", "(Modello (CU) 2021)", "(Modello \\(CU\\) 2021)"},
        {"escapes", "(a\\)b\\\\c\\101\\n)", "(a\\)b\\\\cA\\n)"},
        {"one-digit octal escape", "(\\7x)", "(\x07x)"},
        {"octal escape of three digits above 255", "(\\501)", "(A)"},
        {"backslash before a line end joins", "(line\\\nend)", "(lineend)"},
        {"a CR in a string reads as a line feed", "(cr\rlf\r\nx)", "(cr\\nlf\\nx)"},
        {"unknown escape drops the backslash", "(\\q)", "(q)"},
        {"integer above 2^24", "16777217", "16777217"},
        {"integer above 2^32", "4294967296", "4294967296"},
        {"negative and signed integers", "[-12 +5]", "[-12 5]"},
        {"reals as written", "[612.5 -.5 4.]", "[612.5 -.5 4.]"},
        {"integer past 64 bits", "99999999999999999999", "99999999999999999999"},
        {"references of any generation", "[12 0 R 13 1 R 5 6]", "[12 0 R 13 1 R 5 6]"},
        {"name with an escape", "/A#20B", "/A#20B"},
        {"name ends at a bracket", "[/Name]", "[/Name]"},
        {"nested containers", "<< /K [1 [2 [3]]] /D << /E null >> >>",
         "<< /K [1 [2 [3]]] /D << /E null >> >>"},
        {"booleans and null", "[true false null]", "[true false null]"},
        {"a comment is white space", "[1 % comment ]\n 2]", "[1 2]"},
        {"a key without its value", "<< /A 1 /B >>", "<< /A 1 /B null >>"},
        {"a hex string right before the end of a dictionary", "<< /ID <41>>>", "<< /ID (A) >>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Parsed p = Parse(c.in);
        ASSERT_TRUE(p.ok) << p.problem;
        EXPECT_EQ(pdf::ValueText(p.value), c.out);
    }
}

// 16777217 is 2^24 + 1, the first whole number a 32-bit float cannot hold, so a detour through
// float would show up as 16777216.
TEST(ReaderSyntax, NumbersKeepTheirKindAndValue) {
    EXPECT_EQ(Parse("16777217").value.integer, 16777217);
    EXPECT_EQ(Parse("16777217").value.kind, pdf::Value::Kind::Integer);
    EXPECT_EQ(Parse("612.5").value.kind, pdf::Value::Kind::Real);
    EXPECT_DOUBLE_EQ(Parse("612.5").value.number(), 612.5);
    EXPECT_DOUBLE_EQ(Parse("-.5").value.number(), -0.5);
    // A reference keeps its object number in `integer`, the field plain integers use too, so code
    // must check isReference() before it takes that field for a number.
    const Parsed r = Parse("12 1 R");
    EXPECT_TRUE(r.value.isReference());
    EXPECT_EQ(r.value.integer, 12);
    EXPECT_EQ(r.value.generation, 1);
    // Two integers without R are two values: the parser stops after the first.
    const Parsed two = Parse("12 1 obj");
    // To tell "12 1 R" from plain integers the parser must look past the 12, and then return to
    // just behind it. The 12 fills offsets 0 and 1, hence the position 2; anything later would
    // lose the 1 for the next read.
    EXPECT_EQ(two.value.kind, pdf::Value::Kind::Integer);
    EXPECT_EQ(two.end, 2);
}

// Every refusal must come with a reason, as callers hand the problem text on. The cases end inside
// a value, close it with the wrong bracket, or hold no value at all.
TEST(ReaderSyntax, MalformedInputIsRefusedNotReadPast) {
    // The two strings stand on either side of the nesting limit: 100 open arrays are read, 101 are
    // refused. Both are properly balanced, so depth alone decides.
    const std::string deep = std::string(101, '[') + std::string(101, ']');
    const std::string deepest = std::string(100, '[') + std::string(100, ']');
    struct Case {
        const char* name;
        std::string in;
    };
    const Case cases[] = {
        {"string without its end", "(unterminated"},
        {"string that an escape ends", "(abc\\"},
        {"hex string without its end", "<41"},
        {"hex string with a letter", "<4G>"},
        {"dictionary without its end", "<< /K 1"},
        {"array without its end", "[1 2"},
        {"key that is no name", "<< 1 2 >>"},
        {"closing bracket alone", "]"},
        {"wrong closing bracket", "[1 >>"},
        {"a lone >", ">"},
        {"unknown keyword", "[1 obj]"},
        {"nothing", "   % only a comment"},
        {"nesting past the limit", deep},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Parsed p = Parse(c.in);
        EXPECT_FALSE(p.ok);
        EXPECT_FALSE(p.problem.empty());
    }
    // The counterpart of the last case: without it, a parser that refused far shallower nesting
    // would pass as well.
    EXPECT_TRUE(Parse(deepest).ok);
}

// With /Rotate given as 90 and then 180, the lookup answers 180. A key that is not there gives a
// null pointer, which differs from a key whose value is the null object.
TEST(ReaderSyntax, DictionaryLookupTakesTheLastOfARepeatedKey) {
    const pdf::Value v = Parse("<< /Type /Page /Rotate 90 /Rotate 180 >>").value;
    ASSERT_NE(v.get("Rotate"), nullptr);
    EXPECT_EQ(v.get("Rotate")->integer, 180);
    EXPECT_TRUE(v.get("Type")->isName("Page"));
    EXPECT_EQ(v.get("Length"), nullptr);
}

// Reading takes two steps: ReadIndirectObject parses the header and value and notes where stream
// data starts, then StreamLength settles how many bytes belong to it. A missing endobj is
// tolerated.
TEST(ReaderObjects, FramesOfIndirectObjects) {
    struct Case {
        const char* name;
        std::string file;
        std::int64_t number;
        int generation;
        bool stream;
        std::string data;  // stream data, by its Length or by its endstream
    };
    // In the case of the wrong Length, ten bytes from the data's start would end inside the word
    // endstream, so the size is taken from where endstream stands: 3, without the line end before
    // it.
    const Case cases[] = {
        {"stream after CR LF", "12 0 obj\r\n<< /Length 5 >>\r\nstream\r\nabcde\r\nendstream\r\nendobj\r\n",
         12, 0, true, "abcde"},
        {"stream after LF, Length on its own line",
         "3 0 obj\n<< /Length\n5 >>\nstream\nab\ncd\nendstream\nendobj\n", 3, 0, true, "ab\ncd"},
        {"wrong Length mended by endstream", "3 0 obj << /Length 10 >> stream\nabc\nendstream endobj", 3, 0,
         true, "abc"},
        {"stream of one byte", "4 0 obj << /Length 1 >>\nstream\nx\nendstream\nendobj", 4, 0, true, "x"},
        {"empty stream", "4 0 obj << /Length 0 >>\nstream\n\nendstream\nendobj", 4, 0, true, ""},
        {"a value on one line", "7 0 obj 42 endobj\n", 7, 0, false, ""},
        {"another generation", "7 3 obj (x)\nendobj", 7, 3, false, ""},
        {"no endobj", "8 0 obj [1 2]", 8, 0, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pdf::InputFile in;
        in.openMemory(c.file);
        pdf::IndirectObject o;
        std::string problem;
        ASSERT_TRUE(pdf::ReadIndirectObject(in, 0, o, problem)) << problem;
        EXPECT_EQ(o.number, c.number);
        EXPECT_EQ(o.generation, c.generation);
        EXPECT_EQ(o.stream, c.stream);
        if (c.stream) {
            const pdf::Value* length = o.value.get("Length");
            std::int64_t size = -1;
            // The declared Length is only a hint passed in by the caller, with -1 when the
            // dictionary has none. The size must be settled before the read below uses it.
            ASSERT_TRUE(pdf::StreamLength(in, o.dataStart, length ? length->integer : -1, size));
            EXPECT_EQ(in.read(o.dataStart, static_cast<std::size_t>(size)), c.data);
        }
    }
}

// The refused texts lack a generation, start with a string instead of a number, leave an array
// open before endobj, or put stream data behind a value that is no dictionary.
TEST(ReaderObjects, NoObjectWhereNoHeaderIs) {
    for (const std::string file : {"xref\n0 1\n", "12 obj 5 endobj", "(a) 0 obj", "5 0 obj [1 2 endobj",
                                   "5 0 obj (x) stream\nabc\nendstream"}) {
        SCOPED_TRACE(file);
        pdf::InputFile in;
        in.openMemory(file);
        pdf::IndirectObject o;
        std::string problem;
        EXPECT_FALSE(pdf::ReadIndirectObject(in, 0, o, problem));
        EXPECT_FALSE(problem.empty());
    }
    pdf::InputFile in;
    in.openMemory("1 0 obj << /Length 3 >>\nstream\nabc");
    pdf::IndirectObject o;
    std::string problem;
    // The object itself still reads well, because its header and dictionary are whole; the search
    // for the end of the data is left to StreamLength.
    ASSERT_TRUE(pdf::ReadIndirectObject(in, 0, o, problem));
    std::int64_t size = 0;
    // Length 3 matches the three bytes present, yet that is not enough: the size is accepted only
    // when an endstream confirms it.
    EXPECT_FALSE(pdf::StreamLength(in, o.dataStart, 3, size)) << "a stream without endstream has no end";
}

}  // namespace
