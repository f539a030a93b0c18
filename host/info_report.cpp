/*
 * Renders a menu object as an outline for people or as one JSON object. InfoText and InfoJson take
 * the same route through the object: its headers and their links, its style settings, its sizes
 * and its breakpoints. Settings and ForEachBreakpoint serve both, so the reports cannot differ in
 * what they list there. Outline texts pass through Shown, while JSON texts pass through Q and are
 * escaped by QJsonDocument when it is written out.
 */
#include "host/info_report.h"

#include "host/escaped_text.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <cstdio>
#include <functional>
#include <sstream>

namespace halyard::host {

namespace {

// A text of the record as the outline shows it: escaped, so that a caption
// cannot forge a line or drive the terminal.
std::string Shown(const CString& text)
{
    std::string out;
    AppendEscaped(out, text.View(), Escapes::Outline);
    return out;
}

// Passing the length keeps a text whole even if it contains a null character.
QString Q(const CString& text)
{
    return QString::fromUtf16(text.GetString(), text.GetLength());
}

// Eight digits at the least, so 255 reads 0x000000FF; with the prefix and the closing null that
// takes 11 of the 16 characters. JSON carries the same text, not a number.
std::string Colour(COLORREF colour)
{
    char text[16];
    std::snprintf(text, sizeof(text), "0x%08X", colour);
    return text;
}

std::string Rect(const RECT& r)
{
    std::ostringstream out;
    out << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom;
    return out.str();
}

// One setting for both reports: its name, and its value as text and JSON.
struct Setting {
    // Borrowed, not copied: Settings keeps the pointer after the visit that supplied it, so names
    // must live as long as the list, as string literals do.
    const char* name;
    std::string text;
    QJsonValue json;
};

// The declared type of a field selects the overload, and with it the form of the value: an int is
// shown in decimal, a COLORREF in hexadecimal. A style field of a new type needs an overload of
// its own, or it may convert silently to one of these.
Setting Describe(const char* name, int v)
{
    return Setting{name, std::to_string(v), v};
}

Setting Describe(const char* name, const CString& v)
{
    std::string quoted(1, '"');
    quoted += Shown(v);
    quoted += '"';
    return Setting{name, quoted, Q(v)};
}

Setting Describe(const char* name, COLORREF v)
{
    return Setting{name, Colour(v), QString::fromStdString(Colour(v))};
}

Setting Describe(const char* name, const RECT& r)
{
    return Setting{name, Rect(r), QJsonArray{int(r.left), int(r.top), int(r.right), int(r.bottom)}};
}

// The outline prints the settings in the order of the visit; QJsonObject sorts them by name
// instead.
std::vector<Setting> Settings(const CSitoraExtension& o)
{
    std::vector<Setting> settings;
    ForEachMenuStyleField(o, [&settings](const char* name, const auto& value) { settings.push_back(Describe(name, value)); });
    return settings;
}

const char* AnimationName(int animation)
{
    return animation == 0 ? "none" : animation == 1 ? "slide" : "unknown";
}

const char* EventName(int event)
{
    return event == 0 ? "onmouseover" : event == 1 ? "onclick" : "unknown";
}

// The menu as the page and the editor use it: headers and their links.
// Items below a link are never shown or published, so only their number
// is told; that also keeps a record nested a million deep printable.
QJsonObject ItemJson(const CMenuBarItem& item)
{
    return QJsonObject{
        {"text", Q(item.m_strText)}, {"url", Q(item.m_strUrl)},           {"target", Q(item.m_strTarget)},
        {"icon", Q(item.m_strIcon)}, {"linkText", Q(item.m_strLinkText)},
    };
}

QJsonObject HeaderJson(const CMenuBarItem& header)
{
    QJsonObject json = ItemJson(header);
    QJsonArray links;
    for (INT_PTR i = 0; i < header.m_children.GetSize(); ++i) {
        const CMenuBarItem& link = header.m_children[i];
        QJsonObject linkJson = ItemJson(link);
        // The key is present only when there is something to count, so a reader must take its
        // absence as none. The cast picks an integer type that QJsonValue accepts.
        if (!link.m_children.IsEmpty())
            linkJson.insert("unusedItems", static_cast<qint64>(link.m_children.GetSize()));
        links.append(linkJson);
    }
    json.insert("links", links);
    return json;
}

// GetNextAssoc fills key and value and moves position on, to null after the last entry. Both
// strings are reused for the next entry, so a visitor has to copy what it wants to keep.
void ForEachBreakpoint(const CSitoraExtension& o, const std::function<void(const CString&, const CString&)>& visit)
{
    CString key;
    CString value;
    for (POSITION position = o.m_breakpointData.GetStartPosition(); position != nullptr;) {
        o.m_breakpointData.GetNextAssoc(position, key, value);
        visit(key, value);
    }
}

// Builds one line, such as "Home"  url "index.html"  target _blank, leaving out an empty icon or
// target.
void DescribeItem(std::ostringstream& out, const CMenuBarItem& item, const char* indent)
{
    out << indent << "\"" << Shown(item.m_strText) << "\"";
    if (!item.m_strIcon.IsEmpty())
        out << "  icon " << Shown(item.m_strIcon);
    // The outline gives no address or target for a header, whereas ItemJson writes these fields
    // for headers and links alike.
    if (!item.IsHeader()) {
        out << "  url \"" << Shown(item.m_strUrl) << "\"";
        if (!item.m_strTarget.IsEmpty())
            out << "  target " << Shown(item.m_strTarget);
    }
    out << "\n";
}

void DescribeHeader(std::ostringstream& out, const CMenuBarItem& header)
{
    DescribeItem(out, header, "  ");
    for (INT_PTR i = 0; i < header.m_children.GetSize(); ++i) {
        const CMenuBarItem& link = header.m_children[i];
        DescribeItem(out, link, "      ");
        if (!link.m_children.IsEmpty())
            out << "          (" << link.m_children.GetSize() << " items below this link are not used)\n";
    }
}

} // namespace

std::string InfoText(const ExtensionModule& module, CSitoraExtension& object)
{
    std::ostringstream out;
    out << module.ToolbarText() << ": " << module.Description() << "\n";
    out << "interface version " << object.GetVersion() << "\n\n";

    out << "menu (" << object.m_items.GetSize() << " headers, " << object.GetURLCount() << " links)\n";
    for (INT_PTR i = 0; i < object.m_items.GetSize(); ++i)
        DescribeHeader(out, object.m_items[i]);

    out << "\nsettings\n";
    for (const Setting& setting : Settings(object))
        out << "  " << setting.name << " = " << setting.text << "\n";
    // Puts the numbers of these two settings into words; a value other than 0 or 1 reads "unknown"
    // and does not stop the report.
    out << "  (animation " << AnimationName(object.m_nAnimation) << ", opens " << EventName(object.m_nEvent)
        << ")\n";

    int cx = 0;
    int cy = 0;
    object.GetMinimumSize(cx, cy);
    out << "\nbar height " << object.m_nMenuHeight << " px, minimum size " << cx << " x " << cy << " px\n";

    out << "\nbreakpoints (font size | sub-menu font size)\n";
    ForEachBreakpoint(object, [&out](const CString& key, const CString& value) {
        out << "  " << Shown(key) << ": " << Shown(value) << "\n";
    });
    return out.str();
}

std::string InfoJson(const ExtensionModule& module, CSitoraExtension& object)
{
    QJsonArray menu;
    for (INT_PTR i = 0; i < object.m_items.GetSize(); ++i)
        menu.append(HeaderJson(object.m_items[i]));
    QJsonObject settings;
    for (const Setting& setting : Settings(object))
        settings.insert(setting.name, setting.json);
    // The keys are strings and sorted as such, so "1024" comes before "768" in the output.
    QJsonObject breakpoints;
    ForEachBreakpoint(object, [&breakpoints](const CString& key, const CString& value) {
        breakpoints.insert(Q(key), Q(value));
    });
    int cx = 0;
    int cy = 0;
    object.GetMinimumSize(cx, cy);
    const QJsonObject root{
        {"caption", Q(module.ToolbarText())},
        {"description", Q(module.Description())},
        {"interfaceVersion", object.GetVersion()},
        {"menu", menu},
        {"linkCount", object.GetURLCount()},
        {"settings", settings},
        {"menuHeight", object.m_nMenuHeight},
        {"minimumSize", QJsonObject{{"width", cx}, {"height", cy}}},
        {"breakpoints", breakpoints},
    };
    // Indented output already ends with a line break.
    return QJsonDocument(root).toJson(QJsonDocument::Indented).toStdString();
}

} // namespace halyard::host
