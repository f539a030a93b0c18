/*
 * Decides from a URL's text, with the project's pages and bookmarks at hand, which kind of link it
 * is and which controls go with that kind. RecognizeLink drives this: a scheme settles the kind at
 * once, while a URL without one is tried as a project page, then as a bookmark, and otherwise
 * counts as external. Its answer points into constant tables here, so the view needs no freeing.
 * Names and views are matched by position, so their order must follow the numbers the functions
 * use.
 */
#include "editor/link_kind.h"

#include "core/menu_bar_item.h"
#include "editor/site_pages.h"

namespace halyard::editor {

const WCHAR* const kLinkKindNames[kLinkKindCount] = {
    u"External web address",
    u"Page in this project",
    u"Email address",
    u"File",
};

const WCHAR* const kTargetChoiceNames[kTargetChoiceCount] = {
    u"Open in the same browser window",
    u"Open in a new browser window",
    u"Open in another window or frame",
};

const WCHAR* const kTargetValues[kTargetValueCount] = {u"_blank", u"_self", u"_parent", u"_top"};

const WCHAR* const kSmartLinkNames[kSmartLinkCount] = {
    u"Parent Page", u"Child Page", u"Next Page", u"Previous Page ", u"Back",
    u"Close the current browser window", u"Print the current page", u"Reload Page",
};

// Runs parallel to kSmartLinkNames, because the one position that SmartLinkIndex answers has to
// mean the same entry in both lists.
const WCHAR* const kSmartLinkUrls[kSmartLinkCount] = {
    u"smartlink://parent", u"smartlink://child", u"smartlink://next", u"smartlink://previous",
    u"smartlink://back",   u"smartlink://close", u"smartlink://print", u"smartlink://reload",
};

const WCHAR* const kPagePrompt = u"Click 'Select' to choose a page";

namespace {

// Indexed by LinkKind. The fifth row, kind 4, lies past kLinkKindCount and so has no name in
// kLinkKindNames.
const LinkKindView kViews[] = {
    {u"&URL:", LinkInput::Url, LinkButton::None, true, false},
    {u"&Page:", LinkInput::PageName, LinkButton::Select, true, true},
    {u"T&o:", LinkInput::Url, LinkButton::None, false, false},
    {u"Filename:", LinkInput::FileName, LinkButton::Browse, true, false},
    {u"Type:", LinkInput::TypeList, LinkButton::None, true, false},
};

const LinkKindView kRecognisedSmartLink = {u"Type:", LinkInput::None, LinkButton::None, true, false};

} // namespace

const LinkKindView& ViewOfKind(int kind)
{
    // Numbers outside the table, kKindNone included, get the external view, which is why
    // RecognizeLink sets a smart link's view itself.
    if (kind < 0 || kind >= static_cast<int>(std::size(kViews)))
        return kViews[kKindExternal];
    return kViews[kind];
}

const LinkKindView& RecognisedSmartLinkView()
{
    return kRecognisedSmartLink;
}

bool GetUrlScheme(const CString& url, CString& scheme)
{
    // The first colon counts wherever it stands: "localhost:8080/a" gives "localhost", which
    // RecognizeLink then takes as external.
    const int colon = url.Find(u':');
    if (colon < 0)
        return false;
    scheme = url.Left(colon);
    scheme.MakeLower();
    return true;
}

int SmartLinkIndex(const CString& url)
{
    for (int i = 0; i < kSmartLinkCount; ++i) {
        if (SameTextNoCase(url.View(), kSmartLinkUrls[i]))
            return i;
    }
    return -1;
}

int TargetChoiceOf(const CString& target)
{
    if (target.IsEmpty() || SameTextNoCase(target.View(), u"_self"))
        return 0;
    if (SameTextNoCase(target.View(), u"_blank"))
        return 1;
    return 2;
}

CString TargetOfChoice(int choice)
{
    switch (choice) {
    case 0:
        return CString(u"_self");
    case 1:
        return CString(u"_blank");
    default:
        return CString();
    }
}

CString PageNameOfUrl(const CString& url)
{
    // For "./docs/intro.html#top" the slash cut leaves "intro.html#top" and the dot cut leaves
    // "intro", so the bookmark goes with the extension.
    const int slash = url.ReverseFind(u'/');
    CString name = slash >= 0 ? url.Mid(slash + 1) : url;
    const int dot = name.ReverseFind(u'.');
    return dot >= 0 ? name.Left(dot) : name;
}

CString UrlWithBookmark(const CString& url, const CString& bookmark, int kind)
{
    const int hash = url.Find(u'#');
    const CString page = hash >= 0 ? url.Left(hash) : url;
    // Tested before the kind, so picking the empty entry strips the bookmark from a URL of any
    // kind.
    if (bookmark.IsEmpty())
        return page;
    if (kind == kKindPage)
        return page + u"#" + bookmark;
    return url;
}

LinkRecognition RecognizeLink(CSiteXml* site, const CString& url, const std::vector<CString>& currentBookmarks,
                              bool haveCurrentPage, const PageLookup& findPage)
{
    LinkRecognition result;
    CString scheme;
    if (GetUrlScheme(url, scheme)) {
        if (scheme == u"mailto") {
            result.nKind = kKindEmail;
        } else if (scheme == u"file") {
            result.nKind = kKindFile;
            // The kind needs only "file" before the colon, but a path is taken only where
            // kFileScheme itself occurs; otherwise bFileName stays false.
            const int at = url.Find(CString(kFileScheme));
            if (at >= 0) {
                result.bFileName = true;
                result.strFileName = url.Mid(at + static_cast<int>(kFileScheme.size()));
            }
        } else if (scheme == u"smartlink") {
            result.nKind = kKindNone;
            result.pView = &RecognisedSmartLinkView();
            result.nSmartLink = SmartLinkIndex(url);
            return result;
        } else {
            result.nKind = kKindExternal;
        }
        result.pView = &ViewOfKind(result.nKind);
        return result;
    }

    // A page of the project, a bookmark of the page being edited, or an
    // address without a scheme, which shows as an external one.
    result.strPageName = kPagePrompt;
    std::vector<CString> bookmarks;
    if (haveCurrentPage) {
        // The empty entry lets a bare "#" match as a page link. Without a current page the list
        // stays empty and "#top" becomes external.
        bookmarks.emplace_back();
        bookmarks.insert(bookmarks.end(), currentBookmarks.begin(), currentBookmarks.end());
    }
    bool pageFound = false;
    if (url.Find(u"./") >= 0) {
        const CString pageName = PageNameOfUrl(url);
        if (CSiteNode* page = findPage ? findPage(pageName) : FindPageByName(site, pageName)) {
            pageFound = true;
            result.nKind = kKindPage;
            result.strPageName = pageName;
            result.pBookmarkPage = page;
            // Replaces the current page's bookmarks, so that the text after "#" is checked against
            // the page the URL leads to.
            bookmarks.assign(1, CString());
            const std::vector<CString> names = BookmarkNames(site, page);
            bookmarks.insert(bookmarks.end(), names.begin(), names.end());
        }
    }
    const int hash = url.Find(u'#');
    if (hash >= 0) {
        const CString bookmark = url.Mid(hash + 1);
        // Finding the page is not enough: "./intro.html#gone" turns external when that page has no
        // bookmark "gone", and the page name goes back to the prompt below.
        result.nKind = kKindExternal;
        for (const CString& entry : bookmarks) {
            if (SameTextNoCase(entry.View(), bookmark.View())) {
                result.nKind = kKindPage;
                result.bSelectBookmark = true;
                result.strBookmark = entry;
                break;
            }
        }
    } else if (!pageFound) {
        result.nKind = kKindExternal;
    }
    if (result.nKind == kKindExternal)
        result.strPageName = kPagePrompt;
    result.pView = &ViewOfKind(result.nKind);
    return result;
}

} // namespace halyard::editor
