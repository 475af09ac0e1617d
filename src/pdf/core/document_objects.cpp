// Document-level objects written at close: the XMP metadata stream, always, and in PDF/A mode the
// output intent with its colour profile.

#include <algorithm>

#include "pdf/core/Marlpen.h"
#include "pdf/core/icc_adobe_rgb.h"
#include "platform/cp1252.h"

namespace {

constexpr char CR = '\r';

// A document property as XML character data: the Windows-1252 text in UTF-8, with the markup
// characters escaped. The control characters XML 1.0 does not allow are left out.
std::string XmlText(std::string_view text) {
    std::string clean;
    clean.reserve(text.size());
    for (char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 && b != '\t' && b != '\n' && b != '\r') continue;
        switch (c) {
            case '&':
                clean += "&amp;";
                break;
            case '<':
                clean += "&lt;";
                break;
            case '>':
                clean += "&gt;";
                break;
            case '"':
                clean += "&quot;";
                break;
            case '\'':
                clean += "&apos;";
                break;
            default:
                clean += c;
        }
    }
    return platform::cp1252::toUtf8(clean);
}

// The XMP form of a creation date "D:yyyymmddhhmmss+hh'mm'": "yyyy-mm-ddThh:mm:ss+hh:mm".
std::string XmpDate(std::string_view pdfDate) {
    std::string d(pdfDate.substr(std::min<std::size_t>(2, pdfDate.size())));
    d.resize(21, '0');
    return d.substr(0, 4) + "-" + d.substr(4, 2) + "-" + d.substr(6, 2) + "T" + d.substr(8, 2) + ":" +
           d.substr(10, 2) + ":" + d.substr(12, 2) + d.substr(14, 3) + ":" + d.substr(18, 2);
}

}  // namespace

std::string Marlpen::BuildXmpMetadata() const {
    const std::string date = XmpDate(m_CreationDate);
    const char* const dc = "http://purl.org/dc/elements/1.1/";
    const char* const pdf = "http://ns.adobe.com/pdf/1.3/";
    const char* const xap = "http://ns.adobe.com/xap/1.0/";
    std::string pieces[] = {
        "<?xpacket begin='' id='W5M0MpCehiHzreSzNTczkc9d'?>",
        // The XMP wrapper and rdf:about, without which XMP parsers read no property of the packet.
        "<x:xmpmeta xmlns:x='adobe:ns:meta/'>",
        "<rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#' "
        "xmlns:iX='http://ns.adobe.com/iX/1.0/'>",
        std::string("  <rdf:Description rdf:about='' xmlns='") + dc + "' xmlns:dc='" + dc + "'>",
        "     <dc:title><rdf:Alt><rdf:li xml:lang='x-default'>" + XmlText(m_Title) +
            "</rdf:li></rdf:Alt></dc:title>",
        "     <dc:description><rdf:Alt><rdf:li xml:lang='x-default'>" + XmlText(m_Subject) +
            "</rdf:li></rdf:Alt></dc:description>",
        "     <dc:creator><rdf:Seq><rdf:li>" + XmlText(m_Author) + "</rdf:li></rdf:Seq></dc:creator>",
        "  </rdf:Description>",
        std::string("  <rdf:Description rdf:about='' xmlns='") + pdf + "' xmlns:pdf='" + pdf + "'>",
        "     <pdf:Producer>" + XmlText(m_Producer) + "</pdf:Producer>",
        "     <pdf:Keywords>" + XmlText(m_Keywords) + "</pdf:Keywords>",
        "  </rdf:Description>",
        std::string("  <rdf:Description rdf:about='' xmlns='") + xap + "' xmlns:xap='" + xap + "'>",
        "    <xap:MetadataDate>" + date + "</xap:MetadataDate>",
        "    <xap:CreateDate>" + date + "</xap:CreateDate>",
        "    <xap:CreatorTool>" + XmlText(m_Creator) + "</xap:CreatorTool>",
        "  </rdf:Description>",
    };
    std::string packet;
    for (const std::string& piece : pieces) packet += piece + CR;
    // The PDF/A identification only for a document that keeps it: one whose every font is embedded.
    if (m_PDFa && m_UnembeddedFont.empty()) {
        packet +=
            std::string("  <rdf:Description rdf:about='' xmlns:pdfaid='http://www.aiim.org/pdfa/ns/id/'>") +
            CR;
        packet += std::string("    <pdfaid:part>1</pdfaid:part>") + CR;
        packet += std::string("    <pdfaid:conformance>B</pdfaid:conformance>") + CR;
        packet += std::string("  </rdf:Description>") + CR;
    }
    packet += std::string("</rdf:RDF>") + CR;
    packet += std::string("</x:xmpmeta>") + CR;
    packet += "<?xpacket end='r'?>";
    return packet;
}

int Marlpen::WriteMetadata() {
    // Never filtered: a reader must find the metadata without decoding anything.
    const int object = OpenObj(0);
    WriteLine("<< /Type /Metadata /Subtype /XML");
    std::string packet = BuildXmpMetadata();
    WriteStream(packet, 0, "none");
    CloseObj();
    return object;
}

int Marlpen::WriteOutputIntent() {
    const int intent = OpenObj(0);
    WriteLine(std::string("<<") + CR +
              "/Type /OutputIntent /S /GTS_PDFA1 /OutputConditionIdentifier (Custom) /Info (AdobeRGB1998) "
              "/DestOutputProfile " +
              std::to_string(intent + 1) + " 0 R" + CR + ">>");
    CloseObj();
    OpenObj(intent + 1);
    WriteLine("<</N 3 ");
    std::string profile = DecodeHexText(pdf::adobeRgbProfileHex);
    WriteStream(profile);
    CloseObj();
    return intent;
}
