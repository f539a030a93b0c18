/*
 * Edits one link: its text, icon, kind, address, bookmark and target. The members hold the link's
 * values and the controls show them; Exchange copies between the two in either direction. A
 * typical handler saves the controls to the members, changes some members and shows them again, in
 * that order. OnInitDialog runs at the first showing, works out the kind from the stored URL and
 * lets ApplyView show the matching input. At OK, accept adds the URL field to the history and
 * completes the URL of a file link.
 */
#include "editor/link_dialog.h"

#include "core/menu_bar_item.h"
#include "editor/dialog_controls.h"
#include "editor/link_kind.h"
#include "editor/select_page_dialog.h"
#include "editor/site_pages.h"
#include "platform/qt/text_qt.h"
#include "style/accessibility.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

using halyard::editor::IdName;
using halyard::editor::LinkButton;
using halyard::editor::LinkInput;
using halyard::editor::LinkKindView;
using halyard::editor::SetBuddy;
using halyard::platform::FromQString;
using halyard::platform::ToQString;

namespace {

const QString kFileFilter = QStringLiteral("All Files (*.*)");

// With no folder or title given, Qt uses its defaults. A cancelled choice gives an empty path,
// which OnBrowse takes as no change.
QString StandardFileOpen(QWidget* parent, const QString& filter)
{
    return QFileDialog::getOpenFileName(parent, QString(), QString(), filter);
}

// One function is shared by all link dialogs. As a local static it is built at its first use, so
// it does not depend on the order in which other static objects are set up.
CLinkDialog::FileOpenFunction& FileOpen()
{
    static CLinkDialog::FileOpenFunction s_function = StandardFileOpen;
    return s_function;
}

QLabel* Label(const char16_t* text, QWidget* parent)
{
    return new QLabel(QString::fromUtf16(text), parent);
}

QComboBox* DropDownList(int id, QWidget* parent)
{
    auto* list = new QComboBox(parent);
    list->setObjectName(IdName(id));
    ReadAsNamedList(list);
    return list;
}

void AddTexts(QComboBox* list, const WCHAR* const* texts, int count)
{
    for (int i = 0; i < count; ++i)
        list->addItem(QString::fromUtf16(texts[i]));
}

} // namespace

// An empty function puts the standard file dialog back, so OnBrowse has something to call. The
// previous one is returned so that the caller can restore it.
CLinkDialog::FileOpenFunction CLinkDialog::SetFileOpenFunction(FileOpenFunction function)
{
    FileOpenFunction previous = FileOpen();
    FileOpen() = function ? std::move(function) : FileOpenFunction(StandardFileOpen);
    return previous;
}

