#include "pdf/core/import_copy.h"

namespace pdf {

bool ObjectCopier::rewrite(Value& v, std::string& problem) {
    std::size_t done = objects_.size();
    if (!rewriteOne(v, problem)) return false;
    // Every object met is rewritten in its turn; rewriting one may queue more.
    for (; done < objects_.size(); ++done) {
        Value value = std::move(objects_[done].value);
        if (!rewriteOne(value, problem)) return false;
        objects_[done].value = std::move(value);
    }
    return true;
}

bool ObjectCopier::rewriteOne(Value& v, std::string& problem) {
    // An explicit stack of the containers still to look into (nesting is bounded by the parser).
    std::vector<Value*> todo{&v};
    while (!todo.empty()) {
        Value* item = todo.back();
        todo.pop_back();
        switch (item->kind) {
            case Value::Kind::Reference: {
                int number = 0;
                if (!numberOf(item->integer, number, problem)) return false;
                *item = number == 0 ? Value::Null() : Value::Reference(number);
                break;
            }
            case Value::Kind::Array:
            case Value::Kind::Dictionary:
                for (Value& child : item->items) todo.push_back(&child);
                break;
            default:
                break;
        }
    }
    return true;
}

bool ObjectCopier::numberOf(std::int64_t n, int& number, std::string& problem) {
    if (const auto it = copiedAs_.find(n); it != copiedAs_.end()) {
        number = it->second;
        return true;
    }
    if (const auto it = planned_.find(n); it != planned_.end()) {
        number = it->second;
        return true;
    }
    SourceObject o;
    if (!source_.object(n, o, true, problem)) return false;
    const Value* type = o.value.get("Type");
    if (o.missing || (type && (type->isName("Page") || type->isName("Pages")))) {
        planned_.emplace(n, 0);
        nulls_.push_back(n);
        number = 0;
        return true;
    }
    number = first_ + static_cast<int>(objects_.size());
    planned_.emplace(n, number);
    CopiedObject c;
    c.number = number;
    c.stream = o.stream;
    c.value = std::move(o.value);
    c.data = std::move(o.data);
    // The writer gives a stream its own Length; an indirect Length need not be copied.
    if (c.stream) c.value.remove("Length");
    objects_.push_back(std::move(c));
    sources_.push_back(n);
    return true;
}

}  // namespace pdf
