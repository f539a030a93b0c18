/*
 * Implements the larger operations of a counted UTF-16 string: construction, joining, comparison,
 * searching, slicing, formatting and conversion to and from UTF-8. Null text pointers are taken as
 * empty text in construction, assignment, appending and comparison. Searches and slices work on
 * the string's view, so the stored length bounds them, while raw pointer arguments end at their
 * first zero unit. ToUtf8 takes whole code points from NextCodePoint and passes them to
 * AppendUtf8; FromUtf8 does its own decoding and replaces malformed input with U+FFFD instead of
 * failing.
 */
#include "platform/cstring.h"

#include <cstdarg>
#include <ostream>

size_t WcsLen(const WCHAR* text)
{
    return text == nullptr ? 0 : std::char_traits<WCHAR>::length(text);
}

CString::CString(const WCHAR* text) : m_text(text != nullptr ? text : u"") {}

// The text must hold at least length units, because zeros inside it are copied and do not end it.
// A null text or a length of 0 or less gives an empty string.
CString::CString(const WCHAR* text, int length)
{
    if (text != nullptr && length > 0)
        m_text.assign(text, static_cast<size_t>(length));
}

CString::CString(WCHAR ch, int repeat)
{
    if (repeat > 0)
        m_text.assign(static_cast<size_t>(repeat), ch);
}

CString& CString::operator=(const WCHAR* text)
{
    if (text == nullptr)
        m_text.clear();
    else
        m_text.assign(text);
    return *this;
}

CString& CString::operator=(WCHAR ch)
{
    m_text.assign(1, ch);
    return *this;
}

CString& CString::operator+=(const WCHAR* text)
{
    if (text != nullptr)
        m_text += text;
    return *this;
}

CString operator+(const CString& a, const CString& b)
{
    CString result(a);
    result += b;
    return result;
}

CString operator+(const CString& a, const WCHAR* b)
{
    CString result(a);
    result += b;
    return result;
}

CString operator+(const WCHAR* a, const CString& b)
{
    CString result(a);
    result += b;
    return result;
}

// Orders by code unit, not by code point: a surrogate pair (0xD800 and up) sorts before U+E000 to
// U+FFFF. Only the sign of the result has meaning.
int CString::Compare(const WCHAR* other) const
{
    const std::u16string_view rhs(other != nullptr ? other : u"", WcsLen(other));
    return View().compare(rhs);
}

static int ToIndex(size_t pos)
{
    return pos == std::u16string_view::npos ? -1 : static_cast<int>(pos);
}

int CString::Find(WCHAR ch, int start) const
{
    if (start < 0 || start >= GetLength())
        return -1;
    return ToIndex(View().find(ch, static_cast<size_t>(start)));
}

// Unlike the single-character search, start may equal the length, so an empty sub is found there:
// its result is start itself.
int CString::Find(const WCHAR* sub, int start) const
{
    if (sub == nullptr || start < 0 || start > GetLength())
        return -1;
    return ToIndex(View().find(sub, static_cast<size_t>(start), WcsLen(sub)));
}

int CString::ReverseFind(WCHAR ch) const
{
    return ToIndex(View().rfind(ch));
}

CString CString::Left(int count) const
{
    if (count <= 0)
        return CString();
    return CString(View().substr(0, static_cast<size_t>(count)));
}

CString CString::Mid(int first) const
{
    return Mid(first, GetLength());
}

// A negative first is moved to 0 without shortening count, so Mid(-2, 3) gives the first three
// units. A count past the end is cut by substr, which avoids computing first + count in an int.
CString CString::Mid(int first, int count) const
{
    if (first < 0)
        first = 0;
    if (count <= 0 || first >= GetLength())
        return CString();
    return CString(View().substr(static_cast<size_t>(first), static_cast<size_t>(count)));
}

CString& CString::MakeLower()
{
    for (WCHAR& unit : m_text)
        if (unit >= u'A' && unit <= u'Z')
            unit = static_cast<WCHAR>(unit - u'A' + u'a');
    return *this;
}

