// What a link's URL says about it, without any window: the kind the link
// dialog shows for a stored URL, what each kind shows in the dialog, and
// the small text rules of the dialog (targets, bookmarks, page names).
//
// Stored forms: an external address as typed ("http://" to start with); a
// project page as its "url" attribute, optionally with "#" and a bookmark,
// or "#" and a bookmark alone for the page being edited; "mailto:" and the
// address; "file://" and the full local path; one of the eight
// "smartlink://" navigations, which the dialog recognises and keeps but
// does not offer.
#pragma once

#include "core/site_xml.h"
#include "platform/cstring.h"

#include <functional>
#include <vector>

namespace halyard::editor {

// Positions in the link kind list; a smart link selects none of them.
enum LinkKind : int {
    kKindNone = -1,
    kKindExternal = 0,
    kKindPage = 1,
    kKindEmail = 2,
    kKindFile = 3,
};

inline constexpr int kLinkKindCount = 4;
extern const WCHAR* const kLinkKindNames[kLinkKindCount];

inline constexpr int kTargetChoiceCount = 3;
extern const WCHAR* const kTargetChoiceNames[kTargetChoiceCount];
inline constexpr int kTargetValueCount = 4;
extern const WCHAR* const kTargetValues[kTargetValueCount];

inline constexpr int kSmartLinkCount = 8;
extern const WCHAR* const kSmartLinkNames[kSmartLinkCount];
extern const WCHAR* const kSmartLinkUrls[kSmartLinkCount];

// What the page name shows until a page is chosen.
extern const WCHAR* const kPagePrompt;

// The control that stands in the place shared by the URL, the page name,
// the file name and the type list.
enum class LinkInput { None, Url, PageName, FileName, TypeList };
// The button beside it.
enum class LinkButton { None, Select, Browse };

struct LinkKindView {
    const WCHAR* pszLabel; // the label before the shared place
    LinkInput input;
    LinkButton button;
    bool bTargetEnabled;   // the target choice and the target value
    bool bBookmarkEnabled;
};

// The view of kind 0 to 4.
const LinkKindView& ViewOfKind(int kind);
// A smart link as found on opening: its type list stays hidden.
const LinkKindView& RecognisedSmartLinkView();

// Whether the URL has a ":" and, if so, the text before the first one in
// lower case.
bool GetUrlScheme(const CString& url, CString& scheme);

// The entry of the smart link list for the URL, or -1.
int SmartLinkIndex(const CString& url);

// The target choice of a stored target: 0 for none or "_self", 1 for
// "_blank" (any case), 2 for any other window or frame name.
int TargetChoiceOf(const CString& target);
// The target stored when the user picks a choice: "_self", "_blank", or
// empty text for a name still to be typed.
CString TargetOfChoice(int choice);

// The page name in a page URL: the text after its last "/", cut before its
// last "." when there is one.
CString PageNameOfUrl(const CString& url);

// The URL after the user picks bookmark B in the bookmark list while the
// dialog shows kind: an empty B cuts the URL before its first "#"; a
// bookmark of a project page replaces everything from the first "#" or is
// appended; any other kind keeps the URL.
CString UrlWithBookmark(const CString& url, const CString& bookmark, int kind);

// What the dialog shows for a stored URL when it opens. The bookmark list
// then holds an empty entry and the bookmarks of bookmarkPage, or stays as
// the current page filled it when bookmarkPage is null.
struct LinkRecognition {
    int nKind = kKindExternal;
    const LinkKindView* pView = nullptr;
    CString strPageName;              // what the page name shows
    CSiteNode* pBookmarkPage = nullptr; // a page found by the URL's page name
    CString strBookmark;              // the entry to select when bSelectBookmark
    bool bSelectBookmark = false;
    bool bFileName = false;           // strFileName replaces the file name
    CString strFileName;
    int nSmartLink = -1;              // the entry of the hidden type list
};

// currentBookmarks are the bookmarks of the page being edited, as the list
// holds them before the URL is looked at (empty when there is no such page).
// findPage answers FindPageByName from the root for a name (by default it
// is that walk).
using PageLookup = std::function<CSiteNode*(const CString& name)>;
LinkRecognition RecognizeLink(CSiteXml* site, const CString& url, const std::vector<CString>& currentBookmarks,
                              bool haveCurrentPage, const PageLookup& findPage = {});

} // namespace halyard::editor
