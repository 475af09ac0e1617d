// Layers (optional content groups) and conditional layers (membership dictionaries). Content
// between BeginLayer and EndLayer is marked as belonging to a layer that a viewer can show or hide;
// content between BeginConditionalLayer and EndConditionalLayer is visible by the state of several
// layers at once. The content names them as properties of the shared resources; EndDoc writes the
// groups, the membership dictionaries, the /Properties entries and the catalog's /OCProperties.
// The layers SCREEN and PRINTER are shown only on the screen and only in print. PDF/A-1 has no
// optional content: there the four operations do nothing.

#include <algorithm>
#include <unordered_map>

#include "pdf/core/Marlpen.h"
#include "pdf/core/text_string.h"
#include "platform/cp1252.h"
#include "platform/text.h"

void Marlpen::BeginLayer(const std::string& Layer, bool StartState, bool ShowInList,
                         const std::string& Parent) {
    if (m_PDFa) return;
    // A layer is found again by its name in any letter case, and keeps its first values.
    const std::string upper = platform::cp1252::upper(Layer);
    int i = 1;
    while (i <= m_LayerCount && platform::cp1252::upper(m_Layers[static_cast<std::size_t>(i)].Name) != upper)
        ++i;
    if (i > m_LayerCount) {
        m_LayerCount = i;
        GrowTable(m_Layers, m_LayerCount);
        LayerRecord& r = m_Layers[static_cast<std::size_t>(i)];
        r = LayerRecord{};
        r.Name = Layer;
        r.StartState = StartState;
        r.ShowInList = ShowInList;
        r.Parent = Parent;
    }
    AddContentLine("/OC /" + m_NameTag + "LAY_" + std::to_string(i) + " BDC");
}

void Marlpen::EndLayer() {
    if (m_PDFa || m_LayerCount == 0) return;
    AddContentLine("EMC");
}

void Marlpen::BeginConditionalLayer(const std::string& Layers, std::int16_t Visibility) {
    if (m_PDFa) return;
    ++m_LayerGroupCount;
    GrowTable(m_LayerGroups, m_LayerGroupCount);
    m_LayerGroups[static_cast<std::size_t>(m_LayerGroupCount)] = LayerGroupRecord{Visibility, Layers};
    AddContentLine("/OC /" + m_NameTag + "GRLAY_" + std::to_string(m_LayerGroupCount) + " BDC");
}

void Marlpen::EndConditionalLayer() {
    if (m_PDFa || m_LayerGroupCount == 0) return;
    AddContentLine("EMC");
}

std::string Marlpen::PlaceLayer(int i, std::vector<bool>& placed) {
    LayerRecord& r = m_Layers[static_cast<std::size_t>(i)];
    placed[static_cast<std::size_t>(i)] = true;
    const std::string children = BuildLayerOrder(r.Name, placed, nullptr);
    if (!children.empty()) r.Children = "[" + children + "] ";
    return std::to_string(r.Object) + " 0 R " + r.Children;
}

std::string Marlpen::BuildLayerOrder(const std::string& Parent, std::vector<bool>& placed,
                                     std::vector<int>* direct) {
    // The layers below Parent in table order, each followed by the nested array of its own
    // children. Each layer is placed once: a chain of parents that loops ends where it meets a
    // layer already placed.
    std::string order;
    for (int i = 1; i <= m_LayerCount; ++i) {
        if (placed[static_cast<std::size_t>(i)] || m_Layers[static_cast<std::size_t>(i)].Parent != Parent)
            continue;
        if (direct != nullptr) direct->push_back(i);
        order += PlaceLayer(i, placed);
    }
    return order;
}

