// Page labels and page transitions. A label sets, from a page on, the numbering style, prefix and
// first number a viewer shows for the pages (the catalog's /PageLabels, written by EndDoc); a
// transition sets the effect and the display time of the open page, or of the pages begun later
// (the page's /Trans and /Dur, written by EndPage).

#include "pdf/core/Marlpen.h"
#include "pdf/core/text_string.h"

void Marlpen::SetLabel(std::int32_t PageLabel, const std::string& LabelPrefix, std::int16_t FirstValue) {
    static constexpr const char* styles[] = {" /S /D", " /S /R", " /S /r", " /S /A", " /S /a"};
    if (PageLabel < 1 || PageLabel > 5) return;  // no style: nothing at all
    // The open page's index from 0, or that of the page to be begun next.
    const int index = m_PageOpen ? m_CurrentPage - 1 : m_CurrentPage;
    // A later label for the same page replaces the earlier; the prefix stays plain until the
    // catalog is written.
    m_PageLabels[index] = PageLabelRecord{styles[PageLabel - 1], LabelPrefix, FirstValue};
}

std::string Marlpen::PageLabelsNums() const {
    // The /Nums array's body, by page index as a number tree must be, made in the catalog. The
    // tree must hold the first page: when the first label starts later, the pages before it are
    // numbered plainly from 1, as they would be without labels.
    std::string nums;
    if (!m_PageLabels.empty() && m_PageLabels.begin()->first != 0) nums = "0 << /S /D >> ";
    for (const auto& [index, label] : m_PageLabels) {
        nums += std::to_string(index) + " << " + label.Style;
        if (!label.Prefix.empty()) nums += " /P " + LiteralString(pdf::TextString(label.Prefix));
        if (label.FirstValue != -1) nums += " /St " + std::to_string(label.FirstValue);
        nums += " >> ";
    }
    return nums;
}

void Marlpen::SetPageTransition(std::int32_t Transition, float ShowTime, float TransTime) {
    static constexpr const char* styles[] = {
        "/S /Split /Dm /H /M /I >> ",
        "/S /Split /Dm /V /M /I >> ",
        "/S /Split /Dm /H /M /O >> ",
        "/S /Split /Dm /V /M /O >> ",
        "/S /Wipe /Di 180 >> ",
        "/S /Wipe /Di 0 >> ",
        "/S /Wipe /Di 270 >> ",
        "/S /Wipe /Di 90 >> ",
        "/S /Box /M /I >> ",
        "/S /Box /M /O >> ",
        "/S /Blinds /Dm /H >> ",
        "/S /Blinds /Dm /V >> ",
        "/S /Dissolve >> ",
        "/S /Glitter /Di 0 >> ",
        "/S /Glitter /Di 270 >> ",
        "/S /Glitter /Di 315 >> ",
        "/S /R >> ",
    };
    // A code without a style is ignored like any bad setter value: its dictionary would never close.
    if (Transition < 0 || Transition > 17) return;
    std::string text;
    if (Transition != 0) {
        text = "<< /Type /Trans /D ";
        AppendNumber(text, TransTime);
        text += ' ';
        text += styles[Transition - 1];
    }
    // An overlay's page has its transition already: the setting then goes nowhere.
    if (m_InOverlay) return;
    if (m_PageOpen) {
        m_PageTransition = std::move(text);
        m_PageShowTime = ShowTime;
    } else {
        m_DefaultTransition = std::move(text);
        m_DefaultShowTime = ShowTime;
    }
}
