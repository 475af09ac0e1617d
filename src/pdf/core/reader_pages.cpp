/*
 * Walks the page tree both ways: down through Kids to list the leaves, and up through Parent to
 * find an attribute that a page leaves out. Objects are fetched from the SourceDocument by number,
 * and the numbers already seen go into a set, so a circular tree still ends. The downward walk
 * keeps its state within one call; the upward one shares nodes_ between lookups, keyed by object
 * number alone, so one InheritedAttributes must serve a single document.
 */
#include "pdf/core/reader_pages.h"

#include <unordered_set>

namespace pdf {

namespace {

// A Type other than Pages settles it as no, even beside a Kids entry; Kids counts only when Type
// is absent or null. A reference there is accepted unfollowed, and CollectPages resolves it.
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
        // Copied, and next advanced, before enter runs: enter may push a frame, which can move the
        // frames and leave top dangling. With Kids [A B] and A a node over C, C is listed before
        // B.
        const Value kid = top.kids[top.next++];
        // A kid written in place has no object number to list, so it is skipped like a repeated
        // one.
        if (!kid.isReference() || !visited.insert(kid.integer).second) continue;
        if (!enter(kid.integer)) return false;
    }
    return true;
}

namespace {

constexpr std::string_view inheritable[] = {"Resources", "MediaBox", "CropBox", "Rotate"};

}  // namespace

bool InheritedAttributes::value(SourceDocument& document, const Value& page, std::string_view key, Value& out,
                                std::string& problem, bool resolve) {
    out = Value();
    const Value* found = nullptr;
    if (const Value* v = page.get(key); v && !v->isNull()) found = v;
    int k = 0;
    while (k < keys && inheritable[k] != key) ++k;
    if (!found && k < keys) {
        // Up the chain to the first node that gives the key or knows who does; every node on the
        // way learns the answer. A chain that leads back to a node on the way ends there.
        const Value* parent = page.get("Parent");
        std::int64_t next = parent && parent->isReference() ? parent->integer : none;
        std::int64_t giver = none;
        // These pointers stay good while node() adds entries, because unordered_map does not move
        // its elements on a rehash.
        std::vector<Node*> way;
        std::unordered_set<std::int64_t> visited;
        while (next != none && visited.insert(next).second) {
            Node* n = node(document, next, problem);
            if (!n) return false;
            if (n->from[static_cast<std::size_t>(k)] != unknown) {
                giver = n->from[static_cast<std::size_t>(k)];
                break;
            }
            way.push_back(n);
            if (!n->own[static_cast<std::size_t>(k)].isNull()) {
                giver = next;
                break;
            }
            next = n->parent;
        }
        // A giver of none is stored too, so a miss is answered at once next time; a failed read
        // returns earlier and leaves the way unknown. For a page under 5 under 3, where only 3 has
        // a MediaBox, from[1] becomes 3 in both.
        for (Node* n : way) n->from[static_cast<std::size_t>(k)] = giver;
        if (giver != none) found = &nodes_.at(giver).own[static_cast<std::size_t>(k)];
    }
    if (!found) return true;
    if (resolve) return document.resolve(*found, out, problem);
    out = *found;
    return true;
}

InheritedAttributes::Node* InheritedAttributes::node(SourceDocument& document, std::int64_t n,
                                                     std::string& problem) {
    if (const auto it = nodes_.find(n); it != nodes_.end()) return &it->second;
    SourceObject o;
    if (!document.object(n, o, false, problem)) return nullptr;
    Node kept;
    for (int k = 0; k < keys; ++k)
        if (const Value* v = o.value.get(inheritable[k])) kept.own[static_cast<std::size_t>(k)] = *v;
    // Negative numbers are kept out because -1 and -2 mean none and unknown.
    if (const Value* parent = o.value.get("Parent"); parent && parent->isReference() && parent->integer >= 0)
        kept.parent = parent->integer;
    return &nodes_.emplace(n, std::move(kept)).first->second;
}

}  // namespace pdf
