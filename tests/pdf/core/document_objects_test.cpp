// Document-level objects: the XMP metadata packet and, in PDF/A mode, the output intent with its
// colour profile.

#include <fstream>

#include "pdf_fixture.h"

namespace pdf_test {
namespace {

// Checks the XMP packet and the PDF/A objects byte for byte against text built here, through
// qpdf's view of the streams, and with outside XML parsers. finished() sets the mode and the six
// properties, then begins and ends a document without a page of its own, which fixes the object
// numbers the tests ask for. Packet() has the property values written into its text, so tests that
// compare against it must pass those same words to finished(). A later finished() call overwrites
// the file that path() names.
class DocumentObjectsTest : public PdfTest {
protected:
    // A finished empty document: metadata is object 6; in PDF/A mode the output intent is 7, its
    // profile 8 and the catalog 9.
    std::string finished(bool pdfa, const std::string& title, const std::string& subject,
                         const std::string& author, const std::string& creator, const std::string& producer,
                         const std::string& keywords) {
        Marlpen& pdf = writer();
        pdf.SetPDFa(pdfa);
        pdf.SetDocProperty(title, subject, author, creator, producer, keywords);
        pdf.BeginDoc("c:\\x.pdf");
        pdf.EndDoc();
        EXPECT_EQ(pdf.ErrNumber(), 0) << pdf.ErrDescription();
        EXPECT_TRUE(QpdfCheck(path()));
        return bytes("c:\\x.pdf");
    }
    std::string path() const { return hostPath("c:\\x.pdf"); }
};

// Only the dates and the PDF/A part vary. The date goes in twice, as metadata date and as creation
// date, and pdfa, which may be empty, comes just before the end of rdf:RDF. Lines end with CR
// alone, and nothing follows the closing xpacket instruction.
std::string Packet(const std::string& date, const std::string& pdfa) {
    return std::string("<?xpacket begin='' id='W5M0MpCehiHzreSzNTczkc9d'?>\r") +
           "<x:xmpmeta xmlns:x='adobe:ns:meta/'>\r" +
           "<rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#' "
           "xmlns:iX='http://ns.adobe.com/iX/1.0/'>\r" +
           "  <rdf:Description rdf:about='' xmlns='http://purl.org/dc/elements/1.1/' "
           "xmlns:dc='http://purl.org/dc/elements/1.1/'>\r" +
           "     <dc:title><rdf:Alt><rdf:li xml:lang='x-default'>Titolo</rdf:li></rdf:Alt></dc:title>\r" +
           "     <dc:description><rdf:Alt><rdf:li "
           "xml:lang='x-default'>Oggetto</rdf:li></rdf:Alt></dc:description>\r" +
           "     <dc:creator><rdf:Seq><rdf:li>Autore</rdf:li></rdf:Seq></dc:creator>\r" +
           "  </rdf:Description>\r" +
           "  <rdf:Description rdf:about='' xmlns='http://ns.adobe.com/pdf/1.3/' "
           "xmlns:pdf='http://ns.adobe.com/pdf/1.3/'>\r" +
           "     <pdf:Producer>Produttore</pdf:Producer>\r" + "     <pdf:Keywords>Parole</pdf:Keywords>\r" +
           "  </rdf:Description>\r" +
           "  <rdf:Description rdf:about='' xmlns='http://ns.adobe.com/xap/1.0/' "
           "xmlns:xap='http://ns.adobe.com/xap/1.0/'>\r" +
           "    <xap:MetadataDate>" + date + "</xap:MetadataDate>\r" + "    <xap:CreateDate>" + date +
           "</xap:CreateDate>\r" + "    <xap:CreatorTool>Programma</xap:CreatorTool>\r" +
           "  </rdf:Description>\r" + pdfa + "</rdf:RDF>\r</x:xmpmeta>\r<?xpacket end='r'?>";
}

TEST_F(DocumentObjectsTest, MetadataIsAnUnfilteredXmpPacket) {
    const std::string file =
        finished(false, "Titolo", "Oggetto", "Autore", "Programma", "Produttore", "Parole");
    const std::string packet = Packet("2021-03-15T10:30:00+01:00", "");
    // /Length counts the packet alone, without the line feed before endstream. There is no
    // /Filter, so programs that scan a file without parsing PDF can still find the metadata.
    EXPECT_EQ(ObjectText(file, 6), "6 0 obj\n<< /Type /Metadata /Subtype /XML\n/Length " +
                                       std::to_string(packet.size()) + " >>\rstream\n" + packet +
                                       "\nendstream\nendobj\n");
    EXPECT_EQ(QpdfStreamData(path(), 6), packet);
    EXPECT_TRUE(QpdfCheck(path()));
}

TEST_F(DocumentObjectsTest, MetadataDatesFollowTheClockAndItsOffset) {
    // The clock has to be set before the document is made. Unlike the PDF form of the date, the
    // offset here has a colon and no apostrophes: 60 minutes give +01:00 and -240 give -04:00.
    a.clock.time = {2021, 1, 25, 14, 30, 0, 60};
    std::string file = finished(false, "Titolo", "Oggetto", "Autore", "Programma", "Produttore", "Parole");
    EXPECT_EQ(QpdfStreamData(path(), 6), Packet("2021-01-25T14:30:00+01:00", ""));
    a.clock.time = {2021, 8, 2, 7, 4, 3, 120};  // summer time in Italy
    file = finished(false, "Titolo", "Oggetto", "Autore", "Programma", "Produttore", "Parole");
    EXPECT_EQ(QpdfStreamData(path(), 6), Packet("2021-08-02T07:04:03+02:00", ""));
    a.clock.time = {2021, 8, 2, 7, 4, 3, -240};
    file = finished(false, "Titolo", "Oggetto", "Autore", "Programma", "Produttore", "Parole");
    EXPECT_EQ(QpdfStreamData(path(), 6), Packet("2021-08-02T07:04:03-04:00", ""));
}

TEST_F(DocumentObjectsTest, PropertiesEnterTheMetadataAsEscapedUtf8) {
    finished(false, "Perch\xE9 <CU> & \"770\"", "l'oggetto\x01", "Societ\xE0 Rossi & C.", "Programma \x80",
             "Produttore", "a<b");
    const std::string packet = QpdfStreamData(path(), 6);
    // Each sign must be escaped once: a second pass would turn &lt; into &amp;lt; and fail here.
    EXPECT_NE(packet.find(">Perch\xC3\xA9 &lt;CU&gt; &amp; &quot;770&quot;</rdf:li>"), std::string::npos)
        << packet;
    EXPECT_NE(packet.find(">l&apos;oggetto</rdf:li>"), std::string::npos);  // the control character left out
    EXPECT_NE(packet.find("<rdf:li>Societ\xC3\xA0 Rossi &amp; C.</rdf:li>"), std::string::npos);
    EXPECT_NE(packet.find("<xap:CreatorTool>Programma \xE2\x82\xAC</xap:CreatorTool>"), std::string::npos);
    EXPECT_NE(packet.find("<pdf:Keywords>a&lt;b</pdf:Keywords>"), std::string::npos);
    EXPECT_TRUE(QpdfCheck(path()));
}

TEST_F(DocumentObjectsTest, MetadataWithMarkupAndAccentsIsWellFormedXml) {
    // The probe runs xmllint itself, so a machine without it skips the test and does not fail it.
    if (RunProgram({"xmllint", "--version"}).exitCode != 0)
        GTEST_SKIP() << "xmllint (libxml2-utils) is not installed";
    // The keywords hold what breaks unescaped XML: "]]>" may not stand in text, "<!--" would open
    // a comment and a bare & would start a reference. PDF/A is on so that the identification block
    // is parsed too.
    finished(true, "Perch\xE9 <CU> & \"770\"", "l'oggetto", "Societ\xE0 Rossi & C.", "Programma",
             "Produttore", "]]> <!-- a&b");
    const std::string packet = QpdfStreamData(path(), 6);
    const std::string xml = (a.root.path() / "packet.xml").string();
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before xmllint opens it.
    std::ofstream(xml, std::ios::binary) << packet;
    const ProgramResult r = RunProgram({"xmllint", "--noout", xml});
    EXPECT_EQ(r.exitCode, 0) << r.output;
    // xmllint can print a warning and still return 0, so its output must be empty as well.
    EXPECT_EQ(r.output, "");
}

// An XMP reader finds the properties: a packet of one x:xmpmeta element whose rdf:RDF holds
// descriptions about the document (rdf:about), read with Python's XML parser the way XMP parsers
// walk them.
TEST_F(DocumentObjectsTest, AnXmpReaderFindsEveryProperty) {
    // The script cuts off the xpacket instructions, after the first "?>" and before the last
    // "<?xpacket", and parses what is left. A property's value is the text of its first rdf:li if
    // it has one, otherwise its own text. Names lose their namespace, and sorting puts capitals
    // first, so CreateDate comes before creator.
    const char* const reader = R"(
import sys, xml.etree.ElementTree as ET
X = "{adobe:ns:meta/}"; RDF = "{http://www.w3.org/1999/02/22-rdf-syntax-ns#}"
data = open(sys.argv[1], "rb").read()
start, end = data.index(b"?>") + 2, data.rindex(b"<?xpacket")
root = ET.fromstring(data[start:end])
assert root.tag == X + "xmpmeta", root.tag
rdf = root.find(RDF + "RDF")
props = {}
for d in rdf.findall(RDF + "Description"):
    assert d.get(RDF + "about") == "", d.attrib
    for p in d:
        li = p.find(".//" + RDF + "li")
        props[p.tag.split("}")[1]] = (li.text if li is not None else p.text) or ""
for k in sorted(props): print(k + "=" + props[k])
)";
    // The parser undoes the escapes, so the second title is expected with plain < and >. PDF/A
    // mode adds the names conformance and part.
    const struct {
        bool pdfa;
        const char* title;
        std::string expected;
    } cases[] = {
        {false, "Titolo",
         "CreateDate=2021-03-15T10:30:00+01:00\nCreatorTool=Programma\nKeywords=Parole\n"
         "MetadataDate=2021-03-15T10:30:00+01:00\nProducer=Produttore\ncreator=Autore\ndescription=Oggetto\n"
         "title=Titolo\n"},
        {true, "Perch\xE9 <CU>",
         "CreateDate=2021-03-15T10:30:00+01:00\nCreatorTool=Programma\nKeywords=Parole\n"
         "MetadataDate=2021-03-15T10:30:00+01:00\nProducer=Produttore\nconformance=B\ncreator=Autore\n"
         "description=Oggetto\npart=1\ntitle=Perch\xC3\xA9 <CU>\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        finished(c.pdfa, c.title, "Oggetto", "Autore", "Programma", "Produttore", "Parole");
        const std::string packet = (a.root.path() / "xmp.xml").string();
        std::ofstream(packet, std::ios::binary) << QpdfStreamData(path(), 6);
        const ProgramResult r = RunProgram({"/usr/bin/python3", "-c", reader, packet});
        EXPECT_EQ(r.exitCode, 0) << r.output;
        EXPECT_EQ(r.output, c.expected);
    }
}

TEST_F(DocumentObjectsTest, PdfaModeAddsTheOutputIntentAndTheIdentification) {
    const std::string file =
        finished(true, "Titolo", "Oggetto", "Autore", "Programma", "Produttore", "Parole");
    EXPECT_TRUE(file.starts_with("%PDF-1.4\n"));
    EXPECT_EQ(QpdfStreamData(path(), 6),
              Packet("2021-03-15T10:30:00+01:00",
                     "  <rdf:Description rdf:about='' xmlns:pdfaid='http://www.aiim.org/pdfa/ns/id/'>\r"
                     "    <pdfaid:part>1</pdfaid:part>\r"
                     "    <pdfaid:conformance>B</pdfaid:conformance>\r"
                     "  </rdf:Description>\r"));
    // PDF/A puts two objects between the metadata and the catalog, the intent at 7 and its profile
    // at 8, so the catalog moves from 7 to 9.
    EXPECT_EQ(ObjectText(file, 7),
              "7 0 obj\n<<\r/Type /OutputIntent /S /GTS_PDFA1 /OutputConditionIdentifier (Custom) /Info "
              "(AdobeRGB1998) "
              "/DestOutputProfile 8 0 R\r>>\nendobj\n");
    EXPECT_TRUE(ObjectText(file, 8).starts_with("8 0 obj\n<</N 3 \n/Length 580 >>\rstream\n"));
    EXPECT_NE(ObjectText(file, 9).find("\r/Pages 1 0 R\n/OutputIntents [7 0 R]\n/Metadata 6 0 R\n"),
              std::string::npos);
    EXPECT_EQ(ReferenceAfter(TrailerText(file), "/Root"), 9);
    EXPECT_TRUE(QpdfCheck(path()));
    EXPECT_EQ(PdfInfo(path()).at("PDF version"), "1.4");
}

TEST_F(DocumentObjectsTest, ProfileIsAnRgbDisplayProfileOfVersionTwo) {
    finished(true, "Titolo", "Oggetto", "Autore", "Programma", "Produttore", "Parole");
    const std::string profile = QpdfStreamData(path(), 8);
    // Fatal, because the checks below read fixed positions that a shorter profile might not have.
    ASSERT_EQ(profile.size(), 580u);
    // The length is stored high byte first: 2 x 256 + 68 = 580. The count of 4 keeps the literal's
    // leading zero bytes, which would otherwise end it at once.
    EXPECT_EQ(profile.substr(0, 4), std::string("\0\0\x02\x44", 4));  // its own length, 580
    EXPECT_EQ(profile[8], '\x02');                                    // ICC version 2
    // The ICC header has its fields at fixed places: device class at 12, colour space at 16,
    // connection space at 20 and the signature at 36. Each takes four characters, so "RGB" and
    // "XYZ" are padded with a space.
    EXPECT_EQ(profile.substr(12, 4), "mntr");
    EXPECT_EQ(profile.substr(16, 8), "RGB XYZ ");
    EXPECT_EQ(profile.substr(36, 4), "acsp");
    EXPECT_NE(profile.find("Compatible with Adobe RGB (1998)"), std::string::npos);
    // Byte for byte the profile of icc-profiles-free, where that package is installed.
    std::ifstream shipped("/usr/share/color/icc/compatibleWithAdobeRGB1998.icc", std::ios::binary);
    if (shipped) {
        // The extra parentheses around the first argument keep this from being read as a function
        // declaration.
        const std::string original((std::istreambuf_iterator<char>(shipped)),
                                   std::istreambuf_iterator<char>());
        EXPECT_EQ(profile, original);
    }
}

}  // namespace
}  // namespace pdf_test
