/*
 * Makes a small icon font and stylesheet for one page from the full icon stylesheet and font,
 * which must already lie in the site folder. SupplyIconSubset drives the work: IconClassNames
 * collects the names used in the markup, SelectIconRules keeps the rules for them with their code
 * points, and SubsetFont cuts the font to those characters. One character list serves both the cut
 * and the unicode-range, so the two agree. The cut font is written as WOFF2 and as TTF, and after
 * them the stylesheet that names both.
 */
#include "host/icon_subset.h"

#include "host/project_file.h"
#include "host/supplied_files.h"

#include <hb-subset.h>
#include <woff2/encode.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace halyard::host {

namespace {

bool IsCssSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

std::string Trim(const std::string& text)
{
    size_t start = 0;
    size_t end = text.size();
    while (start < end && IsCssSpace(text[start]))
        ++start;
    while (end > start && IsCssSpace(text[end - 1]))
        --end;
    return text.substr(start, end - start);
}

std::vector<std::string> SplitSelectors(const std::string& prelude)
{
    std::vector<std::string> selectors;
    size_t start = 0;
    // The bound is inclusive so that text after a last comma, even none, still counts as a
    // selector: "a," gives "a" and an empty one. IconOfSelector answers an empty name for that,
    // and it is dropped.
    while (start <= prelude.size()) {
        const size_t comma = std::min(prelude.find(',', start), prelude.size());
        selectors.push_back(Trim(prelude.substr(start, comma - start)));
        start = comma + 1;
    }
    return selectors;
}

// The icon name of a selector ".fa-NAME:before", or an empty text.
std::string IconOfSelector(const std::string& selector)
{
    static const std::string prefix = ".fa-";
    static const std::string suffix = ":before";
    // The length must exceed 4 + 7, which leaves at least one character for the name:
    // ".fa-home:before" has 15 and gives "home", while ".fa-:before" has 11 and gives nothing.
    if (selector.size() <= prefix.size() + suffix.size() || selector.compare(0, prefix.size(), prefix) != 0 ||
        selector.compare(selector.size() - suffix.size(), suffix.size(), suffix) != 0)
        return "";
    return selector.substr(prefix.size(), selector.size() - prefix.size() - suffix.size());
}

// The code point of the declaration content: "\f015"; 0 when there is none.
std::uint32_t ContentCodePoint(const std::string& body)
{
    const size_t content = body.find("content:");
    // Looks for a quote followed by a backslash, from the declaration on. When there is no
    // declaration, npos is carried through to the test below.
    const size_t escape = content == std::string::npos ? content : body.find("\"\\", content);
    if (escape == std::string::npos)
        return 0;
    const size_t start = escape + 2;
    size_t end = start;
    // A CSS escape has at most six hexadecimal digits. For "\f015" the closing quote stops the
    // scan after four, giving 0xF015. With no digit the answer is 0, as stoul would throw on an
    // empty text.
    while (end < body.size() && end < start + 6 && std::isxdigit(static_cast<unsigned char>(body[end])))
        ++end;
    return end == start ? 0 : static_cast<std::uint32_t>(std::stoul(body.substr(start, end - start), nullptr, 16));
}

std::string UnicodeRange(const std::vector<std::uint32_t>& characters)
{
    std::string range;
    for (const std::uint32_t c : characters) {
        char text[16];
        // The code points 0x20 and 0xF015 give "U+20, U+F015".
        std::snprintf(text, sizeof text, "U+%X", static_cast<unsigned>(c));
        range += (range.empty() ? "" : ", ") + std::string(text);
    }
    return range;
}

// HarfBuzz counts references to its objects; each of these deleters gives up the one reference its
// unique_ptr holds.
struct BlobFree {
    void operator()(hb_blob_t* blob) const { hb_blob_destroy(blob); }
};
struct FaceFree {
    void operator()(hb_face_t* face) const { hb_face_destroy(face); }
};
struct InputFree {
    void operator()(hb_subset_input_t* input) const { hb_subset_input_destroy(input); }
};

// Sends what is printed on the standard output and error to nowhere while
// it lives.
class QuietOutput {
public:
    QuietOutput()
    {
        // Text the program printed earlier may still sit in the buffers. It is flushed before the
        // switch, or it would be lost with the library's.
        std::fflush(stdout);
        std::fflush(stderr);
        const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        for (int fd : {1, 2}) {
            // The copy gets a number of 3 or more, clear of the standard descriptors. A stream
            // that could not be saved is not redirected, because it could not be put back. The
            // redirection holds for the whole process, so output from other threads is dropped as
            // well.
            m_saved[fd - 1] = ::fcntl(fd, F_DUPFD_CLOEXEC, 3);
            if (nowhere >= 0 && m_saved[fd - 1] >= 0)
                ::dup2(nowhere, fd);
        }
        if (nowhere >= 0)
            ::close(nowhere);
    }
    ~QuietOutput()
    {
        // Flushed while the descriptors still lead nowhere; otherwise buffered text would come out
        // after they are restored.
        std::fflush(stdout);
        std::fflush(stderr);
        for (int fd : {1, 2}) {
            if (m_saved[fd - 1] >= 0) {
                ::dup2(m_saved[fd - 1], fd);
                ::close(m_saved[fd - 1]);
            }
        }
    }
    QuietOutput(const QuietOutput&) = delete;
    QuietOutput& operator=(const QuietOutput&) = delete;

private:
    int m_saved[2];
};

} // namespace

