/*
 * Turns a parsed site tree into counts, an outline or JSON by giving WalkSiteTree one callback for
 * entering an element and one for leaving it. The two writers append to a text buffer that goes to
 * the stream in pieces, and the buffer's destructor sends the rest. Only JSON does work on
 * leaving, since an element's brackets can close only after its children.
 */
#include "host/site_report.h"

#include "core/site_walk.h"
#include "host/escaped_text.h"

#include <ostream>
#include <string>
#include <string_view>

namespace halyard::host {

namespace {

constexpr size_t kDeepestIndentedLevel = 32;

// Collects output and hands it to the stream in large pieces.
class OutputBuffer {
public:
    explicit OutputBuffer(std::ostream& out) : m_out(out) {}
    // The writers rely on this for their last piece: nothing else sends text that stays under the
    // limit. The stream must outlive the buffer, which holds only a reference to it.
    ~OutputBuffer() { Flush(); }

    std::string& Text() { return m_text; }
    void MaybeFlush()
    {
        if (m_text.size() >= kFlushAt)
            Flush();
    }
    void Flush()
    {
        m_out.write(m_text.data(), static_cast<std::streamsize>(m_text.size()));
        m_text.clear();
    }

private:
    static constexpr size_t kFlushAt = 1 << 20;
    std::ostream& m_out;
    std::string m_text;
};

void AppendJsonString(std::string& out, const CString& text)
{
    out += '"';
    AppendEscaped(out, text.View(), Escapes::Json);
    out += '"';
}

void AppendIndent(std::string& out, size_t level)
{
    // Level 3 gives 6 blanks and no label; level 40 gives 64 blanks and then "(level 40) ".
    // Without the cap, a chain of n nested elements would need blanks in proportion to n squared.
    const size_t shown = level < kDeepestIndentedLevel ? level : kDeepestIndentedLevel;
    out.append(2 * shown, ' ');
    if (level >= kDeepestIndentedLevel)
        out += "(level " + std::to_string(level) + ") ";
}

void AppendOutlineLine(std::string& out, const CSiteNode& node, size_t level)
{
    AppendIndent(out, level);
    if (node.m_strName.IsEmpty())
        out += "(unnamed)";
    else
        AppendEscaped(out, node.m_strName.View(), Escapes::Outline);
    CString key;
    CString value;
    for (POSITION position = node.m_attributes.GetStartPosition(); position != nullptr;) {
        node.m_attributes.GetNextAssoc(position, key, value);
        out += ' ';
        AppendEscaped(out, key.View(), Escapes::Outline);
        out += "=\"";
        AppendEscaped(out, value.View(), Escapes::Outline);
        out += '"';
    }
    out += '\n';
    if (!node.m_strContent.IsEmpty()) {
        AppendIndent(out, level + 1);
        out += "text \"";
        AppendEscaped(out, node.m_strContent.View(), Escapes::Outline);
        out += "\"\n";
    }
}

// Leaves the object and its children array open. The child objects follow, and the leaving
// callback in WriteSiteJson adds the matching "]}", so a change to the nesting here must be
// matched there.
void AppendJsonOpening(std::string& out, const CSiteNode& node)
{
    out += "{\"name\":";
    AppendJsonString(out, node.m_strName);
    out += ",\"attributeText\":";
    AppendJsonString(out, node.m_strAttributes);
    out += ",\"attributes\":{";
    CString key;
    CString value;
    bool firstAttribute = true;
    for (POSITION position = node.m_attributes.GetStartPosition(); position != nullptr;) {
        node.m_attributes.GetNextAssoc(position, key, value);
        if (!firstAttribute)
            out += ',';
        firstAttribute = false;
        AppendJsonString(out, key);
        out += ':';
        AppendJsonString(out, value);
    }
    out += "},\"content\":";
    AppendJsonString(out, node.m_strContent);
    out += ",\"children\":[";
}

} // namespace

SiteCounts CountSiteTree(CSiteXml& tree)
{
    SiteCounts counts;
    WalkSiteTree(
        tree, tree.m_root,
        [&](CSiteNode&, size_t depth, bool) {
            ++counts.elements;
            // The walk counts depth from 0 at the root, so a lone root gives 1 and its children
            // give 2.
            if (depth + 1 > counts.depth)
                counts.depth = depth + 1;
        },
        [](CSiteNode&, size_t) {});
    return counts;
}

void WriteSiteOutline(CSiteXml& tree, std::ostream& out)
{
    OutputBuffer buffer(out);
    WalkSiteTree(
        tree, tree.m_root,
        [&](CSiteNode& node, size_t depth, bool) {
            AppendOutlineLine(buffer.Text(), node, depth);
            buffer.MaybeFlush();
        },
        [](CSiteNode&, size_t) {});
}

void WriteSiteJson(CSiteXml& tree, std::ostream& out)
{
    OutputBuffer buffer(out);
    WalkSiteTree(
        tree, tree.m_root,
        [&](CSiteNode& node, size_t, bool first) {
            // The comma goes before each later sibling, not after an element, because on leaving
            // one it is not known here whether another follows.
            if (!first)
                buffer.Text() += ',';
            AppendJsonOpening(buffer.Text(), node);
            buffer.MaybeFlush();
        },
        [&](CSiteNode&, size_t) {
            buffer.Text() += "]}";
            buffer.MaybeFlush();
        });
    buffer.Text() += '\n';
}

} // namespace halyard::host
