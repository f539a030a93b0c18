// A counted string of UTF-16 code units with the operations of the host's
// class library that the module uses. Lower- and upper-casing follow the C
// locale: only the ASCII letters change.
#pragma once

#include "platform/win_types.h"

#include <iosfwd>
#include <string>
#include <string_view>

class CString {
public:
    CString() = default;
    CString(const WCHAR* text);
    CString(const WCHAR* text, int length);
    CString(WCHAR ch, int repeat = 1);
    explicit CString(std::u16string_view text) : m_text(text) {}

    // Conversions at the edges of the program: files, terminals, Qt.
    static CString FromUtf8(std::string_view utf8);
    std::string ToUtf8() const;

    int GetLength() const { return static_cast<int>(m_text.size()); }
    bool IsEmpty() const { return m_text.empty(); }
    void Empty() { m_text.clear(); }

    const WCHAR* GetString() const { return m_text.c_str(); }
    operator const WCHAR*() const { return m_text.c_str(); }
    std::u16string_view View() const { return m_text; }

    WCHAR GetAt(int index) const { return m_text[static_cast<size_t>(index)]; }
    void SetAt(int index, WCHAR ch) { m_text[static_cast<size_t>(index)] = ch; }

    CString& operator=(const WCHAR* text);
    CString& operator=(WCHAR ch);
    CString& operator+=(const CString& other)
    {
        m_text += other.m_text;
        return *this;
    }
    CString& operator+=(const WCHAR* text);
    CString& operator+=(WCHAR ch)
    {
        m_text.push_back(ch);
        return *this;
    }
    void Append(const WCHAR* text, int length) { m_text.append(text, static_cast<size_t>(length)); }
    void Reserve(int length) { m_text.reserve(static_cast<size_t>(length)); }
    // Makes the text length code units long (new ones are zero) and answers
    // its buffer, for writing them in place.
    WCHAR* GetBufferSetLength(int length)
    {
        m_text.resize(static_cast<size_t>(length > 0 ? length : 0));
        return m_text.data();
    }
    // Empties the text and gives up its storage.
    void Release() noexcept { std::u16string().swap(m_text); }

    int Compare(const WCHAR* other) const;

    // Positions are code-unit indexes; -1 when not found.
    int Find(WCHAR ch, int start = 0) const;
    int Find(const WCHAR* sub, int start = 0) const;
    int ReverseFind(WCHAR ch) const;

    CString Left(int count) const;
    CString Mid(int first) const;
    CString Mid(int first, int count) const;

    CString& MakeLower();


    // printf-style formatting of what the module formats: %d (an int), %s
    // (a const WCHAR*) and %%.
    void Format(const WCHAR* format, ...);

    friend bool operator==(const CString& a, const CString& b) { return a.View() == b.View(); }
    friend bool operator==(const CString& a, const WCHAR* b) { return a.Compare(b) == 0; }
    friend bool operator==(const WCHAR* a, const CString& b) { return b.Compare(a) == 0; }
    friend bool operator!=(const CString& a, const CString& b) { return !(a == b); }
    friend bool operator!=(const CString& a, const WCHAR* b) { return !(a == b); }
    friend bool operator<(const CString& a, const CString& b) { return a.View() < b.View(); }

    friend CString operator+(const CString& a, const CString& b);
    friend CString operator+(const CString& a, const WCHAR* b);
    friend CString operator+(const WCHAR* a, const CString& b);
    friend CString operator+(const CString& a, WCHAR b)
    {
        CString result(a);
        result += b;
        return result;
    }

private:
    std::u16string m_text;
};

// Appends one Unicode code point in UTF-8.
void AppendUtf8(std::string& out, char32_t codePoint);

// The digits of hexadecimal numbers as pages, addresses and style sheets
// write them.
inline constexpr char kHexDigits[] = "0123456789ABCDEF";

inline bool IsSurrogate(char32_t unit)
{
    return unit >= 0xD800 && unit <= 0xDFFF;
}

// The character that begins at text[i], with i moved past it: a surrogate
// pair gives its code point, any other unit (a lone surrogate too) itself.
inline char32_t NextCodePoint(std::u16string_view text, size_t& i)
{
    const char32_t unit = text[i++];
    if (unit >= 0xD800 && unit <= 0xDBFF && i < text.size() && text[i] >= 0xDC00 && text[i] <= 0xDFFF)
        return 0x10000 + ((unit - 0xD800) << 10) + (text[i++] - 0xDC00);
    return unit;
}

// Writes the text as UTF-8.
std::ostream& operator<<(std::ostream& out, const CString& text);

// Length of a zero-terminated UTF-16 text.
size_t WcsLen(const WCHAR* text);
