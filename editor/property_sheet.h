// The property sheet that Properties runs over the host's window: captioned
// "Halyard", the General page then the Style page, opening on General, with
// OK, Cancel and Help and no Apply, and the live preview under the pages.
// The pages work on copies; Properties writes them back only after OK.
#pragma once

#include "editor/general_page.h"
#include "style/style_page.h"

#include <QDialog>

#include <functional>

class CLivePreview;
class QDialogButtonBox;
class QLabel;
class QScrollArea;
class QTabWidget;

// Menus nested deeper than this are not opened in the sheet: the editor
// itself makes two levels, and Qt's tree walks its levels recursively.
constexpr int kDeepestEditableLevel = 256;

class CMenuPropertySheet : public QDialog {
public:
    explicit CMenuPropertySheet(QWidget* parent = nullptr);
    ~CMenuPropertySheet() override;

    CGeneralPage& General() { return *m_pGeneral; }
    CStylePage& Style() { return *m_pStyle; }
    CLivePreview& Preview() { return *m_pPreview; }
    QTabWidget* Pages() const { return m_pPages; }

    // Once the pages hold their copies: builds the tree, opens on General,
    // draws the first preview and takes the pages' size, as far as the
    // screen the sheet opens on has room.
    void Start();
    // Copies the pages' working state into the preview and redraws it.
    void RefreshPreview();
    // The same once the events at hand are handled: the Style page's
    // controls change many at a time (a page being filled, a value typed),
    // and one redraw follows them all.
    void RequestPreview();

    // OK: the active page's values are taken, the General page applies its
    // tree, then the commit step runs; the sheet closes only when every
    // page accepts and the commit step answers true.
    void accept() override;
    void SetCommit(std::function<bool()> commit) { m_commit = std::move(commit); }
    // A sheet that cannot save: OK disabled, and a line above the buttons
    // saying why.
    void SetReadOnly(const QString& why);

    static constexpr int kGeneralPage = 0;
    static constexpr int kStylePage = 1;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void OnPageChanged(int index);
    void FitToItsScreen();

    CGeneralPage* m_pGeneral;
    CStylePage* m_pStyle;
    QTabWidget* m_pPages;
    QScrollArea* m_pScroll;
    CLivePreview* m_pPreview;
    QDialogButtonBox* m_pButtons;
    int m_nCurrentPage = kGeneralPage;
    bool m_bPreviewRequested = false;
    std::function<bool()> m_commit;
    QLabel* m_pReadOnly = nullptr;
};

// The settings that the Style page edits, copied member by member between
// the extension object, the page and the preview, which all name them
// alike: the template's settings and the bar's two hover colours.
// m_nDisplayMode is not among them.
template <class To, class From>
void CopyStyleSettings(To& to, const From& from)
{
    to.m_nAnimation = from.m_nAnimation;
    to.m_strFontName = from.m_strFontName;
    to.m_nFontSize = from.m_nFontSize;
    to.m_nTextAlign = from.m_nTextAlign;
    to.m_nSubTextAlign = from.m_nSubTextAlign;
    to.m_rcPadding = from.m_rcPadding;
    to.m_rcSubPadding = from.m_rcSubPadding;
    to.m_bBold = from.m_bBold;
    to.m_bItalic = from.m_bItalic;
    to.m_bUnderline = from.m_bUnderline;
    to.m_bSubBold = from.m_bSubBold;
    to.m_bSubItalic = from.m_bSubItalic;
    to.m_bSubUnderline = from.m_bSubUnderline;
    to.m_strSubFontName = from.m_strSubFontName;
    to.m_nSubFontSize = from.m_nSubFontSize;
    to.m_nIconOffset = from.m_nIconOffset;
    to.m_nEvent = from.m_nEvent;
    to.m_clrText = from.m_clrText;
    to.m_clrBackground = from.m_clrBackground;
    to.m_clrBorder = from.m_clrBorder;
    to.m_clrSubText = from.m_clrSubText;
    to.m_clrSubTextHover = from.m_clrSubTextHover;
    to.m_clrSubBackground = from.m_clrSubBackground;
    to.m_clrSubBackgroundHover = from.m_clrSubBackgroundHover;
    to.m_clrTextHover = from.m_clrTextHover;
    to.m_clrBackgroundHover = from.m_clrBackgroundHover;
    to.m_nBorderRadius = from.m_nBorderRadius;
    to.m_nBorderWidth = from.m_nBorderWidth;
    to.m_nBreakpoint = from.m_nBreakpoint;
}