std::set<std::string> IconClassNames(const std::string& markup)
{
    // Reading more than the browser would only adds a glyph; every class
    // attribute of the module's markup is written in double quotes.
    std::set<std::string> names;
    // The leading space keeps attributes such as data-class from matching.
    static const std::string attribute = " class=\"";
    for (size_t at = markup.find(attribute); at != std::string::npos; at = markup.find(attribute, at)) {
        at += attribute.size();
        const size_t end = std::min(markup.find('"', at), markup.size());
        size_t start = at;
        while (start < end) {
            while (start < end && IsCssSpace(markup[start]))
                ++start;
            size_t stop = start;
            while (stop < end && !IsCssSpace(markup[stop]))
                ++stop;
            // The class list "fa fa-home fa-2x" gives "home" and "2x". A name that is no icon does
            // no harm, since SelectIconRules keeps a selector only when the stylesheet has it with
            // ":before". A bare "fa-" is skipped.
            if (stop - start > 3 && markup.compare(start, 3, "fa-") == 0)
                names.insert(markup.substr(start + 3, stop - start - 3));
            start = stop;
        }
        at = end;
    }
    return names;
}

IconRules SelectIconRules(const std::string& css, const std::set<std::string>& names)
{
    IconRules rules;
    size_t i = 0;
    while (i < css.size()) {
        while (i < css.size() && IsCssSpace(css[i]))
            ++i;
        // If only space was left, i is now css.size(), a position compare still accepts; the
        // search for a brace then fails and ends the loop.
        if (css.compare(i, 2, "/*") == 0) {
            const size_t close = css.find("*/", i + 2);
            const size_t end = close == std::string::npos ? css.size() : close + 2;
            if (rules.licence.empty() && css.compare(i, 3, "/*!") == 0)
                rules.licence = css.substr(i, end - i) + "\n";
            i = end;
            continue;
        }
        const size_t open = css.find('{', i);
        if (open == std::string::npos)
            break;
        size_t close = open;
        // Counting starts on the opening brace, so depth is 1 after the first step and 0 again at
        // its partner. Nested blocks, as in @keyframes, are thus passed over whole. Without a
        // partner, close stops at css.size() and the outer loop ends after this rule.
        for (int depth = 0; close < css.size(); ++close) {
            depth += css[close] == '{' ? 1 : css[close] == '}' ? -1 : 0;
            if (depth == 0)
                break;
        }
        const std::string prelude = Trim(css.substr(i, open - i));
        const std::string body = css.substr(open + 1, std::min(close, css.size()) - open - 1);
        i = close + 1;
        if (prelude.empty() || prelude[0] == '@')
            continue; // the package's font face and animations
        if (prelude == ".fa") {
            rules.css += prelude + " {" + body + "}\n";
            continue;
        }
        std::string selectors;
        // A rule may serve several names for one glyph. From ".fa-close:before, .fa-times:before"
        // a page that uses only "close" keeps the first selector, with the whole body.
        for (const std::string& selector : SplitSelectors(prelude)) {
            const std::string icon = IconOfSelector(selector);
            if (!icon.empty() && names.count(icon) != 0)
                selectors += (selectors.empty() ? "" : ",\n") + selector;
        }
        if (selectors.empty())
            continue;
        rules.css += selectors + " {" + body + "}\n";
        if (const std::uint32_t glyph = ContentCodePoint(body); glyph != 0)
            rules.glyphs.push_back(glyph);
    }
    // Different rules may show the same glyph; each code point is listed once, in ascending order.
    std::sort(rules.glyphs.begin(), rules.glyphs.end());
    rules.glyphs.erase(std::unique(rules.glyphs.begin(), rules.glyphs.end()), rules.glyphs.end());
    return rules;
}

std::vector<std::uint32_t> SubsetCharacters(const std::vector<std::uint32_t>& glyphs)
{
    std::vector<std::uint32_t> characters = glyphs;
    // The space and the no-break space are added whatever the icons are, so the list is not empty
    // even for a page without icons: its range is then "U+20, U+A0".
    characters.push_back(0x20);
    characters.push_back(0xA0);
    std::sort(characters.begin(), characters.end());
    characters.erase(std::unique(characters.begin(), characters.end()), characters.end());
    return characters;
}