// The arguments must match the format's %d and %s in type and order, as nothing checks them. The
// result is built apart from m_text, so the format or an argument may point into this string. A
// null %s adds nothing, and an unknown specifier is copied with its percent sign.
void CString::Format(const WCHAR* format, ...)
{
    std::u16string out;
    va_list args;
    va_start(args, format);
    for (const WCHAR* p = format; p != nullptr && *p != 0; ++p) {
        if (*p != u'%') {
            out += *p;
            continue;
        }
        ++p;
        switch (*p) {
        case u'd':
            for (const char digit : std::to_string(va_arg(args, int)))
                out += static_cast<WCHAR>(digit);
            break;
        case u's':
            if (const WCHAR* text = va_arg(args, const WCHAR*))
                out += text;
            break;
        case u'%':
            out += u'%';
            break;
        case 0:
            // Steps back so that the loop's increment lands on the terminating zero again and not
            // beyond it.
            --p; // a lone '%' at the end is dropped
            break;
        default:
            out += u'%';
            out += *p;
            break;
        }
    }
    va_end(args);
    m_text = std::move(out);
}

CString CString::FromUtf8(std::string_view utf8)
{
    // A UTF-8 text never has fewer bytes than it has UTF-16 units.
    CString result;
    std::u16string& out = result.m_text;
    // Sized for the worst case, one unit per byte, so the loop can write by index without growing;
    // the surplus is cut at the end.
    out.resize(utf8.size());
    size_t written = 0;
    const auto* s = reinterpret_cast<const unsigned char*>(utf8.data());
    const size_t n = utf8.size();
    for (size_t i = 0; i < n;) {
        const unsigned char b = s[i];
        char32_t cp = 0xFFFD;
        size_t length = 1;
        size_t need = 0;
        char32_t min = 0;
        // The lead byte sets how many continuation bytes must follow and the smallest code point
        // that length may encode. 0xC0, 0xC1, stray continuation bytes and 0xF5 upwards match no
        // branch and stay U+FFFD, one byte each.
        if (b < 0x80) {
            cp = b;
        } else if (b >= 0xC2 && b <= 0xDF) {
            need = 1, cp = b & 0x1F, min = 0x80;
        } else if (b >= 0xE0 && b <= 0xEF) {
            need = 2, cp = b & 0x0F, min = 0x800;
        } else if (b >= 0xF0 && b <= 0xF4) {
            need = 3, cp = b & 0x07, min = 0x10000;
        }
        if (need > 0) {
            size_t k = 1;
            while (k <= need && i + k < n && (s[i + k] & 0xC0) == 0x80) {
                cp = (cp << 6) | (s[i + k] & 0x3F);
                ++k;
            }
            // Refuses cut-off sequences, overlong forms (E0 80 80 gives 0, below 0x800),
            // surrogates and values past U+10FFFF. The bytes matched so far then become one
            // U+FFFD: for E2 82 41, two bytes are consumed and 41 is decoded next as 'A'.
            if (k == need + 1 && cp >= min && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF))
                length = k;
            else
                cp = 0xFFFD, length = k > 1 ? k : 1;
        }
        // F0 9F 98 80 decodes to 0x1F600; less 0x10000 that is 0xF600, which splits into 0xD83D
        // and 0xDE00.
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out[written++] = static_cast<char16_t>(0xD800 + (cp >> 10));
            out[written++] = static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        } else {
            out[written++] = static_cast<char16_t>(cp);
        }
        i += length;
    }
    out.resize(written);
    return result;
}

std::string CString::ToUtf8() const
{
    const std::u16string_view text = View();
    std::string out;
    out.reserve(text.size());
    const size_t n = text.size();
    for (size_t i = 0; i < n;) {
        const char32_t cp = NextCodePoint(text, i);
        AppendUtf8(out, IsSurrogate(cp) ? 0xFFFD : cp); // a lone surrogate has no UTF-8 form
    }
    return out;
}

std::ostream& operator<<(std::ostream& out, const CString& text)
{
    return out << text.ToUtf8();
}

// Each continuation byte carries six bits, highest first: 0x20AC becomes E2 82 AC. Surrogates are
// not checked here, so callers must replace them beforehand, as ToUtf8 does.
void AppendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}
