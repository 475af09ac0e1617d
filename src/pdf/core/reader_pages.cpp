#include "pdf/core/reader_pages.h"

#include <unordered_set>

namespace pdf {

namespace {

bool IsNode(const Value& v) {
    const Value* type = v.get("Type");
    if (type && type->isName("Pages")) return true;
    if (type && !type->isNull()) return false;
    const Value* kids = v.get("Kids");
    return kids && (kids->isArray() || kids->isReference());
}

bool IsPage(const Value& v) {
    const Value* type = v.get("Type");
    if (type && !type->isNull()) return type->isName("Page");
    return v.isDictionary() && !IsNode(v);
}

}  // namespace

bool CollectPages(SourceDocument& document, std::int64_t root, std::vector<std::int64_t>& pages,
                  std::string& problem) {
    struct Frame {
        std::vector<Value> kids;
        std::size_t next = 0;
    };
    std::unordered_set<std::int64_t> visited{root};
    std::vector<Frame> stack;

    // Each node read: a page joins the list, a node's kids are walked next.
    const auto enter = [&](std::int64_t n) {
        SourceObject o;
        if (!document.object(n, o, false, problem)) return false;
        if (!o.value.isDictionary()) return true;
        if (IsNode(o.value)) {
            Value kids;
            const Value* list = o.value.get("Kids");
            if (list && !document.resolve(*list, kids, problem)) return false;
            if (kids.isArray()) stack.push_back({std::move(kids.items), 0});
        } else if (IsPage(o.value)) {
            pages.push_back(n);
        }
        return true;
    };
    if (!enter(root)) return false;
    while (!stack.empty()) {
        Frame& top = stack.back();
        if (top.next >= top.kids.size()) {
            stack.pop_back();
            continue;
        }
        const Value kid = top.kids[top.next++];
        if (!kid.isReference() || !visited.insert(kid.integer).second) continue;
        if (!enter(kid.integer)) return false;
    }
    return true;
}

bool InheritedValue(SourceDocument& document, const Value& page, std::string_view key, Value& out,
                    std::string& problem, bool resolve) {
    out = Value();
    std::unordered_set<std::int64_t> visited;
    Value node = page;
    for (;;) {
        if (const Value* v = node.get(key); v && !v->isNull()) {
            if (resolve) return document.resolve(*v, out, problem);
            out = *v;
            return true;
        }
        const Value* parent = node.get("Parent");
        if (!parent || !parent->isReference() || !visited.insert(parent->integer).second) return true;
        SourceObject o;
        if (!document.object(parent->integer, o, false, problem)) return false;
        node = std::move(o.value);
    }
}

}  // namespace pdf
