/*
 * Hands out the replies a test queued, first in, first out, as windows, boxes and dialogs come up.
 * A request that finds nothing queued records a test failure without stopping the test and gives
 * nullopt, so the caller has to go on without a reply.
 */
#include "copione.h"

#include <gtest/gtest.h>

namespace testing_support {

std::optional<ui::Script> Copione::scriptFor(const std::string& formName) {
    auto it = scripts_.find(formName);
    // A queue used up keeps its key in the map, so a known name can still have no script left.
    if (it == scripts_.end() || it->second.empty()) {
        ADD_FAILURE() << "window " << formName << " shown modally with no script for it";
        return std::nullopt;
    }
    ui::Script script = std::move(it->second.front());
    it->second.pop_front();
    return script;
}

std::optional<int> Copione::replyTo(const Box& box) {
    if (answers_.empty()) {
        ADD_FAILURE() << "unexpected message box \"" << box.text << "\" titled \"" << box.title << "\"";
        return std::nullopt;
    }
    // Copied because pop_front destroys the entry. A wrong text or title fails the test, but the
    // reply still goes out.
    const Expected e = answers_.front();
    answers_.pop_front();
    if (e.text) {
        EXPECT_EQ(box.text, *e.text) << "message box text";
    }
    if (e.title) {
        EXPECT_EQ(box.title, *e.title) << "message box title";
    }
    return e.reply;
}

std::optional<bool> Copione::replyToPrint(const std::string& formName) {
    if (printAnswers_.empty()) {
        ADD_FAILURE() << "unexpected printer dialog for " << formName;
        return std::nullopt;
    }
    const bool confirm = printAnswers_.front();
    printAnswers_.pop_front();
    return confirm;
}

std::optional<std::filesystem::path> Copione::replyToFileDialog(const std::string& title) {
    // Noted before the check, so an unexpected dialog is listed too.
    fileDialogs_.push_back(title);
    if (fileAnswers_.empty()) {
        ADD_FAILURE() << "unexpected file dialog " << title;
        return std::nullopt;
    }
    auto file = std::move(fileAnswers_.front());
    fileAnswers_.pop_front();
    return file;
}

std::size_t Copione::pendingScripts() const {
    std::size_t n = 0;
    for (const auto& [name, queue] : scripts_) n += queue.size();
    return n;
}

}  // namespace testing_support
