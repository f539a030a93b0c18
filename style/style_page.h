// CStylePage: the "Style" page of the property sheet (template 31288). It
// shows and returns one MenuStyle, the menu's style settings.
//
// How a sheet hosts it:
// - Construct it with a parent (`new CStylePage(parent)`); its objectName is
//   "31288", its windowTitle "Style", every control carries its id as its
//   objectName. Its controls exist at once but are filled only when the page
//   is created.
// - SetStyle() hands it the settings, before the page is first shown or at
//   any time after (undo); the page sets no defaults of its own.
// - The page is created the first time it is shown (or when OnInitDialog()
//   is called, which runs once): the lists are filled, Exchange(false) moves
//   the value into the controls, the font and the two sizes are selected.
// - Style() answers the value as the controls show it now, by the
//   exchange's rules but without its message: an edit that holds no integer
//   or a list without a selection keeps the value held before. The page
//   emits styleChanged() whenever the designer changes that value; SetStyle
//   does not.
// - Before the user leaves the page (another page, or OK while this page is
//   the active one) call OnKillActive(). It moves the controls into the
//   value (Exchange(true)); it answers false when an edit holds no
//   integer, after telling the user "Please enter an integer." and putting
//   the focus on that edit, and the sheet then stays on this page. A page
//   that was never created answers true and keeps the value it was given.
//   Exchanged() is the value as the last exchange left it: what OK takes.
// - The font list selects the stored family; a name that is not installed
//   shows as its own entry, "Arial (not installed)", with a line beside the
//   list naming the face that stands in for it in the preview.
// - Picking a font name or a font size takes it into the value at once.
// - m_strSubFontName, m_nAnimation (its list is hidden) and m_nDisplayMode
//   have no control the designer sees; they pass through unchanged.
#pragma once

#include "core/menu_style.h"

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

    // Fills the lists and shows the value in the controls; once.
    void OnInitDialog();
    bool IsCreated() const { return m_bCreated; }

    void SetStyle(const MenuStyle& style);
    MenuStyle Style() const;
    const MenuStyle& Exchanged() const { return m_style; }

    // Moves every value between the held value and the controls, in the
    // page's exchange order: towards the controls when `bSave` is false,
    // towards the value when it is true. Saving stops at the first edit
    // that holds no integer (told to the user, focus on the edit) and then
    // answers false; the fields exchanged before it are already written.
    bool Exchange(bool bSave);

    // Leaving the page: the save exchange of a created page.
    bool OnKillActive();

signals:
    void styleChanged();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildControls();
    void DoDataExchange(CDataExchange* pDX, MenuStyle& style);
    void ShowStyle();
    void OnControlChanged();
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
    MenuStyle m_style;
    // The value last shown or announced, and whether the page is showing a
    // value itself, so that only the designer's changes are announced.
    MenuStyle m_announced;
    bool m_bShowing = false;
};
