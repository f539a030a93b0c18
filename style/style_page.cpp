/*
 * Moves a menu's style settings between a held value, m_style, and the page's controls, and
 * announces the designer's edits. ShowStyle fills the controls; their change signals lead to
 * OnControlChanged, which reads the value back through Style() and compares it with m_announced.
 * Edits, lists, check boxes and colours reach m_style in a saving Exchange, while the font name
 * and the two sizes are written there when picked. OnInitDialog must come before the controls are
 * read, since the lists are empty until then; m_bCreated guards this. Picker messages also take a
 * second path, which refreshes the contrast figures.
 */
#include "style/style_page.h"

#include "style/accessibility.h"
#include "style/color_messages.h"
#include "style/color_picker.h"
#include "style/contrast.h"
#include "style/contrast_badge.h"
#include "style/data_exchange.h"
#include "style/font_combo.h"
#include "style/spin_button.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>

#include <map>
#include <string_view>

namespace {

// A list's selection index. A stored value that names no entry shows no
// selection and is kept as it was, unless the designer picks an entry.
void ExchangeListIndex(CDataExchange* pDX, int nIDC, int& index)
{
    // Only a save could lose the number: a stored 7 in three-entry list 5045 selects nothing, so
    // the save returns early and index stays 7.
    if (pDX->m_bSaveAndValidate) {
        const auto* combo = pDX->m_pDlgWnd->findChild<QComboBox*>(QString::number(nIDC));
        if (combo != nullptr && combo->currentIndex() < 0)
            return;
    }
    DDX_CBIndex(pDX, nIDC, index);
}

// The fixed entries of the template's lists.
struct ListEntries {
    int nID;
    // A text's position is the index kept in the style: in 5045, 1 means "center", so reordering
    // changes what stored styles mean. A null pointer fills an unused place.
    const char* texts[3];
};
constexpr ListEntries kListEntries[] = {
    {5044, {"none", "slide", nullptr}},
    {5045, {"left", "center", "right"}},
    {158, {"onmouseover", "onclick", nullptr}},
    {5053, {"left", "center", "right"}},
};

// The sizes both font size lists offer, in points.
constexpr int kFontSizes[] = {6, 7, 8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};

QString ToQString(const CString& text)
{
    return QString::fromUtf16(text.GetString(), text.GetLength());
}

CString FromQString(const QString& text)
{
    return CString(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<size_t>(text.size())));
}

// Clearing first keeps a repeated call from doubling the entries. A size outside kFontSizes, such
// as 13, is not found, so the index becomes -1 and the list shows no selection; the stored size is
// untouched.
void FillSizes(QComboBox* combo, int selected)
{
    combo->clear();
    for (int size : kFontSizes)
        combo->addItem(QString::number(size));
    combo->setCurrentIndex(combo->findText(QString::number(selected), Qt::MatchExactly));
}

} // namespace

CStylePage::CStylePage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QString::number(IDD));
    setWindowTitle(QStringLiteral("Style"));
    InstallStyleAccessibility();
    BuildControls();
    // activated fires only for a user's pick, so selecting entries in code never writes to
    // m_style. On a pick currentIndexChanged comes first, when m_style still has the old name or
    // size; the activated slot then stores the new one and announces it.
    connect(m_pFontName, &QComboBox::activated, this, &CStylePage::OnSelChangeFontName);
    connect(m_pFontName, &QComboBox::currentIndexChanged, this, &CStylePage::UpdateFontStandIn);
    connect(m_pFontSize, &QComboBox::activated, this, &CStylePage::OnSelChangeFontSize);
    connect(m_pSubFontSize, &QComboBox::activated, this, &CStylePage::OnSelChangeSubFontSize);
    // These searches find only controls that already exist, so they must follow BuildControls.
    for (QLineEdit* edit : findChildren<QLineEdit*>())
        connect(edit, &QLineEdit::textChanged, this, &CStylePage::OnControlChanged);
    for (QComboBox* list : findChildren<QComboBox*>())
        connect(list, &QComboBox::currentIndexChanged, this, &CStylePage::OnControlChanged);
    for (QCheckBox* check : findChildren<QCheckBox*>())
        connect(check, &QCheckBox::toggled, this, &CStylePage::OnControlChanged);
    for (CColorPicker* picker : findChildren<CColorPicker*>())
        connect(picker, &CColorPicker::PickerMessage, this, &CStylePage::OnControlChanged);
}

CStylePage::~CStylePage() = default;

// Searches the whole child tree, as the controls sit inside group boxes. The result is null when
// no child has both this id as its name and the type T.
template <class T>
T* CStylePage::Control(int nID) const
{
    return findChild<T*>(QString::number(nID));
}

void CStylePage::showEvent(QShowEvent* event)
{
    OnInitDialog();
    QWidget::showEvent(event);
}

