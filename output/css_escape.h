// Makes a text safe to place between double quotes in a style sheet that
// sits inside the page's <style> element.
#pragma once

#include "platform/cstring.h"

// Writes each double quote, backslash, "<", ">" and control character (below
// 32, and 127) as a CSS hexadecimal escape: a backslash, the code in
// upper-case hexadecimal without leading zeros, and one blank. Every other
// character is kept as it is.
CString EscapeCssString(const CString& text);
