/*
 * Keeps a duplicate-free list of non-owning form pointers for lookup by name, and separately owns
 * adopted forms until collect destroys them.
 */
#include "ui/desktop.h"

#include <algorithm>

namespace ui {

Form* Desktop::loadedForm(std::string_view name) const {
    for (Form* f : forms_)
        if (f->name() == name && f->loaded()) return f;
    return nullptr;
}

void Desktop::track(Form& form) {
    if (std::find(forms_.begin(), forms_.end(), &form) == forms_.end()) forms_.push_back(&form);
}

void Desktop::untrack(Form& form) {
    forms_.erase(std::remove(forms_.begin(), forms_.end(), &form), forms_.end());
}

void Desktop::adopt(std::unique_ptr<Form> form) {
    owned_.push_back(std::move(form));
}

void Desktop::collect() {
    for (auto it = owned_.begin(); it != owned_.end();) {
        // A form that is merely hidden is still Loaded, so it survives.
        if ((*it)->state() != Form::State::Loaded) {
            // Untracked before the erase destroys it, or forms_ would keep a dangling pointer.
            untrack(**it);
            it = owned_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace ui