void CStylePage::OnInitDialog()
{
    if (m_bCreated)
        return;
    // Set before ShowStyle, whose closing Style() call reads the controls only on a created page.
    m_bCreated = true;
    // Adding the first entry to an empty list moves its index from -1 to 0 and signals a change;
    // without this flag the half-filled page would be announced as an edit.
    const QScopedValueRollback showing(m_bShowing, true);

    // The lists' entries of the template, then the values.
    for (const ListEntries& list : kListEntries) {
        auto* combo = Control<QComboBox>(list.nID);
        for (const char* text : list.texts) {
            if (text != nullptr)
                combo->addItem(QString::fromLatin1(text));
        }
    }
    m_pFontName->Fill();
    ShowStyle();

    for (int nID : {718, 723, 719, 724, 725, 726, 729, 727, 731, 734, 735})
        Control<CSpinButtonCtrl>(nID)->SetRange(0, 99);
    // 732 steps the breakpoint, a page width, and so needs a wider range than the other spins.
    Control<CSpinButtonCtrl>(732)->SetRange(0, 9999);
}

void CStylePage::ShowStyle()
{
    const QScopedValueRollback showing(m_bShowing, true);
    Exchange(false);
    // The stored family, or its own entry when it is not installed; the
    // name stays the stored one until the user picks another.
    m_pFontName->SelectFace(ToQString(m_style.m_strFontName));
    // Called directly because currentIndexChanged stays silent when the new style selects the same
    // index.
    UpdateFontStandIn();
    FillSizes(m_pFontSize, m_style.m_nFontSize);
    FillSizes(m_pSubFontSize, m_style.m_nSubFontSize);
    // The baseline is what the controls read back, not m_style, so a value that a control returns
    // differently is not taken for the designer's change.
    m_announced = Style();
}

void CStylePage::SetStyle(const MenuStyle& style)
{
    m_style = style;
    m_announced = style;
    if (m_bCreated)
        ShowStyle();
}

MenuStyle CStylePage::Style() const
{
    // Starting from the held value carries along the font name, the sizes and every field the
    // exchange skips or cannot read.
    MenuStyle shown = m_style;
    if (m_bCreated) {
        // A saving pass only reads the controls; it writes into `shown`.
        CDataExchange dx(const_cast<CStylePage*>(this), true, CDataExchange::kKeepWhatFails);
        const_cast<CStylePage*>(this)->DoDataExchange(&dx, shown);
    }
    return shown;
}

// An unreadable edit falls back to m_style, not to the last announcement. With 5 held, typing 7
// announces 7; emptying the edit then reads 5 again and announces that.
void CStylePage::OnControlChanged()
{
    if (m_bShowing)
        return;
    MenuStyle shown = Style();
    if (shown == m_announced)
        return;
    // Stored before the signal, so a slot that causes another change is compared with the current
    // value.
    m_announced = std::move(shown);
    emit styleChanged();
}

bool CStylePage::OnKillActive()
{
    return !m_bCreated || Exchange(true);
}

bool CStylePage::Exchange(bool bSave)
{
    CDataExchange dx(this, bSave);
    // Saving writes straight into m_style, whereas Style() passes a copy to the same routine.
    DoDataExchange(&dx, m_style);
    if (!bSave)
        UpdateContrast();
    return !dx.Failed();
}

// The order decides which bad edit stops a save: if 172 and 733 both hold no integer, 172 is
// reported. The font name and sizes are absent because their pick handlers store them.
void CStylePage::DoDataExchange(CDataExchange* pDX, MenuStyle& style)
{
    // The spins, pickers and lists are bound when the page is built; here
    // the values move, in the template's exchange order.
    ExchangeListIndex(pDX, 5044, style.m_nAnimation);
    DDX_Text(pDX, 162, style.m_rcPadding.bottom);
    DDX_Text(pDX, 720, style.m_rcPadding.left);
    DDX_Text(pDX, 169, style.m_rcPadding.right);
    DDX_Text(pDX, 721, style.m_rcPadding.top);
    DDX_Text(pDX, 171, style.m_rcSubPadding.bottom);
    DDX_Text(pDX, 728, style.m_rcSubPadding.left);
    DDX_Text(pDX, 170, style.m_rcSubPadding.right);
    DDX_Text(pDX, 722, style.m_rcSubPadding.top);
    DDX_Check(pDX, 5047, style.m_bBold);
    DDX_Check(pDX, 5048, style.m_bItalic);
    DDX_Check(pDX, 5050, style.m_bSubBold);
    DDX_Check(pDX, 5051, style.m_bSubItalic);
    DDX_Check(pDX, 5049, style.m_bUnderline);
    DDX_Check(pDX, 5052, style.m_bSubUnderline);
    DDX_Text(pDX, 730, style.m_nBorderRadius);
    ExchangeListIndex(pDX, 5045, style.m_nTextAlign);
    DDX_Text(pDX, 172, style.m_nBreakpoint);
    ExchangeListIndex(pDX, 5053, style.m_nSubTextAlign);
    DDX_Text(pDX, 733, style.m_nBorderWidth);
    DDX_Text(pDX, 173, style.m_nIconOffset);
    ExchangeListIndex(pDX, 158, style.m_nEvent);
    ExchangePickerColor(pDX, 156, style.m_clrBorder);
    ExchangePickerColor(pDX, 155, style.m_clrBackground);
    ExchangePickerColor(pDX, 152, style.m_clrText);
    ExchangePickerColor(pDX, 160, style.m_clrSubBackgroundHover);
    ExchangePickerColor(pDX, 159, style.m_clrSubBackground);
    ExchangePickerColor(pDX, 161, style.m_clrSubTextHover);
    ExchangePickerColor(pDX, 153, style.m_clrSubText);
    ExchangePickerColor(pDX, kIdBackgroundHover, style.m_clrBackgroundHover);
    ExchangePickerColor(pDX, kIdTextHover, style.m_clrTextHover);
}