Marlpen::OptionalContent Marlpen::WriteOptionalContent() {
    OptionalContent oc;
    if (m_LayerCount == 0 && m_LayerGroupCount == 0) return oc;
    oc.present = true;
    for (int i = 1; i <= m_LayerCount; ++i) {
        LayerRecord& r = m_Layers[static_cast<std::size_t>(i)];
        const int n = OpenObj(0);
        WriteLine("<</Type /OCG /Name " + LiteralString(pdf::TextString(r.Name)));
        if (r.Name == "SCREEN") {
            WriteLine("/Usage <</Print <</PrintState /OFF>> /View <</ViewState /ON>> >>");
            r.StartState = true;
            oc.screenGroup = n;
        } else if (r.Name == "PRINTER") {
            WriteLine("/Usage <</Print <</PrintState /ON>> /View <</ViewState /OFF>> >>");
            r.StartState = false;
            oc.printGroup = n;
        }
        WriteLine(">>");
        CloseObj();
        r.Object = n;
        const std::string reference = std::to_string(n) + " 0 R ";
        oc.properties += "/" + m_NameTag + "LAY_" + std::to_string(i) + " " + reference;
        oc.groups += reference;
        (r.StartState ? oc.on : oc.off) += reference;
    }

    // The panel order: the top-level layers that are listed, each with its children nested.
    std::vector<bool> placed(static_cast<std::size_t>(m_LayerCount) + 1, false);
    std::vector<int> top;
    BuildLayerOrder({}, placed, &top);
    for (const int i : top) {
        const LayerRecord& r = m_Layers[static_cast<std::size_t>(i)];
        if (r.ShowInList) oc.order += std::to_string(r.Object) + " 0 R " + r.Children;
    }
    // A layer whose chain of parents never reaches the top level (a parent that is no layer, or a
    // chain that loops) would be in no panel, where nobody could show or hide it. The top of its
    // chain goes after the top-level layers, listed whatever its ShowInList says (it was meant to
    // be in the panel below its parent), with the layers below it nested as usual. The top of a
    // loop is its member first in table order: only that one's parent is not followed.
    std::unordered_map<std::string, int> named;
    for (int i = m_LayerCount; i >= 1; --i) named[m_Layers[static_cast<std::size_t>(i)].Name] = i;
    const auto parentOf = [this, &named](int i) {
        const std::string& parent = m_Layers[static_cast<std::size_t>(i)].Parent;
        const auto found = parent.empty() ? named.end() : named.find(parent);
        return found == named.end() ? 0 : found->second;
    };
    std::vector<int> seenAt(static_cast<std::size_t>(m_LayerCount) + 1, -1);
    for (int i = 1; i <= m_LayerCount; ++i) {
        if (placed[static_cast<std::size_t>(i)]) continue;
        std::vector<int> chain;
        int head = i;
        for (int k = i;;) {
            seenAt[static_cast<std::size_t>(k)] = static_cast<int>(chain.size());
            chain.push_back(k);
            const int parent = parentOf(k);
            if (parent == 0 || placed[static_cast<std::size_t>(parent)]) {
                head = k;
                break;
            }
            if (const int loop = seenAt[static_cast<std::size_t>(parent)]; loop >= 0) {
                head = *std::min_element(chain.begin() + loop, chain.end());
                break;
            }
            k = parent;
        }
        for (const int k : chain) seenAt[static_cast<std::size_t>(k)] = -1;
        oc.order += PlaceLayer(head, placed);
    }

    // Every conditional layer has its dictionary, one naming no layer too (with an empty list),
    // since its content names it.
    for (int i = 1; i <= m_LayerGroupCount; ++i) {
        const LayerGroupRecord& g = m_LayerGroups[static_cast<std::size_t>(i)];
        std::string members;
        if (!g.Layers.empty()) {
            for (const std::string& piece : SplitText(g.Layers, ",")) {
                const std::string wanted = platform::cp1252::upper(trim(piece));
                for (int k = 1; k <= m_LayerCount; ++k) {
                    const LayerRecord& r = m_Layers[static_cast<std::size_t>(k)];
                    if (platform::cp1252::upper(r.Name) == wanted) {
                        members += std::to_string(r.Object) + " 0 R ";
                        break;
                    }
                }
            }
        }
        const int n = OpenObj(0);
        WriteLine("<</Type /OCMD");
        WriteLine("/OCGs [" + members + "]");
        static constexpr const char* policies[] = {"/P /AnyOn", "/P /AnyOff", "/P /AllOn", "/P /AllOff"};
        if (g.Visibility >= 0 && g.Visibility <= 3) WriteLine(policies[g.Visibility]);
        WriteLine(">>");
        CloseObj();
        oc.properties += "/" + m_NameTag + "GRLAY_" + std::to_string(i) + " " + std::to_string(n) + " 0 R ";
    }
    RequireVersion(2);
    return oc;
}

std::string Marlpen::OptionalContentLine(const OptionalContent& oc) const {
    // Written in the catalog, whose key encrypts the title.
    std::string d;
    if (oc.printGroup != 0) d += std::to_string(oc.printGroup) + " 0 R ";
    if (oc.screenGroup != 0) d += std::to_string(oc.screenGroup) + " 0 R ";
    std::string line = "/OCProperties <</OCGs [" + oc.groups + "] /D <</AS [ ";
    if (oc.printGroup != 0) line += "<</Event /Print /OCGs [" + d + "] /Category [/Print]>> ";
    if (oc.screenGroup != 0) line += "<</Event /View /OCGs [" + d + "] /Category [/View]>> ";
    line += "]\n/ON [" + oc.on + "] \n/OFF [" + oc.off + "] \n/Order [" +
            LiteralString(pdf::TextString(m_Title)) + " " + oc.order + "]>>  >>";
    return line;
}
