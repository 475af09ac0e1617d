// Protection with the standard security handler: revision 2 (RC4, 40-bit keys) and revision 3
// (RC4, 128-bit keys), the O and U entries, the file key and the key of each object.

#include <algorithm>

#include "pdf/core/Marlpen.h"
#include "pdf/core/md5.h"
#include "pdf/core/text_string.h"

namespace {

// The 32 bytes that pad a password.
constexpr char padding[] =
    "\x28\xBF\x4E\x5E\x4E\x75\x8A\x41\x64\x00\x4E\x56\xFF\xFA\x01\x08"
    "\x2E\x2E\x00\xB6\xD0\x68\x3E\x80\x2F\x0C\xA9\xFE\x64\x53\x69\x7A";
const std::string_view paddingString(padding, 32);

// The first 32 bytes of a password, filled up with the padding.
std::string Padded(const std::string& password) {
    std::string p = password.substr(0, 32);
    p.append(paddingString.substr(0, 32 - p.size()));
    return p;
}

// key with every byte XORed with j.
std::string Xored(const std::string& key, int j) {
    std::string k = key;
    for (char& c : k) c = static_cast<char>(static_cast<unsigned char>(c) ^ j);
    return k;
}

}  // namespace

void Marlpen::SetProtection(std::int32_t Mode, std::string OwnerPwd, std::string UserPwd) {
    if (m_Protected || m_ClearWritten) {
        // Objects already in clear (or under other keys) would be read as garbage.
        StoreError("SetProtection", "", 5, "Invalid procedure call or argument");
        return;
    }
    if (OwnerPwd.find_first_not_of(' ') == std::string::npos) OwnerPwd = UserPwd;
    // A reader turns the password typed into PDFDocEncoding before it hashes it: so do we.
    std::string userBytes = pdf::PdfDocBytes(UserPwd), ownerBytes = pdf::PdfDocBytes(OwnerPwd);
    std::string user = Padded(userBytes), owner = Padded(ownerBytes);
    std::string ownerKey, pBytes(4, '\xFF');
    if (Mode & 4096) {
        m_ObjectKeyLength = 16;
        RequireVersion(1);
        const int P = (Mode & 4095) - 3904;
        pBytes[0] = static_cast<char>(P & 255);
        pBytes[1] = static_cast<char>((P >> 8) & 255);
        m_Permissions = static_cast<std::int16_t>(P);
        std::string h = pdf::Md5(owner);
        for (int k = 0; k < 50; ++k) h = pdf::Md5(h);
        ownerKey = h;
        std::string o;
        m_Rc4.apply(ownerKey, user, o);
        for (int j = 1; j <= 19; ++j) m_Rc4.apply(Xored(ownerKey, j), o);
        m_OValue = o;
        std::string f = pdf::Md5(user + m_OValue + pBytes + m_FileId);
        for (int k = 0; k < 50; ++k) f = pdf::Md5(f);
        m_FileKey = f;
        std::string u = pdf::Md5(std::string(paddingString) + m_FileId);
        m_Rc4.apply(m_FileKey, u);
        for (int j = 1; j <= 19; ++j) m_Rc4.apply(Xored(m_FileKey, j), u);
        m_UValue = u + std::string(16, ' ');
    } else {
        m_ObjectKeyLength = 10;
        const int p = (Mode - 64) & 255;
        pBytes[0] = static_cast<char>(p);
        m_Permissions = static_cast<std::int16_t>(p - 256);
        ownerKey = pdf::Md5(owner).substr(0, 5);
        m_Rc4.apply(ownerKey, user, m_OValue);
        m_FileKey = pdf::Md5(user + m_OValue + pBytes + m_FileId).substr(0, 5);
        m_Rc4.apply(m_FileKey, paddingString, m_UValue);
    }
    m_Protected = true;
    // The passwords and the owner key go with this call: only O, U, P and the file key stay.
    for (std::string* secret : {&OwnerPwd, &UserPwd, &ownerBytes, &userBytes, &owner, &user, &ownerKey})
        std::fill(secret->begin(), secret->end(), '\0');
}

std::string Marlpen::ObjectKey(int Number) const {
    if (Number == 0) Number = m_CurrentObject;
    std::string input = m_FileKey;
    for (int k = 0; k < 3; ++k) input += static_cast<char>((Number >> (8 * k)) & 255);
    input.append(2, '\0');  // generation 0
    return pdf::Md5(input).substr(0, m_ObjectKeyLength);
}

void Marlpen::EncryptForObject(std::string& data, int Number) const {
    if (m_Protected)
        m_Rc4.apply(ObjectKey(Number), data);
    else if (!data.empty())
        m_ClearWritten = true;
}

int Marlpen::WriteEncryptionDictionary() {
    if (!m_Protected) return 0;
    const int n = OpenObj(0);
    WriteLine("<< /Filter /Standard \r/O (" + EscapeText(m_OValue) + ")\r/U (" + EscapeText(m_UValue) +
              ")\r/P " + std::to_string(m_Permissions) + "\r" +
              (m_ObjectKeyLength == 10 ? "/V 1 /R 2 >>" : "/V 2 /R 3 /Length 128 >>"));
    CloseObj();
    return n;
}