// Builds and connects the controls but shows no values of the link: the owner sets the members
// after construction, and OnInitDialog reads them at the first showing.
CLinkDialog::CLinkDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(IdName(kTemplateId));
    setWindowTitle(QStringLiteral("Add Link"));
    setModal(true);

    // General: the text and the icon.
    auto* general = new QGroupBox(QStringLiteral("General"), this);
    auto* generalGrid = new QGridLayout(general);
    m_pText = new QLineEdit(general);
    m_pText->setObjectName(IdName(kTextId));
    QLabel* textLabel = Label(u"Te&xt:", general);
    SetBuddy(textLabel, m_pText);
    generalGrid->addWidget(textLabel, 0, 0);
    generalGrid->addWidget(m_pText, 0, 1);
    // The combo box is a member placed under a Qt parent. Members are destroyed before the
    // dialog's base class deletes its child widgets, and a destroyed widget leaves its parent, so
    // it is not deleted twice.
    m_iconCombo.setParent(general);
    QLabel* iconLabel = Label(u"&Icon:", general);
    SetBuddy(iconLabel, &m_iconCombo);
    generalGrid->addWidget(iconLabel, 1, 0);
    generalGrid->addWidget(&m_iconCombo, 1, 1);
    generalGrid->setColumnStretch(1, 1);

    // Link: the kind, the one input of the kind with its button, the bookmark.
    auto* link = new QGroupBox(QStringLiteral("Link"), this);
    auto* linkGrid = new QGridLayout(link);
    m_pKinds = DropDownList(kKindId, link);
    AddTexts(m_pKinds, halyard::editor::kLinkKindNames, halyard::editor::kLinkKindCount);
    QLabel* kindLabel = Label(u"&Link To:", link);
    SetBuddy(kindLabel, m_pKinds);
    linkGrid->addWidget(kindLabel, 0, 0);
    linkGrid->addWidget(m_pKinds, 0, 1, 1, 2);

    // The URL, the page name, the file name and the type list share one
    // place, and Select and Browse another; the kind shows one of each.
    m_pLinkLabel = Label(u"&URL:", link);
    m_pLinkLabel->setObjectName(IdName(kLinkLabelId));
    m_urlCombo.setParent(link);
    m_pPageName = new QLineEdit(link);
    m_pPageName->setObjectName(IdName(kPageNameId));
    m_pPageName->setReadOnly(true);
    // The instruction shows in the empty field and is read as its
    // description; the field's value is a page's name alone.
    m_pPageName->setPlaceholderText(QString::fromUtf16(halyard::editor::kPagePrompt));
    m_pPageName->setAccessibleDescription(QString::fromUtf16(halyard::editor::kPagePrompt));
    m_pFileName = new QLineEdit(link);
    m_pFileName->setObjectName(IdName(kFileNameId));
    m_pTypeList = DropDownList(kTypeListId, link);
    AddTexts(m_pTypeList, halyard::editor::kSmartLinkNames, halyard::editor::kSmartLinkCount);
    linkGrid->addWidget(m_pLinkLabel, 1, 0);
    for (QWidget* input : {static_cast<QWidget*>(&m_urlCombo), static_cast<QWidget*>(m_pPageName),
                           static_cast<QWidget*>(m_pFileName), static_cast<QWidget*>(m_pTypeList)})
        linkGrid->addWidget(input, 1, 1);
    m_pSelect = new QPushButton(QStringLiteral("&Select..."), link);
    m_pSelect->setObjectName(IdName(kSelectId));
    m_pBrowse = new QPushButton(QStringLiteral("&Browse..."), link);
    m_pBrowse->setObjectName(IdName(kBrowseId));
    linkGrid->addWidget(m_pSelect, 1, 2);
    linkGrid->addWidget(m_pBrowse, 1, 2);
    // A grid gives no room to hidden widgets. Reserving the wider button's width and the URL
    // field's height keeps the layout from shifting when the kind changes what is shown.
    linkGrid->setColumnMinimumWidth(2, std::max(m_pSelect->sizeHint().width(), m_pBrowse->sizeHint().width()));
    linkGrid->setRowMinimumHeight(1, m_urlCombo.sizeHint().height());

    m_pBookmarks = DropDownList(kBookmarkId, link);
    QLabel* bookmarkLabel = Label(u"Book&mark:", link);
    SetBuddy(bookmarkLabel, m_pBookmarks);
    linkGrid->addWidget(bookmarkLabel, 2, 0);
    linkGrid->addWidget(m_pBookmarks, 2, 1, 1, 2);
    linkGrid->setColumnStretch(1, 1);

    // Target window or frame.
    auto* target = new QGroupBox(QStringLiteral("Target Window or Frame"), this);
    auto* targetGrid = new QGridLayout(target);
    m_pTargetChoice = DropDownList(kTargetChoiceId, target);
    AddTexts(m_pTargetChoice, halyard::editor::kTargetChoiceNames, halyard::editor::kTargetChoiceCount);
    QLabel* choiceLabel = Label(u"&Target:", target);
    SetBuddy(choiceLabel, m_pTargetChoice);
    targetGrid->addWidget(choiceLabel, 0, 0);
    targetGrid->addWidget(m_pTargetChoice, 0, 1);
    m_pTargetValue = DropDownList(kTargetValueId, target);
    m_pTargetValue->setEditable(true);
    // Pressing Enter must not add the typed frame name to the list, and without a completer the
    // typed name is not altered to match a listed one.
    m_pTargetValue->setInsertPolicy(QComboBox::NoInsert);
    m_pTargetValue->setCompleter(nullptr);
    AddTexts(m_pTargetValue, halyard::editor::kTargetValues, halyard::editor::kTargetValueCount);
    QLabel* valueLabel = Label(u"&Value:", target);
    SetBuddy(valueLabel, m_pTargetValue);
    m_pTargetValue->setAccessibleName(QStringLiteral("Target value"));
    m_pTargetValue->lineEdit()->setAccessibleName(QStringLiteral("Target value"));
    targetGrid->addWidget(valueLabel, 1, 0);
    targetGrid->addWidget(m_pTargetValue, 1, 1);
    targetGrid->setColumnStretch(1, 1);

    auto* buttons = new QDialogButtonBox(this);
    m_pOk = buttons->addButton(QDialogButtonBox::Ok);
    m_pOk->setObjectName(IdName(halyard::editor::kIdOk));
    m_pOk->setDefault(true);
    QPushButton* cancel = buttons->addButton(QDialogButtonBox::Cancel);
    cancel->setObjectName(IdName(halyard::editor::kIdCancel));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(general);
    layout->addWidget(link);
    layout->addWidget(target);
    layout->addWidget(buttons);
    setMinimumWidth(460);

    // The labels of the three groups line up.
    const int labelWidth = std::max({textLabel->sizeHint().width(), iconLabel->sizeHint().width(),
                                     kindLabel->sizeHint().width(), bookmarkLabel->sizeHint().width(),
                                     choiceLabel->sizeHint().width(), valueLabel->sizeHint().width(),
                                     QLabel(QStringLiteral("Filename:")).sizeHint().width()});
    for (QGridLayout* grid : {generalGrid, linkGrid, targetGrid})
        grid->setColumnMinimumWidth(0, labelWidth);

    connect(buttons, &QDialogButtonBox::accepted, this, &CLinkDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CLinkDialog::reject);
    connect(m_pText, &QLineEdit::textChanged, this, &CLinkDialog::OnTextChange);
    // activated is also emitted when the user picks the kind already shown. Without the comparison
    // that would run OnLinkKindChange and, for a page, empty the URL. Setting the index in code
    // does not emit it, so OnInitDialog calls the handler itself.
    connect(m_pKinds, &QComboBox::activated, this, [this](int kind) {
        if (kind != m_nKindShown)
            OnLinkKindChange();
    });
    connect(m_pSelect, &QPushButton::clicked, this, &CLinkDialog::OnSelectPage);
    connect(m_pBrowse, &QPushButton::clicked, this, &CLinkDialog::OnBrowse);
    connect(m_pTargetChoice, &QComboBox::activated, this, &CLinkDialog::OnTargetChoiceChange);
    connect(m_pBookmarks, &QComboBox::activated, this, &CLinkDialog::OnBookmarkChange);
    connect(&m_iconCombo, &QComboBox::activated, this, &CLinkDialog::OnIconChange);
}

