#include "text_fixture.h"

namespace pdf_test {

std::vector<std::string> TextTest::Lines() {
    const std::string& buffer = w.state().m_PageBuffer;
    std::vector<std::string> lines;
    if (buffer.size() < read_) read_ = 0;  // a new page began
    std::size_t at = read_;
    while (at < buffer.size()) {
        EXPECT_EQ(buffer[at], '\r') << "a content line not preceded by CR at " << at;
        const std::size_t next = buffer.find('\r', at + 1);
        const std::size_t end = next == std::string::npos ? buffer.size() : next;
        lines.push_back(buffer.substr(at + 1, end - at - 1));
        at = end;
    }
    read_ = buffer.size();
    return lines;
}

}  // namespace pdf_test
