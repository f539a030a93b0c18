// CStylePage: the "Style" page of the property sheet (template 31288). It
// edits the style settings of one menu on a copy held in its members.
//
// How a sheet hosts it:
// - Construct it with a parent (`new CStylePage(parent)`); its objectName is
//   "31288", its windowTitle "Style", every control carries its id as its
//   objectName. Its controls exist at once but are filled only when the page
//   is created.
// - Write every setting into the member of the same name before the page is
//   first shown; the page sets no defaults of its own.
// - The page is created the first time it is shown (or when OnInitDialog()
//   is called, which runs once): the lists are filled, Exchange(false) moves
//   the members into the controls, the font and the two sizes are selected.
// - Before the user leaves the page (another page, or OK while this page is
//   the active one) call OnKillActive(). It moves the controls into the
//   members (Exchange(true)); it answers false when an edit holds no
//   integer, after telling the user "Please enter an integer." and putting
//   the focus on that edit, and the sheet then stays on this page. A page
//   that was never created answers true and keeps the members it was given.
// - The font list selects the stored family; a name that is not installed
//   shows as its own entry, "Arial (not installed)", with a line beside the
//   list naming the face that stands in for it in the preview.
// - Picking a font name or a font size takes it into its member at once.
// - Read the members after the sheet closes with OK.
#pragma once

#include "platform/cstring.h"
#include "platform/win_types.h"

#include <QWidget>

class CColorPicker;
class CContrastBadge;
class CDataExchange;
class CFontCombo;
class CSpinButtonCtrl;
class QComboBox;
class QLabel;

class CStylePage : public QWidget {
    Q_OBJECT
public:
    static constexpr int IDD = 31288;
    // The bar's hover colours, which the template does not have.
    static constexpr int kIdBackgroundHover = 5054;
    static constexpr int kIdTextHover = 5055;

    explicit CStylePage(QWidget* parent);
    ~CStylePage() override;

    // Fills the lists and shows the members in the controls; once.
    void OnInitDialog();
    bool IsCreated() const { return m_bCreated; }

    // Moves every value between the members and the controls, in the
    // page's exchange order: towards the controls when `bSave` is false,
    // towards the members when it is true. Saving stops at the first edit
    // that holds no integer (told to the user, focus on the edit) and then
    // answers false; the members exchanged before it are already written.
    bool Exchange(bool bSave);

    // Leaving the page: the save exchange of a created page.
    bool OnKillActive();

    COLORREF m_clrText = 0;
    COLORREF m_clrBackground = 0;
    COLORREF m_clrBorder = 0;
    COLORREF m_clrSubText = 0;
    COLORREF m_clrSubTextHover = 0;
    COLORREF m_clrSubBackground = 0;
    COLORREF m_clrSubBackgroundHover = 0;
    // The bar's colours while a main item is hovered or open. The published
    // page writes the text colour and shows the item on the bar's
    // background, so the hover text's contrast is taken against that.
    COLORREF m_clrTextHover = 0;
    COLORREF m_clrBackgroundHover = 0;

    CString m_strFontName;
    int m_nFontSize = 0;
    CString m_strSubFontName; // no control; carried through unchanged
    int m_nSubFontSize = 0;

    int m_nAnimation = 0;

    RECT m_rcPadding{};
    RECT m_rcSubPadding{};
    BOOL m_bBold = FALSE;
    BOOL m_bItalic = FALSE;
    BOOL m_bSubBold = FALSE;
    BOOL m_bSubItalic = FALSE;
    BOOL m_bUnderline = FALSE;
    BOOL m_bSubUnderline = FALSE;
    int m_nBorderRadius = 0;
    int m_nTextAlign = 0;
    int m_nBreakpoint = 0;
    int m_nSubTextAlign = 0;
    int m_nBorderWidth = 0;
    int m_nIconOffset = 0;
    int m_nEvent = 0;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildControls();
    void DoDataExchange(CDataExchange* pDX);
    void OnSelChangeFontName(int index);
    void OnSelChangeFontSize(int index);
    void OnSelChangeSubFontSize(int index);
    void OnPickerMessage(UINT message, COLORREF clr, int controlId);
    COLORREF ShownColor(int controlId) const;
    void UpdateContrast();
    void UpdateFontStandIn();

    template <class T>
    T* Control(int nID) const;

    CFontCombo* m_pFontName = nullptr;
    QComboBox* m_pFontSize = nullptr;
    QComboBox* m_pSubFontSize = nullptr;
    QLabel* m_pFontStandIn = nullptr;
    CContrastBadge* m_pContrastMain = nullptr;
    CContrastBadge* m_pContrastMainHover = nullptr;
    CContrastBadge* m_pContrastSub = nullptr;
    CContrastBadge* m_pContrastSubHover = nullptr;
    // A colour the pointer is over in an open popup, shown in the contrast
    // figures until the popup ends: the picker's id and the colour.
    int m_nPreviewPicker = 0;
    COLORREF m_clrPreview = 0;
    bool m_bCreated = false;
};