// Both show() and exec() pass through here, so the values are loaded once however the dialog is
// opened. The flag is set before the call, so a nested showing cannot start the loading again.
// Hiding and showing the dialog later keeps what was entered.
void CLinkDialog::setVisible(bool visible)
{
    if (visible && !m_bInitialized) {
        m_bInitialized = true;
        OnInitDialog();
    }
    QDialog::setVisible(visible);
}

// With save, the controls overwrite the members; without it, the members overwrite the controls. A
// handler that changed members without saving first would put old values over what the user has
// typed. The icon, the bookmark and the type list are not carried here; their own code handles
// them.
void CLinkDialog::Exchange(bool save)
{
    if (save) {
        m_strText = FromQString(m_pText->text());
        m_strUrl = FromQString(m_urlCombo.currentText());
        m_strPageName = PageNameShown();
        m_nLinkKind = m_pKinds->currentIndex();
        m_strTarget = FromQString(m_pTargetValue->currentText());
        m_strFileName = FromQString(m_pFileName->text());
        m_nTargetChoice = m_pTargetChoice->currentIndex();
        return;
    }
    // setText emits textChanged, and OnTextChange would save all the controls in the middle of
    // this loading. With the text set but the URL field still old, m_strUrl would be overwritten
    // by that old text before it was ever shown. The flag stops this.
    m_bExchanging = true;
    m_pText->setText(ToQString(m_strText));
    m_urlCombo.setEditText(ToQString(m_strUrl));
    ShowPageName(m_strPageName);
    m_pKinds->setCurrentIndex(m_nLinkKind);
    m_pTargetValue->setEditText(ToQString(m_strTarget));
    m_pFileName->setText(ToQString(m_strFileName));
    m_pTargetChoice->setCurrentIndex(m_nTargetChoice);
    m_bExchanging = false;
}

