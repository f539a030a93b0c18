// The addresses of the menu's links as the published page writes them. A
// link that begins with "file://" names a file on the user's disk; the page
// reaches its copy in the publish subfolder that the host's folder list
// assigns to the file's extension. The object's two operations for this,
// GetRealURL and GetPublishSubFolder, are defined in link_addresses.cpp
// beside the helpers below.
#pragma once

#include "core/menu_bar_item.h"
#include "platform/cstring.h"

#include <functional>
#include <string_view>

// Whether the link is a local file link: it begins with "file://". An
// address that only holds the text somewhere else, such as a web address
// whose query names a file, is not.
bool IsFileLink(std::u16string_view url);

// A local file link turned into a site-relative address: "./", then
// subFolder() and "/" when it answers a subfolder, then the file name (the
// text after the last "/"). A link that is no file link, or has no "/"
// after "file://", comes back unchanged, and subFolder is then not asked.
// The subfolder's segments and the file name are percent-encoded, so that
// the address leads to the file whatever its name.
CString RewriteFileLink(const WCHAR* url, const std::function<CString()>& subFolder);

// Appends a relative path ("a/b/name") as a URL path: each segment
// percent-encoded, the "/" between segments kept. Every character outside
// the unreserved set of RFC 3986 (letters, digits, "-", ".", "_", "~") is
// written as the "%XX" of each byte of its UTF-8 form; a lone surrogate
// stands for U+FFFD.
void AppendUrlPath(CString& address, std::u16string_view path);
