/*
 * Builds a one-page PDF in memory as a single string, recording where each object starts so the
 * closing cross-reference table can point back to it.
 */
#include "modelli.h"

#include <cstdio>

namespace testing_support {

std::string modelloFinto(const std::string& nome) {
    const std::string contenuto = "BT /F1 9 Tf 30 20 Td (MODELLO " + nome + ") Tj ET";
    // Order matters: the entry at index i is written as object i + 1, and references such as "5 0
    // R" rely on it.
    const std::string oggetti[] = {
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 596 842] /Resources << /Font << /F1 4 0 R >> >> "
        "/Contents 5 0 R >>",
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
        "<< /Length " + std::to_string(contenuto.size()) + " >>\nstream\n" + contenuto + "\nendstream",
    };
    std::string pdf = "%PDF-1.4\n";
    std::vector<std::size_t> offset;
    for (std::size_t i = 0; i < std::size(oggetti); ++i) {
        // Taken before the object is appended, so the first offset is 9, the header's length.
        offset.push_back(pdf.size());
        pdf += std::to_string(i + 1) + " 0 obj\n" + oggetti[i] + "\nendobj\n";
    }
    const std::size_t xref = pdf.size();
    pdf += "xref\n0 " + std::to_string(offset.size() + 1) + "\n0000000000 65535 f \n";
    char riga[32];
    for (std::size_t o : offset) {
        // Each entry must be exactly 20 bytes, hence the zero padding and the space before the
        // newline.
        std::snprintf(riga, sizeof riga, "%010zu 00000 n \n", o);
        pdf += riga;
    }
    pdf += "trailer\n<< /Size " + std::to_string(offset.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
           std::to_string(xref) + "\n%%EOF\n";
    return pdf;
}

}  // namespace testing_support