// The members stand for "no page chosen" by the prompt text, the control by an empty field with a
// placeholder. PageNameShown converts back, so the prompt survives a save and load unchanged.
void CLinkDialog::ShowPageName(const CString& name)
{
    m_pPageName->setText(name == halyard::editor::kPagePrompt ? QString() : ToQString(name));
}

CString CLinkDialog::PageNameShown() const
{
    return m_pPageName->text().isEmpty() ? CString(halyard::editor::kPagePrompt) : FromQString(m_pPageName->text());
}

CSiteNode* CLinkDialog::FindCurrentPage(CSiteNode* start)
{
    return halyard::editor::FindCurrentPage(m_pSiteStructure, start);
}

CSiteNode* CLinkDialog::FindPageByName(const CString& name, CSiteNode* start)
{
    return halyard::editor::FindPageByName(m_pSiteStructure, name, start);
}

// Without a node the current page's bookmarks are offered; with neither, the list stays as it is.
// The first entry is an empty one that stands for no bookmark, and SelectEmptyBookmark relies on
// it being at position 0.
void CLinkDialog::FillBookmarks(CSiteNode* node)
{
    if (node == nullptr && m_pCurrentPage == nullptr)
        return;
    if (node == nullptr)
        node = m_pCurrentPage;
    m_pBookmarks->clear();
    m_pBookmarks->addItem(QString());
    for (const CString& name : halyard::editor::BookmarkNames(m_pSiteStructure, node))
        m_pBookmarks->addItem(ToQString(name));
}

void CLinkDialog::SelectEmptyBookmark()
{
    // After the list has been cleared there is no empty entry, so nothing is selected.
    m_pBookmarks->setCurrentIndex(m_pBookmarks->count() > 0 ? 0 : -1);
}

// Saves all the controls, not just the text, so the members follow the fields as a side effect. It
// must therefore not run before the controls have been loaded.
void CLinkDialog::UpdateOkButton()
{
    Exchange(true);
    m_pOk->setEnabled(!m_strText.IsEmpty());
}

// Has to run after ApplyView, which can disable the value field but leaves enabling it to this
// method. It reads the list and not m_nTargetChoice, so a changed member must be shown by Exchange
// first.
void CLinkDialog::UpdateTargetValue()
{
    // A value can be typed only for another window or frame; a stored link
    // of any kind that names a frame shows that name open to change.
    m_pTargetValue->setEnabled(m_pTargetChoice->currentIndex() == 2);
}

void CLinkDialog::ApplyView(const LinkKindView& view)
{
    m_pLinkLabel->setText(QString::fromUtf16(view.pszLabel));
    // For a kind with no input this stays null, so the loop below hides all four controls. The
    // label still needs a buddy then, and the type list serves as one.
    QWidget* input = nullptr;
    QWidget* buddy = m_pTypeList;
    switch (view.input) {
    case LinkInput::Url:
        input = buddy = &m_urlCombo;
        m_urlCombo.setEnabled(true);
        break;
    case LinkInput::PageName:
        input = buddy = m_pPageName;
        break;
    case LinkInput::FileName:
        input = buddy = m_pFileName;
        break;
    case LinkInput::TypeList:
        input = m_pTypeList;
        break;
    case LinkInput::None:
        break;
    }
    for (QWidget* control : {static_cast<QWidget*>(&m_urlCombo), static_cast<QWidget*>(m_pPageName),
                             static_cast<QWidget*>(m_pFileName), static_cast<QWidget*>(m_pTypeList)})
        control->setVisible(control == input);
    SetBuddy(m_pLinkLabel, buddy);
    m_pSelect->setVisible(view.button == LinkButton::Select);
    m_pBrowse->setVisible(view.button == LinkButton::Browse);
    m_pTargetChoice->setEnabled(view.bTargetEnabled);
    if (!view.bTargetEnabled)
        m_pTargetValue->setEnabled(false);
    m_pBookmarks->setEnabled(view.bBookmarkEnabled);
}