void CStylePage::OnSelChangeFontName(int index)
{
    // FaceNameAt gives the bare family, without the "(not installed)" that an entry's text can
    // carry. The name must be stored before OnControlChanged, because Style() copies it from
    // m_style.
    if (index >= 0)
        m_style.m_strFontName = FromQString(m_pFontName->FaceNameAt(index));
    OnControlChanged();
}

void CStylePage::OnSelChangeFontSize(int index)
{
    if (index >= 0)
        m_style.m_nFontSize = _wtoi(FromQString(m_pFontSize->itemText(index)));
    OnControlChanged();
}

void CStylePage::OnSelChangeSubFontSize(int index)
{
    if (index >= 0)
        m_style.m_nSubFontSize = _wtoi(FromQString(m_pSubFontSize->itemText(index)));
    OnControlChanged();
}

void CStylePage::OnPickerMessage(UINT message, COLORREF clr, int controlId)
{
    // While a popup is open its colour under the pointer shows in the
    // figures; once it ends they follow the buttons again.
    const auto* picker = Control<CColorPicker>(controlId);
    if (message == PKM_CHANGED && picker != nullptr && picker->IsActive()) {
        m_nPreviewPicker = controlId;
        m_clrPreview = clr;
    } else {
        // No picker has the id 0, so ShownColor goes back to reading every button.
        m_nPreviewPicker = 0;
    }
    UpdateContrast();
}

COLORREF CStylePage::ShownColor(int controlId) const
{
    if (controlId == m_nPreviewPicker)
        return m_clrPreview;
    const auto* picker = Control<CColorPicker>(controlId);
    return picker != nullptr ? picker->GetColor() : kNoColor;
}

// Hover text is measured against 155, not against the kIdBackgroundHover picker, since the
// published page shows a hovered main item on the bar's background. Every id in the table needs a
// picker on the page: the last loop uses the pointer unchecked.
void CStylePage::UpdateContrast()
{
    // Each figure, and the descriptions of the two colours' buttons, which
    // tell a screen reader what the figure shows. A background that two
    // texts stand on tells both.
    const struct {
        CContrastBadge* badge;
        int text;
        int background;
        const char* textName;
        const char* backgroundName;
    } pairs[] = {
        {m_pContrastMain, 152, 155, "main menu text colour", "main menu background"},
        {m_pContrastMainHover, kIdTextHover, 155, "main menu hover text colour", "main menu background"},
        {m_pContrastSub, 153, 159, "sub-menu text colour", "sub-menu background"},
        {m_pContrastSubHover, 161, 160, "sub-menu hover text colour", "sub-menu hover background"},
    };
    // Notes are gathered by picker id before being set, so 155, which is in two pairs, gets both
    // sentences joined in one note.
    std::map<int, QStringList> notes;
    for (const auto& pair : pairs) {
        const COLORREF text = ShownColor(pair.text);
        const COLORREF background = ShownColor(pair.background);
        pair.badge->SetColors(text, background);
        notes[pair.text].append(ContrastInWords(text, background, QStringLiteral("against the %1").arg(QLatin1String(pair.backgroundName))));
        notes[pair.background].append(ContrastInWords(text, background, QStringLiteral("with the %1").arg(QLatin1String(pair.textName))));
    }
    for (const auto& [id, sentences] : notes)
        Control<CColorPicker>(id)->SetDescriptionNote(sentences.join(QStringLiteral(". ")));
}

void CStylePage::UpdateFontStandIn()
{
    const int index = m_pFontName->currentIndex();
    // With no selection the index is -1, which counts as not missing and hides the line.
    const bool missing = index >= 0 && !m_pFontName->IsInstalledAt(index);
    m_pFontStandIn->setVisible(missing);
    if (!missing)
        return;
    const QString name = m_pFontName->FaceNameAt(index);
    m_pFontStandIn->setText(QStringLiteral("Preview: %1").arg(StandInFamily(name)));
    // The two-argument arg() replaces both markers in one pass, so a font name containing "%2" is
    // not expanded itself.
    m_pFontStandIn->setToolTip(QStringLiteral("\"%1\" is not installed here; the preview shows %2 in its place. The "
                                              "published page keeps \"%1\": a browser uses it where it is "
                                              "installed, or a stand-in of its own.")
                                   .arg(name, StandInFamily(name)));
}
