#include "pdf/core/filter_flate.h"

namespace pdf {

std::uint32_t Adler32(std::string_view data, std::uint32_t adler) {
    // The two sums are reduced modulo 65521 only every 5552 bytes: the most that can be added
    // before the second sum could pass 2^32 (RFC 1950, 8.2).
    constexpr std::uint32_t modulus = 65521;
    constexpr std::size_t run = 5552;
    std::uint32_t a = adler & 0xFFFF;
    std::uint32_t b = adler >> 16;
    const auto* p = reinterpret_cast<const unsigned char*>(data.data());
    std::size_t n = data.size();
    while (n > 0) {
        std::size_t k = n < run ? n : run;
        n -= k;
        for (; k >= 8; k -= 8, p += 8) {
            a += p[0];
            b += a;
            a += p[1];
            b += a;
            a += p[2];
            b += a;
            a += p[3];
            b += a;
            a += p[4];
            b += a;
            a += p[5];
            b += a;
            a += p[6];
            b += a;
            a += p[7];
            b += a;
        }
        for (; k > 0; --k) {
            a += *p++;
            b += a;
        }
        a %= modulus;
        b %= modulus;
    }
    return b << 16 | a;
}

namespace {

// The zlib header of in: false, with the reason, for one that is not a deflate stream's or that
// needs a preset dictionary.
bool HeaderGood(std::string_view in, std::string& problem) {
    if (in.size() < 2) {
        problem = "Flate data without its header";
        return false;
    }
    const auto cmf = static_cast<unsigned char>(in[0]);
    const auto flg = static_cast<unsigned char>(in[1]);
    if ((cmf & 0x0F) != 8 || (cmf >> 4) > 7 || (cmf * 256u + flg) % 31 != 0) {
        problem = "Flate data with a wrong header";
        return false;
    }
    if (flg & 0x20) {
        problem = "Flate data that needs a preset dictionary";
        return false;
    }
    return true;
}

// The checksum after the deflate data, when the stream has one: false when it is not adler's.
bool ChecksumGood(std::string_view trailer, std::uint32_t adler, std::string& problem) {
    if (trailer.size() < 4) return true;
    const auto byte = [&](std::size_t i) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(trailer[i]));
    };
    if ((byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3)) == adler) return true;
    problem = "Flate data whose checksum does not match";
    return false;
}

// Passes the pieces on and sums their checksum.
struct SummingSink : InflateSink {
    explicit SummingSink(InflateSink& s) : sink(s) {}
    void Take(std::string_view bytes) override {
        adler = Adler32(bytes, adler);
        sink.Take(bytes);
    }
    InflateSink& sink;
    std::uint32_t adler = 1;
};

}  // namespace

bool FlateDecode(std::string_view in, std::string& out, std::string& problem, std::size_t limit) {
    out.clear();
    if (!HeaderGood(in, problem)) return false;
    Inflater inflater;
    const std::string_view deflate = in.substr(2);
    const Inflater::Result r = inflater.inflate(deflate, out, deflate.size() * 4 + 64, limit);
    if (r.status != InflateStatus::Done) {
        problem = InflateMessage(r.status);
        return false;
    }
    if (!ChecksumGood(deflate.substr(r.consumed), Adler32(out), problem)) {
        out.clear();
        return false;
    }
    return true;
}

bool FlateDecode(std::string_view in, InflateSink& sink, std::string& problem, std::size_t limit) {
    if (!HeaderGood(in, problem)) return false;
    Inflater inflater;
    SummingSink summing(sink);
    const std::string_view deflate = in.substr(2);
    const Inflater::Result r = inflater.inflate(deflate, summing, limit);
    if (r.status != InflateStatus::Done) {
        problem = InflateMessage(r.status);
        return false;
    }
    return ChecksumGood(deflate.substr(r.consumed), summing.adler, problem);
}

}  // namespace pdf