// The order matters here: the stored values are shown first, then the history and the site are
// read, then the URL decides kind, page, bookmark and view. Later steps overwrite what the first
// exchange showed.
void CLinkDialog::OnInitDialog()
{
    m_pTargetChoice->setCurrentIndex(-1);
    {
        // The choice is -1 just for this exchange, so that the list shows no selection. The one
        // finally shown is derived from m_strTarget further down.
        const int choice = m_nTargetChoice;
        m_nTargetChoice = -1;
        Exchange(false);
        m_nTargetChoice = choice;
    }
    m_urlCombo.LoadHistory(CString(u"URL_History"));
    // The current page and the page the URL may name, in one walk.
    const CString namedInUrl = halyard::editor::PageNameOfUrl(m_strUrl);
    const halyard::editor::CurrentAndNamedPage pages =
        halyard::editor::FindCurrentAndNamedPage(m_pSiteStructure, namedInUrl);
    // Must be set before FillBookmarks, which falls back on it when called without a node.
    m_pCurrentPage = pages.pCurrent;
    FillBookmarks();

    m_nTargetChoice = halyard::editor::TargetChoiceOf(m_strTarget);
    m_pTargetChoice->setCurrentIndex(m_nTargetChoice);

    // The lookup passed in answers from the walk already done when asked for the name taken from
    // the URL, and searches the site again just for a different name.
    const halyard::editor::LinkRecognition found = halyard::editor::RecognizeLink(
        m_pSiteStructure, m_strUrl, halyard::editor::BookmarkNames(m_pSiteStructure, m_pCurrentPage),
        m_pCurrentPage != nullptr, [&](const CString& name) {
            return name == namedInUrl ? pages.pNamed : FindPageByName(name);
        });
    // The bookmarks of the page found must be in the list before one of them is looked up. If
    // findText finds none it gives -1, and nothing is selected.
    if (found.pBookmarkPage != nullptr)
        FillBookmarks(found.pBookmarkPage);
    if (found.bSelectBookmark)
        m_pBookmarks->setCurrentIndex(m_pBookmarks->findText(ToQString(found.strBookmark), Qt::MatchExactly));
    else
        SelectEmptyBookmark();
    // Setting the index does not emit activated, so OnLinkKindChange does not run and the stored
    // URL is kept.
    m_pKinds->setCurrentIndex(found.nKind);
    ShowPageName(found.strPageName);
    if (found.bFileName) {
        m_strFileName = found.strFileName;
        m_pFileName->setText(ToQString(m_strFileName));
    }
    m_pTypeList->setCurrentIndex(found.nSmartLink);
    ApplyView(*found.pView);
    m_nKindShown = found.nKind;

    if (m_strUrl.IsEmpty()) {
        // A new link starts as a page of the project.
        m_pKinds->setCurrentIndex(halyard::editor::kKindPage);
        OnLinkKindChange();
    }
    UpdateTargetValue();
    if (!m_bNew)
        setWindowTitle(QStringLiteral("Edit Link"));
    m_iconCombo.setFixedHeight(m_pKinds->sizeHint().height());
    m_iconCombo.FillIconPicker(m_strIcon);
    // Comes after the loading because it saves every control back to the members; run earlier, it
    // would replace the link's values with those of controls not yet filled.
    UpdateOkButton();
    // The dialog opens with the focus on its first control, whatever the
    // kind change above focused.
    m_pText->setFocus();
}

void CLinkDialog::OnTextChange()
{
    if (!m_bExchanging)
        UpdateOkButton();
}