std::string SubsetFont(const std::string& ttf, const std::vector<std::uint32_t>& codePoints)
{
    // The blob refers to the memory of ttf without copying it, so ttf must outlive blob and face.
    // The result is copied into a string before they go.
    const std::unique_ptr<hb_blob_t, BlobFree> blob(
        hb_blob_create(ttf.data(), static_cast<unsigned>(ttf.size()), HB_MEMORY_MODE_READONLY, nullptr, nullptr));
    const std::unique_ptr<hb_face_t, FaceFree> face(hb_face_create(blob.get(), 0));
    const std::unique_ptr<hb_subset_input_t, InputFree> input(hb_subset_input_create_or_fail());
    // hb_face_create answers an empty face and not null for data it cannot use, so the glyph count
    // is what shows a bad font.
    if (!input || hb_face_get_glyph_count(face.get()) == 0)
        throw ProjectError("the icon font is not a font that can be cut");
    hb_set_t* unicodes = hb_subset_input_unicode_set(input.get());
    for (const std::uint32_t c : codePoints)
        hb_set_add(unicodes, c);
    const std::unique_ptr<hb_face_t, FaceFree> subset(hb_subset_or_fail(face.get(), input.get()));
    if (!subset)
        throw ProjectError("the icon font could not be cut to the page's icons");
    const std::unique_ptr<hb_blob_t, BlobFree> result(hb_face_reference_blob(subset.get()));
    unsigned length = 0;
    const char* data = hb_blob_get_data(result.get(), &length);
    if (data == nullptr || length == 0)
        throw ProjectError("the icon font could not be cut to the page's icons");
    return std::string(data, length);
}

std::string CompressWoff2(const std::string& ttf)
{
    const auto* data = reinterpret_cast<const std::uint8_t*>(ttf.data());
    // An upper bound, used to size the buffer. The conversion takes length as the room available
    // and sets it to the bytes written, to which out is then cut.
    size_t length = woff2::MaxWOFF2CompressedSize(data, ttf.size());
    std::string out(length, '\0');
    bool converted = false;
    {
        const QuietOutput quiet; // the library reports its figures on the program's output
        converted = woff2::ConvertTTFToWOFF2(data, ttf.size(), reinterpret_cast<std::uint8_t*>(out.data()), &length);
    }
    // Tested after the block above has ended, so the program's output is restored before anything
    // is thrown.
    if (!converted)
        throw ProjectError("the icons' font could not be written as WOFF2");
    out.resize(length);
    return out;
}

std::vector<std::string> IconSubsetPlaces(const std::string& stylesAddress, const std::string& id)
{
    const size_t slash = stylesAddress.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : stylesAddress.substr(0, slash + 1);
    const std::string base = folder + id + "-icons";
    // The order matters: SupplyIconSubset picks these by index. "css/a.css" with the id "m" gives
    // "css/m-icons.woff2" first.
    return {base + ".woff2", base + ".ttf", base + ".css"};
}

std::string SupplyIconSubset(const OutputFolder& site, const std::string& stylesAddress, const std::string& id,
                             const std::string& markup)
{
    const size_t slash = stylesAddress.rfind('/');
    const std::string folderName = slash == std::string::npos ? "" : stylesAddress.substr(0, slash);
    const std::string fontPlace = folderName.empty() ? kIconFontFileName : folderName + "/" + kIconFontFileName;
    const OutputFolder folder = site.Sub(folderName);
    const std::vector<std::string> places = IconSubsetPlaces(stylesAddress, id);
    // Without a slash rfind gives npos, and adding 1 wraps to 0, so the whole place is the name.
    auto nameOf = [](const std::string& place) { return place.substr(place.rfind('/') + 1); };

    // Reading, cutting and compressing are all done before the first write, so a bad stylesheet or
    // font throws with none of the three files written.
    const IconRules rules = SelectIconRules(ReadWholeFile(site.PathOf(stylesAddress)), IconClassNames(markup));
    const std::vector<std::uint32_t> characters = SubsetCharacters(rules.glyphs);
    const std::string ttf = SubsetFont(ReadWholeFile(site.PathOf(fontPlace)), characters);

    WriteFileIn(folder, nameOf(places[0]), CompressWoff2(ttf));
    WriteFileIn(folder, nameOf(places[1]), ttf);
    // The fonts lie beside the stylesheet, and a relative url is resolved against the stylesheet,
    // so bare names are enough. WOFF2 stands first because a browser takes the first format it
    // supports.
    const std::string fontFace = "@font-face {\n"
                                 "  font-family: 'FontAwesome';\n"
                                 "  src: url('" + nameOf(places[0]) + "') format('woff2'), url('" + nameOf(places[1]) +
                                 "') format('truetype');\n"
                                 "  font-weight: normal;\n"
                                 "  font-style: normal;\n"
                                 "  unicode-range: " + UnicodeRange(characters) + ";\n"
                                 "}\n";
    // Written last, so that the stylesheet does not appear before the fonts it names.
    WriteFileIn(folder, nameOf(places[2]), rules.licence + fontFace + rules.css);
    return places[2];
}

} // namespace halyard::host
