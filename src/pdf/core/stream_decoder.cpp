/*
 * Undoes the filters of a stream one after another, each stage reading what the stage before it
 * produced. DecodeStream pairs each filter with its parameters, picks the decoder through StageOf
 * and moves the data between two buffers. CanDecode asks the same StageOf, so both agree on which
 * names are known, though data can still fail to decode.
 */
#include "pdf/core/stream_decoder.h"

#include <vector>

#include "pdf/core/filter_ascii.h"
#include "pdf/core/filter_flate.h"
#include "pdf/core/filter_lzw.h"
#include "pdf/core/filter_predictor.h"
#include "pdf/core/filter_runlength.h"

namespace pdf {

namespace {

enum class Stage { Flate, Lzw, AsciiHex, Ascii85, RunLength, Unknown };

Stage StageOf(const Value& name) {
    if (name.kind != Value::Kind::Name) return Stage::Unknown;
    const std::string& n = name.text;
    if (n == "FlateDecode" || n == "Fl") return Stage::Flate;
    if (n == "LZWDecode" || n == "LZW") return Stage::Lzw;
    if (n == "ASCIIHexDecode" || n == "AHx") return Stage::AsciiHex;
    if (n == "ASCII85Decode" || n == "A85") return Stage::Ascii85;
    if (n == "RunLengthDecode" || n == "RL") return Stage::RunLength;
    return Stage::Unknown;
}

// A missing or non-numeric entry gives the fallback, and a Real loses its fraction, so 8.9 becomes
// 8. The range test comes before the cast because converting a double that does not fit an int is
// undefined.
int IntegerOf(const Value* parms, std::string_view key, int fallback) {
    const Value* v = parms ? parms->get(key) : nullptr;
    if (!v || !v->isNumber()) return fallback;
    const double d = v->number();
    if (d < -1e9 || d > 1e9) return -1;  // out of every range: the stage refuses it
    return static_cast<int>(d);
}

// Without parameters the predictor is 1, which means no prediction.
PredictorParams PredictorOf(const Value* parms) {
    PredictorParams p;
    p.predictor = IntegerOf(parms, "Predictor", 1);
    p.colors = IntegerOf(parms, "Colors", 1);
    p.bitsPerComponent = IntegerOf(parms, "BitsPerComponent", 8);
    p.columns = IntegerOf(parms, "Columns", 1);
    return p;
}

}  // namespace

bool CanDecode(const Value& filter) {
    if (filter.isNull()) return true;
    if (filter.isArray()) {
        for (const Value& f : filter.items)
            if (StageOf(f) == Stage::Unknown) return false;
        return true;
    }
    return StageOf(filter) != Stage::Unknown;
}

bool DecodeStream(std::string_view raw, const Value& filter, const Value& parms, std::string& out,
                  std::string& problem, std::size_t limit) {
    out.assign(raw);
    if (filter.isNull()) {
        return true;
    }
    std::vector<const Value*> stages;
    std::vector<const Value*> stageParms;
    if (filter.isArray()) {
        for (std::size_t i = 0; i < filter.items.size(); ++i) {
            stages.push_back(&filter.items[i]);
            // Parameters pair with filters by position: for [/ASCII85Decode /FlateDecode] with
            // [null <<...>>], stage 0 gets nullptr and so the defaults, stage 1 the dictionary.
            const Value* p = parms.isArray() && i < parms.items.size() ? &parms.items[i] : nullptr;
            stageParms.push_back(p && p->isDictionary() ? p : nullptr);
        }
    } else {
        stages.push_back(&filter);
        stageParms.push_back(parms.isDictionary() ? &parms : nullptr);
    }

    std::string next;
    for (std::size_t i = 0; i < stages.size(); ++i) {
        const Stage stage = StageOf(*stages[i]);
        const Value* p = stageParms[i];
        bool ok = true;
        switch (stage) {
            case Stage::Flate:
                ok = FlateDecode(out, next, problem, limit);
                // The predictor is undone in place on the decompressed bytes, so it must follow
                // the decoder.
                if (ok) ok = UndoPredictor(next, PredictorOf(p), problem);
                break;
            case Stage::Lzw:
                ok = LzwDecode(out, next, problem, IntegerOf(p, "EarlyChange", 1) != 0, limit);
                if (ok) ok = UndoPredictor(next, PredictorOf(p), problem);
                break;
            case Stage::AsciiHex:
                ok = AsciiHexDecode(out, next, problem);
                break;
            case Stage::Ascii85:
                ok = Ascii85Decode(out, next, problem);
                break;
            case Stage::RunLength:
                ok = RunLengthDecode(out, next, problem);
                break;
            case Stage::Unknown:
                problem = "a filter that cannot be undone";
                if (stages[i]->kind == Value::Kind::Name) problem += " (" + stages[i]->text + ")";
                ok = false;
                break;
        }
        // The ASCII and run-length decoders are not given the limit, so their output is measured
        // here; a size equal to the limit passes.
        if (ok && next.size() > limit) {
            problem = "stream data decodes to more than the allowed size";
            ok = false;
        }
        if (!ok) {
            out.clear();
            return false;
        }
        // The output becomes the next stage's input without a copy, and after the last stage out
        // holds the result.
        out.swap(next);
    }
    return true;
}

}  // namespace pdf