// Gives the link the starting values of the newly chosen kind. Kinds without a case of their own
// keep the URL and the target as they are.
void CLinkDialog::OnLinkKindChange()
{
    Exchange(true);
    using namespace halyard::editor;
    switch (m_nLinkKind) {
    case kKindExternal:
        if (m_strUrl.Find(u"./") < 0)
            m_strUrl = u"http://";
        break;
    case kKindPage:
        m_strUrl.Empty();
        m_strPageName = kPagePrompt;
        // No page is chosen now: the bookmarks offered are the edited page's.
        if (m_pCurrentPage != nullptr)
            FillBookmarks();
        else
            m_pBookmarks->clear();
        break;
    case kKindEmail:
        m_strUrl = u"mailto:";
        // Text and choice are reset together, or the exchange below would show a choice that does
        // not fit the target value.
        m_strTarget.Empty();
        m_nTargetChoice = 0;
        break;
    case kKindFile:
        m_strUrl = CString(kFileScheme);
        m_strTarget.Empty();
        m_nTargetChoice = 0;
        break;
    default:
        break;
    }
    // The view is applied before the focus is set, so that the Select or Browse button is already
    // shown when it receives it.
    ApplyView(ViewOfKind(m_nLinkKind));
    m_nKindShown = m_nLinkKind;
    SelectEmptyBookmark();

    if (m_nLinkKind == kKindPage)
        m_pSelect->setFocus();
    else if (m_nLinkKind == kKindFile)
        m_pBrowse->setFocus(); // the URL field is hidden for a file
    else
        m_urlCombo.setFocus();

    // Shows the members changed above. UpdateTargetValue follows because it reads the choice that
    // this puts into the list.
    Exchange(false);
    UpdateTargetValue();
}

void CLinkDialog::OnSelectPage()
{
    // The picker is given the page name as now shown, which is the prompt when no page is chosen.
    Exchange(true);
    CSelectPageDialog picker(this);
    picker.m_pSiteStructure = m_pSiteStructure;
    picker.m_strCurrentPage = m_strPageName;
    // Cancelling leaves the link untouched, since nothing but the save has happened so far.
    if (picker.exec() != QDialog::Accepted)
        return;
    if (CSiteNode* node = picker.m_pSelectedNode) {
        m_strPageName = node->GetAttribute(u"name");
        m_strUrl = node->GetAttribute(u"url");
        // The bookmarks offered now belong to the chosen page. The empty entry is selected
        // afterwards, so that no bookmark of the page chosen before seems to remain.
        FillBookmarks(node);
    }
    m_nLinkKind = halyard::editor::kKindPage;
    SelectEmptyBookmark();
    Exchange(false);
}

void CLinkDialog::OnBookmarkChange()
{
    if (m_pBookmarks->currentIndex() < 0)
        return;
    // The URL is saved first so that the bookmark is applied to what the user has typed. Choosing
    // the empty entry passes an empty bookmark.
    Exchange(true);
    m_strUrl = halyard::editor::UrlWithBookmark(m_strUrl, FromQString(m_pBookmarks->currentText()), m_nLinkKind);
    Exchange(false);
}

void CLinkDialog::OnTargetChoiceChange()
{
    Exchange(true);
    // The choice replaces the target value, including a frame name typed before.
    m_strTarget = halyard::editor::TargetOfChoice(m_nTargetChoice);
    Exchange(false);
    UpdateTargetValue();
}

void CLinkDialog::OnIconChange()
{
    // This is the one place here where the picker changes m_strIcon. A stored name that matches no
    // row shows as "(None)" but is kept until the user picks a row.
    m_strIcon = m_iconCombo.GetSelectedIcon();
}

void CLinkDialog::OnBrowse()
{
    const QString path = FileOpen()(this, kFileFilter);
    if (path.isEmpty())
        return;
    Exchange(true);
    // Browsing fills in just the file name; m_strUrl gets the path in accept, so a name edited by
    // hand after browsing counts as well.
    m_strFileName = FromQString(QDir::toNativeSeparators(path));
    Exchange(false);
}

void CLinkDialog::accept()
{
    Exchange(true);
    // The history takes the text of the URL field itself, so this comes before the exchange below
    // writes m_strUrl back into that field.
    m_urlCombo.AddToHistory();
    // For a file the URL is put together here, from the scheme and the file name just saved, and
    // replaces whatever the hidden URL field held.
    if (m_nLinkKind == halyard::editor::kKindFile)
        m_strUrl = CString(kFileScheme) + m_strFileName;
    Exchange(false);
    QDialog::accept();
}
