// Links, actions and JavaScript: LinkTo makes the last drawn item a link, OnDocEvent attaches
// scripts to the events of the document and of the open page, OnFieldEvent to those of the open
// page's form fields. Every script is a stream object of its own; the page scripts are written
// when their page ends, the document scripts when the document closes.

#include "pdf/core/Marlpen.h"

void Marlpen::OnDocEvent(std::int32_t EventType, const std::string& Script, bool ResetScript) {
    if (m_PDFa) return;
    std::string* const scripts[] = {&m_JsPageOpen,  &m_JsPageClose, &m_JsDocOpen,
                                    &m_JsWillClose, &m_JsWillPrint, &m_JsWillSave,
                                    &m_JsDidPrint,  &m_JsDidSave,   &m_JsGlobal};
    if (EventType < 0 || EventType > 8) return;
    if (EventType >= 3 && EventType <= 7) RequireVersion(1);
    std::string& script = *scripts[EventType];
    if (ResetScript)
        script = Script;
    else
        script += Script;
}

Marlpen::DocumentScripts Marlpen::WriteDocumentScripts() {
    DocumentScripts written;
    const auto write = [this](const std::string& script) {
        return script.empty() ? 0 : WriteJavaScript(script);
    };
    written.open = write(m_JsDocOpen);
    written.willClose = write(m_JsWillClose);
    written.willSave = write(m_JsWillSave);
    written.didSave = write(m_JsDidSave);
    written.willPrint = write(m_JsWillPrint);
    written.didPrint = write(m_JsDidPrint);
    if (const int global = write(m_JsGlobal); global != 0) {
        // The /JavaScript name tree, which the document's one name dictionary lists beside the
        // other trees.
        written.tree = OpenObj(0);
        WriteLine("<< /Names [ " + LiteralString("globalscript") + " << /S /JavaScript /JS " +
                  std::to_string(global) + " 0 R >> ] >>");
        CloseObj();
    }
    return written;
}
