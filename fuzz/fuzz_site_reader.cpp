// A site-structure text from the host: any text parses, every element can
// be walked and the tree goes away, whatever its depth. A reader that read
// another text first, and so builds the tree from that text's elements,
// gives the same tree as a new reader.
#include "core/site_walk.h"
#include "core/site_xml.h"
#include "fuzz_input.h"

#include <string>

namespace {

// Every element's texts and attributes, in document order, with the depth.
std::u16string Describe(CSiteXml& reader)
{
    std::u16string out;
    WalkSiteTree(
        reader, reader.m_root,
        [&out](CSiteNode& node, size_t depth, bool) {
            out.append(depth % 64, u' ');
            out.append(node.m_strName.View()).append(1, u'|').append(node.m_strAttributes.View());
            out.append(1, u'|').append(node.m_strContent.View());
            CString key;
            CString value;
            for (POSITION p = node.m_attributes.GetStartPosition(); p != nullptr;) {
                node.m_attributes.GetNextAssoc(p, key, value);
                out.append(1, u'|').append(key.View()).append(1, u'=').append(value.View());
            }
            out += u'\n';
        },
        [](CSiteNode&, size_t) {});
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const CString text = halyard::fuzz::Utf16Of(data, size);
    const CString later = text.Mid(text.GetLength() / 2);

    CSiteXml reader;
    reader.Parse(text);
    const std::u16string first = Describe(reader);
    if (first.empty())
        std::abort(); // the root is always there
    reader.Parse(text);
    if (Describe(reader) != first)
        std::abort(); // parsing again gives the same tree

    reader.m_root.m_attributes.RemoveAll(); // a new text leaves the root's map
    reader.Parse(later);
    CSiteXml fresh;
    fresh.Parse(later);
    if (Describe(reader) != Describe(fresh))
        std::abort();
    return 0;
}
