// Protection: MD5 and RC4 on their own against outside judges (RFC 1321's test suite and Python's
// hashlib; the published RC4 examples and the ARC4 of Python's cryptography), then protected
// documents read by qpdf, pdftotext and pdftoppm with the passwords.

#include <random>
#include <regex>
#include <sstream>

#include "limite_file.h"
#include "pdf/core/md5.h"
#include "pdf/core/rc4.h"
#include "pdf_fixture.h"

namespace pdf_test {
namespace {

// Takes the bytes as unsigned char so that c >> 4 stays within 0 to 15. With a signed char a byte
// such as 0xd4 would give a negative index into digits. Here 0xd4 gives 13 and 4, so "d4", in
// lowercase as Python's hexdigest prints it.
std::string Hex(std::string_view s) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    for (unsigned char c : s) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

using ProtectionTest = PdfTest;

TEST(Md5, TheTestSuiteOfRfc1321) {
    const std::pair<std::string, const char*> cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
         "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    // The digest comes back as raw bytes, so Hex turns it into the 32 digits that the cases are
    // written in.
    for (const auto& [text, digest] : cases) EXPECT_EQ(Hex(pdf::Md5(text)), digest) << text;
}

// MD5 pads a message with one byte 0x80 and an 8-byte length. 55 bytes plus 9 make exactly one
// block of 64, while 56 bytes spill into a second one. In the same way 119 bytes fill two blocks
// and 120 need a third.
TEST_F(ProtectionTest, Md5AgreesWithPythonOnRandomDataOfEveryLengthAroundABlock) {
    // Lengths around the 55/56/64 boundaries of the padding, and larger ones.
    std::string script =
        "import hashlib,sys\nfor p in sys.argv[1:]: print(hashlib.md5(open(p,'rb').read()).hexdigest())";
    std::vector<std::string> argv = {"python3", "-c", script};
    std::vector<std::string> expected;
    int k = 0;
    // The length doubles as the seed, so a failing length gives the same data on the next run. The
    // file goes into argv and its digest into expected in the same round, which keeps Python's
    // output lines in the order of the digests.
    for (std::size_t n : {1u, 55u, 56u, 57u, 63u, 64u, 65u, 119u, 120u, 128u, 1000u, 100000u}) {
        const std::string data = RandomBytes(n, static_cast<unsigned>(n));
        const std::string name = "c:\\md5-" + std::to_string(k++);
        a.scrivi(name, data);
        argv.push_back(hostPath(name));
        expected.push_back(Hex(pdf::Md5(data)));
    }
    const ProgramResult r = RunProgram(argv);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    // Python's print ends each digest with a line feed, the last one too, so the expected text is
    // joined the same way and compared whole.
    std::string joined;
    for (const std::string& e : expected) joined += e + "\n";
    EXPECT_EQ(r.output, joined);
}

TEST(Rc4, ThePublishedExamples) {
    struct Case {
        const char *key, *plain, *cipher;
    };
    const Case cases[] = {
        {"Key", "Plaintext", "bbf316e8d940af0ad3"},
        {"Wiki", "pedia", "1021bf0420"},
        {"Secret", "Attack at dawn", "4543cb48deea40ac797757fb1333"},
    };
    // One Rc4 object serves all the cases, so a new key must replace the schedule of the one
    // before, and a repeated key must start its keystream again from the first byte.
    pdf::Rc4 rc4;
    for (const Case& c : cases) {
        std::string data = c.plain;
        rc4.apply(c.key, data);
        EXPECT_EQ(Hex(data), c.cipher) << c.key;
        // The second call gets the same key and the ciphertext in data, and the XOR with the same
        // keystream must restore the plain text. It fails if the first call leaves its own
        // position in the keystream behind.
        rc4.apply(c.key, data);  // its own inverse, from the kept schedule
        EXPECT_EQ(data, c.plain);
    }
}

// RFC 6229's keystreams (the encryption of zeros), bytes 0 to 31, for its 40-bit and 128-bit keys.
TEST(Rc4, TheKeystreamsOfRfc6229) {
    struct Case {
        std::string key;
        const char* keystream;
    };
    const Case cases[] = {
        {std::string("\x01\x02\x03\x04\x05", 5),
         "b2396305f03dc027ccc3524a0a1118a86982944f18fc82d589c403a47a0d0919"},
        {std::string("\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0a\x0b\x0c\x0d\x0e\x0f\x10", 16),
         "9ac7cc9a609d1ef7b2932899cde41b975248c4959014126a6e8a84f11d1a9e1c"},
    };
    // The object is shared here too: the second key, of 16 bytes, follows one of 5 bytes, and
    // nothing of the shorter key's schedule may remain.
    pdf::Rc4 rc4;
    for (const Case& c : cases) {
        // RC4 XORs the data with its keystream, so 32 zero bytes come out as the first 32 bytes of
        // the keystream itself.
        std::string data(32, '\0');
        rc4.apply(c.key, data);
        EXPECT_EQ(Hex(data), c.keystream) << c.key.size() * 8 << "-bit key";
    }
}

TEST_F(ProtectionTest, Rc4AgreesWithPythonsArc4ForKeysOfFiveTenAndSixteenBytes) {
    // Newer releases of the cryptography package keep ARC4 in their "decrepit" module, older ones
    // among the ordinary algorithms, so the script tries both places. With -c, sys.argv[0] is "-c"
    // itself; the files start at index 1 and are taken in pairs, first the key, then the data.
    const std::string script =
        "import sys\n"
        "try:\n from cryptography.hazmat.decrepit.ciphers.algorithms import ARC4\n"
        "except ImportError:\n from cryptography.hazmat.primitives.ciphers.algorithms import ARC4\n"
        "from cryptography.hazmat.primitives.ciphers import Cipher\n"
        "for i in range(1, len(sys.argv), 2):\n"
        " k=open(sys.argv[i],'rb').read(); d=open(sys.argv[i+1],'rb').read()\n"
        " print(Cipher(ARC4(k), mode=None).encryptor().update(d).hex())\n";
    // "-W ignore" silences Python's warnings, such as one about a deprecated cipher, because the
    // output is compared whole with the expected lines.
    std::vector<std::string> argv = {"python3", "-W", "ignore", "-c", script};
    std::string expected;
    pdf::Rc4 rc4;
    int k = 0;
    // The last length repeats the first, but k has moved on and the seed is 103 instead of 100, so
    // the key differs. A schedule kept from an earlier call must therefore be matched by the key's
    // bytes and not by its length.
    for (std::size_t keyLength : {5u, 10u, 16u, 5u}) {
        const std::string key = RandomBytes(keyLength, 100 + static_cast<unsigned>(k)),
                          data = RandomBytes(3000, 200 + static_cast<unsigned>(k));
        a.scrivi("c:\\key-" + std::to_string(k), key);
        a.scrivi("c:\\data-" + std::to_string(k), data);
        argv.push_back(hostPath("c:\\key-" + std::to_string(k)));
        argv.push_back(hostPath("c:\\data-" + std::to_string(k)));
        std::string out;
        // This form of apply leaves data as it is and puts the result in out, unlike the
        // two-argument form above, which works in place. The file handed to Python holds the same
        // plain data.
        rc4.apply(key, data, out);
        expected += Hex(out) + "\n";
        ++k;
    }
    const ProgramResult r = RunProgram(argv);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(r.output, expected);
}

// ---- Protected documents

// A document of two pages with text, an imported model page and document properties.
void Document(Marlpen& pdf, const std::string& name, int mode, const std::string& owner,
              const std::string& user, bool protect = true) {
    // The title holds parentheses and a backslash, the characters that a PDF literal string must
    // escape, so the tests that read it back check escaping together with encryption.
    pdf.SetDocProperty("Certificazione (CU) \\ 2021", "Oggetto", "Autore");
    pdf.BeginDoc(name);
    // Protection is set right after BeginDoc and before any page, because SetProtection is refused
    // once a string or a stream has been written in clear. With protect false the same calls make
    // the plain twin that the encrypted document is compared with.
    if (protect) pdf.SetProtection(mode, owner, user);
    for (int p = 0; p < 2; ++p) {
        pdf.BeginPage();
        pdf.SetFont("CourierNew", 10, 1);
        pdf.DrawText(30, 40, "ROSSI MARIO pagina " + std::to_string(p + 1));
        pdf.DrawText(30, 60, "Parentesi ( e ) e \\");
    }
    pdf.EndDoc();
}

// Returns the rest of the line after the first place where key is followed by "=" or ":", so "R =
// 3" gives "3". The key goes into the regular expression as it stands and is not tied to the start
// of a line. A missing key gives "?", which then shows in the failure message instead of an
// exception.
std::string Field(const std::string& text, const std::string& key) {
    std::smatch m;
    if (!std::regex_search(text, m, std::regex(key + " ?[=:] ?([^\\n]*)"))) return "?";
    return m[1].str();
}

// The expected /P values follow from the mode. Without 4096 the result is -64 plus the mode: 0
// gives -64, and 4 + 8 + 16 + 32 = 60 gives -4. With 4096 it is -3904 plus the rest: 4 gives
// -3900, and 3900 gives -4. The 4096 itself selects revision 3 with a 128-bit key, and with it the
// PDF 1.4 header.
TEST_F(ProtectionTest, RevisionPermissionsAndVersionByMode) {
    struct Case {
        int mode;
        const char *revision, *p, *dictionaryEnd, *header;
    };
    const Case cases[] = {
        {0, "2", "-64", "/V 1 /R 2 >>", "%PDF-1.3"},
        {4096 + 4, "3", "-3900", "/V 2 /R 3 /Length 128 >>", "%PDF-1.4"},
        {4096 + 3900, "3", "-4", "/V 2 /R 3 /Length 128 >>", "%PDF-1.4"},
        {4 + 8 + 16 + 32, "2", "-4", "/V 1 /R 2 >>", "%PDF-1.3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        Marlpen& pdf = writer();
        Document(pdf, "c:\\x.pdf", c.mode, "padrone", "utente");
        EXPECT_EQ(pdf.ErrNumber(), 0) << pdf.ErrDescription();
        const std::string path = hostPath("c:\\x.pdf"), file = bytes("c:\\x.pdf");
        EXPECT_EQ(file.substr(0, 8), c.header);
        // The values are checked twice: here as qpdf understands them, and below as the literal
        // bytes of the encryption dictionary.
        const ProgramResult r = RunProgram({"qpdf", "--show-encryption", "--password=utente", path});
        EXPECT_EQ(r.exitCode, 0) << r.output;
        EXPECT_EQ(Field(r.output, "R"), c.revision) << r.output;
        EXPECT_EQ(Field(r.output, "P"), c.p) << r.output;
        // The trailer and the encryption dictionary stay in clear in a protected file, since a
        // reader needs them before it has a key. That is why they can be read straight from the
        // bytes.
        const int encrypt = ReferenceAfter(TrailerText(file), "/Encrypt");
        ASSERT_GT(encrypt, 0);
        const std::string dictionary = ObjectText(file, encrypt);
        // The search text joins /P, a carriage return and the end of the dictionary, for example
        // "/P -64\r/V 1 /R 2 >>". It pins the order of the entries and the line break as well as
        // the values.
        EXPECT_NE(dictionary.find(std::string("/P ") + c.p + "\r" + c.dictionaryEnd), std::string::npos)
            << dictionary;
        EXPECT_NE(dictionary.find("<< /Filter /Standard \r/O ("), std::string::npos);
        // The user password opens it; a wrong one does not.
        EXPECT_EQ(RunProgram({"qpdf", "--check", "--password=utente", path}).exitCode, 0);
        // The wrong password shows that the success above comes from the password and not from a
        // document that opens for everyone.
        EXPECT_NE(RunProgram({"qpdf", "--check", "--password=altro", path}).exitCode, 0);
        // The text of the second page comes out only if its own content stream is decrypted
        // properly. Each object has a key of its own, so a good first page would prove nothing
        // about this one.
        const ProgramResult text = RunProgram({"pdftotext", "-upw", "utente", path, "-"});
        EXPECT_NE(text.output.find("ROSSI MARIO pagina 2"), std::string::npos) << text.output;
    }
}

TEST_F(ProtectionTest, DecryptedWithTheOwnerPasswordItIsTheDocumentMadeWithoutProtection) {
    // The same clock and the same random names: the fifth document has the names of the first.
    for (int mode : {4, 4096 + 4}) {
        SCOPED_TRACE(mode);
        Marlpen& plain = writer();
        Document(plain, "c:\\plain.pdf", 0, "", "", false);
        for (int k = 0; k < 6; ++k) a.random.next();
        Marlpen& pdf = writer();
        Document(pdf, "c:\\x.pdf", mode, "padrone", "utente");
        const std::string decrypted = hostPath("c:\\decrypted.pdf");
        // Here qpdf is given the owner password, while the other checks of these documents use the
        // user password. It writes a copy without encryption, which the comparisons below read
        // without any password.
        ASSERT_EQ(RunProgram({"qpdf", "--decrypt", "--password=padrone", hostPath("c:\\x.pdf"), decrypted})
                      .exitCode,
                  0);
        // The title is a string object, encrypted apart from the content streams, so it checks
        // that strings are decrypted and unescaped correctly. If a property is missing, at()
        // throws and the test fails.
        const auto info = PdfInfo(decrypted);
        EXPECT_EQ(info.at("Title"), "Certificazione (CU) \\ 2021");
        EXPECT_EQ(info.at("Subject"), "Oggetto");
        for (int p = 1; p <= 2; ++p) {
            const std::string page = std::to_string(p);
            // Without an output name pdftoppm writes the picture to its standard output, so the
            // output being compared is the picture itself.
            const ProgramResult a1 = RunProgram(
                {"pdftoppm", "-r", "40", "-gray", "-f", page, "-l", page, hostPath("c:\\plain.pdf")});
            const ProgramResult b1 =
                RunProgram({"pdftoppm", "-r", "40", "-gray", "-f", page, "-l", page, decrypted});
            EXPECT_EQ(a1.exitCode, 0);
            // EXPECT_TRUE on the comparison, instead of EXPECT_EQ, keeps two binary pictures out
            // of the failure message.
            EXPECT_TRUE(a1.output == b1.output) << "page " << p;
        }
        // The content streams themselves, decrypted, are the plain document's.
        const std::vector<std::string> pages = QpdfPageObjects(decrypted);
        // When qpdf writes the decrypted copy it numbers the objects anew, so the page objects
        // have to be looked up in each file separately and paired by page order, not by number.
        const std::vector<std::string> plainPages = QpdfPageObjects(hostPath("c:\\plain.pdf"));
        ASSERT_EQ(pages.size(), 2u);
        for (std::size_t p = 0; p < 2; ++p) {
            // An entry such as "8 0 R" becomes 8, because stoi stops at the blank. The decrypted
            // copy is qpdf's own file, so qpdf is asked for the object, while the plain document's
            // page is read directly from its bytes.
            const std::string page =
                RunProgram({"qpdf", "--show-object=" + std::to_string(std::stoi(pages[p])), decrypted})
                    .output;
            const int c = ReferenceAfter(page, "/Contents");
            const int pc =
                ReferenceAfter(ObjectText(bytes("c:\\plain.pdf"), std::stoi(plainPages[p])), "/Contents");
            // The filters are undone on both sides, so the comparison is of the drawing operators
            // and does not depend on how either file packs them.
            EXPECT_TRUE(QpdfFilteredStreamData(decrypted, c) ==
                        QpdfFilteredStreamData(hostPath("c:\\plain.pdf"), pc));
        }
        for (int k = 0; k < 4; ++k) a.random.next();  // the next round starts the cycle again
    }
}

TEST_F(ProtectionTest, PasswordsAsTheHandlerTakesThem) {
    struct Case {
        const char* name;
        std::string owner, user, opens;  // opens: a password qpdf must accept ("" none)
        const char* asOwner;             // what qpdf says the password opening it is
    };
    // Forty digits, of which the first 32 count. The password tried in the last case is those 32
    // and then "zzz": it differs from the true one from the 33rd character on, where "2" stands in
    // the original, and must still open the document.
    const std::string forty = "0123456789012345678901234567890123456789";
    const Case cases[] = {
        {"an empty user password opens without asking", "padrone", "", "", "user"},
        {"an empty owner password is the user password", "", "utente", "utente", "owner"},
        {"a blank owner password is the user password", "   ", "utente", "utente", "owner"},
        {"a password counts by its first 32 characters", "padrone", forty, forty.substr(0, 32) + "zzz",
         "user"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Marlpen& pdf = writer();
        Document(pdf, "c:\\x.pdf", 4096 + 4, c.owner, c.user);
        std::vector<std::string> argv = {"qpdf", "--show-encryption"};
        // For the case with no password to give, the option is left out altogether, as when a user
        // opens the file without being asked.
        if (!c.opens.empty()) argv.push_back("--password=" + c.opens);
        argv.push_back(hostPath("c:\\x.pdf"));
        const ProgramResult r = RunProgram(argv);
        EXPECT_EQ(r.exitCode, 0) << r.output;
        // When the owner password is empty or blank the user password takes its place, so the one
        // word "utente" is both. The expected answer is then "owner", which shows that the owner
        // entry was made from the user password.
        EXPECT_NE(r.output.find(std::string("Supplied password is ") + c.asOwner + " password"),
                  std::string::npos)
            << r.output;
    }
}

// Passwords with the euro sign and the curly quotes (bytes 0x80 to 0x9F of Windows-1252), typed
// into mupdf, open the document as they open the one qpdf protects with the same passwords; and
// qpdf finds in both the same user password.
TEST_F(ProtectionTest, PasswordsWithTheEuroAndTheQuotesOpenAsInQpdfsDocument) {
    // The writer gets single Windows-1252 bytes. The owner literal is split after \x93 because the
    // C and the a that follow are hexadecimal digits and would be read as part of the escape.
    const std::string user = "prezzo\x80", owner =
                                               "\x93"
                                               "Capo\x94\x80";
    // The same passwords as a person types them, in UTF-8, which is the form the outside programs
    // take on their command line. The writer and the readers must arrive at the same password
    // bytes from these two forms.
    const std::string typedUser = "prezzo€", typedOwner = "“Capo”€";
    Marlpen& plain = writer();
    Document(plain, "c:\\plain.pdf", 0, "", "", false);
    // Asked once and kept, so that the qpdf comparisons run even where mupdf is missing. The skip
    // is declared only at the end, after those checks are done.
    const bool mupdf = MupdfPresent();
    for (const int bits : {40, 128}) {
        SCOPED_TRACE(bits);
        const std::string reference = hostPath("c:\\reference.pdf");
        // qpdf takes the user password first, then the owner password, then the key length. The
        // option --allow-weak-crypto lets it write RC4, which it counts as weak.
        std::vector<std::string> encrypt = {"qpdf",     "--allow-weak-crypto", "--encrypt", typedUser,
                                            typedOwner, std::to_string(bits)};
        // The option exists only for 128-bit keys and keeps the reference on RC4, the cipher the
        // writer uses for that length.
        if (bits == 128) encrypt.push_back("--use-aes=n");
        // The "--" closes qpdf's encryption options; the input and the output file follow it.
        for (const std::string& arg : {std::string("--"), hostPath("c:\\plain.pdf"), reference})
            encrypt.push_back(arg);
        ASSERT_EQ(RunProgram(encrypt).exitCode, 0);
        Marlpen& pdf = writer();
        Document(pdf, "c:\\x.pdf", bits == 128 ? 4096 + 4 : 4, owner, user);
        const std::string ours = hostPath("c:\\x.pdf");

        // In these revisions the /O entry holds the user password encrypted under a key made from
        // the owner password, so qpdf can recover and print it when given the owner password.
        // Equal answers for the two files mean that both passwords were turned into the same
        // bytes.
        const auto userPassword = [&](const std::string& file) {
            const ProgramResult r =
                RunProgram({"qpdf", "--show-encryption", "--password=" + typedOwner, file});
            EXPECT_EQ(r.exitCode, 0) << r.output;
            EXPECT_NE(r.output.find("Supplied password is owner password"), std::string::npos) << r.output;
            return Field(r.output, "User password");
        };
        EXPECT_EQ(userPassword(ours), userPassword(reference));

        if (!mupdf) continue;
        for (const std::string& typed : {typedUser, typedOwner}) {
            SCOPED_TRACE(typed);
            const auto opens = [&](const std::string& file) {
                return RunProgram({"mutool", "draw", "-q", "-p", typed, "-o", file + ".ppm", file, "1"},
                                  false)
                           .exitCode == 0;
            };
            // The reference is opened first with the same typed password. If that fails too, the
            // trouble lies in how mupdf takes the typed text and not in the writer's document.
            EXPECT_TRUE(opens(reference));
            EXPECT_TRUE(opens(ours));
        }
    }
    if (!mupdf) GTEST_SKIP() << "mupdf (mupdf-tools) is not installed: the passwords were not typed into it";
}

// A no-break space, which PDFDocEncoding lacks (its byte there is the euro sign's), is a blank in
// the password: the document opens with the password typed with a blank, in qpdf and in mupdf.
TEST_F(ProtectionTest, ANoBreakSpaceInAPasswordIsABlank) {
    // The first two fields are the bytes given to the writer, the other two what a reader types.
    // The second case has a no-break space at both ends of the owner password and expects " capo "
    // with its blanks, so blanks at the ends are kept, not trimmed. Its literal is split after
    // \xA0 because c and a are hexadecimal digits.
    const struct {
        const char* user;
        const char* owner;
        const char* typedUser;
        const char* typedOwner;
    } cases[] = {
        {"prezzo\xA0netto", "capo", "prezzo netto", "capo"},
        {"",
         "\xA0"
         "capo\xA0",
         "", " capo "},
    };
    const bool mupdf = MupdfPresent();
    for (const int mode : {4, 4096 + 4}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::to_string(mode) + " " + c.typedUser + "/" + c.typedOwner);
            Marlpen& pdf = writer();
            Document(pdf, "c:\\x.pdf", mode, c.owner, c.user);
            const std::string file = hostPath("c:\\x.pdf");
            // Both passwords are tried, since the user and the owner password pass through
            // separate entries of the encryption dictionary.
            for (const std::string typed : {c.typedUser, c.typedOwner}) {
                const ProgramResult r = RunProgram({"qpdf", "--check", "--password=" + typed, file});
                EXPECT_EQ(r.exitCode, 0) << typed << ": " << r.output;
                if (mupdf) {
                    EXPECT_EQ(
                        RunProgram({"mutool", "draw", "-q", "-p", typed, "-o", file + ".ppm", file, "1"},
                                   false)
                            .exitCode,
                        0)
                        << typed;
                }
            }
            // Nor is it the euro sign that the byte A0 reads as.
            if (*c.user != 0) {
                // E2 82 AC is the euro sign in UTF-8. This wrong password belongs to the first
                // case alone; the second has an empty user password, so it is passed over.
                EXPECT_NE(RunProgram({"qpdf", "--check", "--password=prezzo\xE2\x82\xACnetto", file}, false)
                              .exitCode,
                          0);
            }
        }
    }
}

// Works out one object key by hand. The MD5 input is the 5-byte file key, the object number 5 as
// three bytes with the low one first, and the generation 0 as two bytes. The object key is the
// first 5 + 5 = 10 bytes of the digest. The literal needs its length of 5, since it would
// otherwise end at its first zero byte.
TEST_F(ProtectionTest, ObjectKeyOfObjectFiveInRevisionTwo) {
    Marlpen& pdf = writer();
    MarlpenAccess w(pdf);
    pdf.BeginDoc("c:\\x.pdf");
    pdf.SetProtection(0, "padrone", "utente");
    const std::string key = w.state().m_FileKey;
    ASSERT_EQ(key.size(), 5u);
    EXPECT_EQ(Hex(w.ObjectKey(5)), Hex(pdf::Md5(key + std::string("\x05\x00\x00\x00\x00", 5)).substr(0, 10)));
    pdf.EndDoc();
}

// A document of many pages and a large attachment: its streams are encrypted side by side, in
// blocks of the output, and must still reach the file in order, each under its own object's key.
void LongDocument(Marlpen& pdf, testing_support::Ambiente& a, const std::string& attached) {
    // The attachment must be on the test disk before AddAttach names it. Protection is set before
    // AddAttach, so the attached file's stream is encrypted as well.
    a.scrivi("c:\\dati\\grande.bin", attached);
    pdf.BeginDoc("c:\\x.pdf");
    pdf.SetProtection(4096 + 4, "padrone", "utente");
    pdf.AddAttach("c:\\dati\\grande.bin");
    for (int p = 1; p <= 300; ++p) {
        pdf.BeginPage();
        pdf.SetFont("CourierNew", 8);
        // Forty rows spaced 6.5 apart, from 16.5 to 270. The page and row numbers make every line
        // unique, so a stream that reached the wrong page would show in the text.
        for (int r = 1; r <= 40; ++r)
            pdf.DrawText(10, 10 + 6.5f * static_cast<float>(r),
                         "pagina " + std::to_string(p) + " riga " + std::to_string(r));
    }
    pdf.EndDoc();
}

TEST_F(ProtectionTest, ALongDocumentReadsBackPageByPageWithItsAttachment) {
    // Random bytes do not shrink under compression, so the attachment keeps its 700000 bytes in
    // the file and makes one stream far longer than a page's.
    const std::string attached = RandomBytes(700000, 11);
    Marlpen& pdf = writer();
    LongDocument(pdf, a, attached);
    ASSERT_EQ(pdf.ErrNumber(), 0) << pdf.ErrDescription();
    const std::string path = hostPath("c:\\x.pdf");
    ASSERT_GT(bytes("c:\\x.pdf").size(), 1500000u);  // blocks of the output many times over
    EXPECT_EQ(RunProgram({"qpdf", "--check", "--password=utente", path}).exitCode, 0);
    const ProgramResult text = RunProgram({"pdftotext", "-upw", "utente", "-layout", path, "-"});
    ASSERT_EQ(text.exitCode, 0);
    std::vector<std::string> pages;
    // pdftotext ends each page with a form feed, so splitting at it gives page p at index p - 1.
    std::stringstream in(text.output);
    for (std::string page; std::getline(in, page, '\f');) pages.push_back(page);
    ASSERT_GE(pages.size(), 300u);
    for (int p = 1; p <= 300; ++p) {
        const std::string& page = pages[static_cast<std::size_t>(p - 1)];
        for (int r : {1, 20, 40}) {
            const std::string line = "pagina " + std::to_string(p) + " riga " + std::to_string(r);
            // The line feed after the row number keeps "riga 1" from being found in "riga 10".
            EXPECT_NE(page.find(line + "\n"), std::string::npos) << line;
        }
    }
    const std::string out = hostPath("c:\\fuori.bin");
    ASSERT_EQ(RunProgram({"pdfdetach", "-upw", "utente", "-save", "1", "-o", out, path}).exitCode, 0);
    // Compared through EXPECT_TRUE so that a failure does not print 700000 bytes of binary data.
    EXPECT_TRUE(bytes("c:\\fuori.bin") == attached);
}

TEST_F(ProtectionTest, AFullDiskStopsAProtectedDocumentWhereItFilled) {
    Marlpen& pdf = writer();
    {
        // The limit of 500000 bytes is smaller than the attachment alone, so the disk is sure to
        // fill. It lasts only for this block, and the checks run after it is lifted. LongDocument
        // carries on to EndDoc regardless, so the calls after the failure must cope with a
        // document that has already stopped.
        testing_support::LimiteDimensione disco(500000);
        LongDocument(pdf, a, RandomBytes(700000, 11));
    }
    EXPECT_EQ(pdf.ErrNumber(), 61);
    EXPECT_FALSE(pdf.DocumentComplete());
    // The size counts what reached the disk before it filled, which is exactly the limit, although
    // the file itself has been removed.
    EXPECT_EQ(pdf.FileSize(), 500000);
    EXPECT_FALSE(a.esiste("c:\\x.pdf")) << "no partial file";
}

TEST_F(ProtectionTest, TooLateOrTwiceIsRefusedAndChangesNothing) {
    // The step in before runs between BeginDoc and SetProtection. Merely asking LiteralString for
    // a string counts as one in clear, even if it is never written, because the caller already
    // holds its unencrypted text.
    struct Case {
        const char* name;
        std::function<void(Marlpen&, MarlpenAccess&)> before;
        bool refused;
    };
    const Case cases[] = {
        {"after the first SetFont: a font object has no string",
         [](Marlpen& p, MarlpenAccess&) { p.SetFont("Helvetica", 10); }, false},
        {"after a stream in clear",
         [](Marlpen&, MarlpenAccess& w) {
             w.OpenObj();
             w.WriteLine("<<");
             // A named variable is needed because WriteStream takes the data by non-const
             // reference.
             std::string data = "0 g";
             w.WriteStream(data);
             w.CloseObj();
         },
         true},
        {"after a string in clear", [](Marlpen&, MarlpenAccess& w) { w.LiteralString("chiaro"); }, true},
        {"a second time", [](Marlpen& p, MarlpenAccess&) { p.SetProtection(0, "primo", "primo"); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Marlpen& pdf = writer();
        MarlpenAccess w(pdf);
        pdf.BeginDoc("c:\\x.pdf");
        c.before(pdf, w);
        // After a first SetProtection this is the key of "primo". A refused call must leave it
        // untouched, or the rest of the document would be encrypted with a key that its password
        // does not give.
        const std::string before = w.state().m_FileKey;
        pdf.SetProtection(4096 + 4, "padrone", "utente");
        EXPECT_EQ(pdf.ErrNumber(), c.refused ? 5 : 0);
        if (c.refused) {
            EXPECT_EQ(w.state().m_FileKey, before);
            // The error text may be shown or logged, so it must not contain the password that was
            // passed in.
            EXPECT_EQ(pdf.ErrDescription().find("utente"), std::string::npos);
        }
        // The document goes on after the refusal and must still end as a valid file, so a refused
        // call may not leave the writer half changed.
        pdf.BeginPage();
        pdf.SetFont("Helvetica", 10);
        pdf.DrawText(10, 10, "testo");
        pdf.EndDoc();
        // Which password opens the result depends on the case: the first one given when protection
        // was set twice, none when the refusal left the document in clear, and "utente" when the
        // call was accepted. Wrapping the literal in std::string makes the comparison one of text
        // and not of pointers.
        const std::string password = c.name == std::string("a second time") ? "primo"
                                     : c.refused                            ? ""
                                                                            : "utente";
        std::vector<std::string> argv = {"qpdf", "--check"};
        if (!password.empty()) argv.push_back("--password=" + password);
        argv.push_back(hostPath("c:\\x.pdf"));
        const ProgramResult r = RunProgram(argv);
        EXPECT_EQ(r.exitCode, 0) << r.output;
    }
}

}  // namespace
}  // namespace pdf_test
