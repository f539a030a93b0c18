// Encoders that keep text safe inside HTML markup.
#pragma once

#include "platform/cstring.h"

#include <string_view>

// Caption text for element content (quotes clear) or for an attribute value
// (quotes set): "&", "<" and ">" always become entities, the double quote
// and the apostrophe only with quotes set, and every code unit above 127
// becomes a decimal reference (a surrogate pair one to its code point).
CString EncodeEntities(const CString& text, bool quotes);

// An address, target or icon name for a double-quoted attribute: only the
// double quote, "<" and ">" are replaced, so that the value cannot end the
// attribute or the tag. Everything else, "&" in a query included, stays.
CString EscapeAttributeValue(const CString& value);

// The same two, appending to a text being built.
void AppendEncodedEntities(CString& out, std::u16string_view text, bool quotes);
void AppendEscapedAttributeValue(CString& out, std::u16string_view value);
