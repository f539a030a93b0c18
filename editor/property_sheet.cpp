#include "editor/property_sheet.h"

#include "core/record_bytes.h"
#include "core/sitora_extension.h"
#include "editor/accessible_tabs.h"
#include "editor/help_manual.h"
#include "editor/live_preview.h"
#include "editor/menu_clipboard.h"
#include "editor/sheet_saving.h"
#include "editor/screen_fit.h"
#include "platform/qt/gui_application.h"
#include "platform/qt/window_handle.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QAction>
#include <QUndoStack>
#include <QVBoxLayout>

namespace {

// One change: the sheet's state before and after it. The change is already
// shown when the step is pushed, so its first redo does nothing. Changes
// in a row through one control of the Style page (a number typed, a list
// stepped through) make one step.
class SheetStep : public QUndoCommand {
public:
    SheetStep(CMenuPropertySheet& sheet, SheetState before, SheetState after, const QObject* control)
        : m_sheet(sheet), m_before(std::move(before)), m_after(std::move(after)), m_control(control)
    {
    }
    int id() const override { return m_control != nullptr ? 1 : -1; }
    bool mergeWith(const QUndoCommand* next) override
    {
        const auto* step = static_cast<const SheetStep*>(next);
        if (step->m_control != m_control)
            return false;
        m_after = step->m_after;
        return true;
    }
    void undo() override { m_sheet.ShowState(m_before); }
    void redo() override
    {
        if (!m_bPushed)
            m_bPushed = true;
        else
            m_sheet.ShowState(m_after);
    }

private:
    CMenuPropertySheet& m_sheet;
    SheetState m_before;
    SheetState m_after;
    const QObject* m_control;
    bool m_bPushed = false;
};

} // namespace

CMenuPropertySheet::CMenuPropertySheet(QWidget* parent) : QDialog(parent), m_pUndo(new QUndoStack(this))
{
    setObjectName(QStringLiteral("Halyard"));
    setWindowTitle(QStringLiteral("Halyard"));

    auto* layout = new QVBoxLayout(this);
    m_pPages = new QTabWidget(this);
    QTabBar* tabs = m_pPages->findChild<QTabBar*>();
    halyard::editor::ReadAsPageTabs(tabs);
    tabs->setAccessibleName(QStringLiteral("Page tabs"));
    m_pGeneral = new CGeneralPage;
    m_pStyle = new CStylePage(nullptr);
    m_pPages->addTab(m_pGeneral, QStringLiteral("General"));
    m_pPages->addTab(m_pStyle, QStringLiteral("Style"));
    // The pages scroll when the sheet is smaller than they are: on a small
    // screen, or made smaller by the user; the buttons stay in view.
    m_pScroll = new QScrollArea(this);
    m_pScroll->setObjectName(QStringLiteral("pagesScroll"));
    m_pScroll->setFrameShape(QFrame::NoFrame);
    m_pScroll->setWidgetResizable(true);
    m_pScroll->setWidget(m_pPages);
    layout->addWidget(m_pScroll, 1);
    // Every holder on the way from the sheet to a page's controls has a
    // name, so that a screen reader has something to say of each.
    m_pScroll->setAccessibleName(QStringLiteral("Pages"));
    m_pScroll->viewport()->setAccessibleName(QStringLiteral("Pages"));
    m_pPages->setAccessibleName(QStringLiteral("Property pages"));
    if (auto* stack = m_pPages->findChild<QStackedWidget*>())
        stack->setAccessibleName(QStringLiteral("Current page"));
    m_pGeneral->setAccessibleName(QStringLiteral("General"));
    m_pStyle->setAccessibleName(QStringLiteral("Style"));

    m_pPreview = new CLivePreview(this);
    layout->addWidget(m_pPreview);

    // The host platform's sheet buttons, without mnemonics; no Apply.
    m_pButtons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
    m_pButtons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    m_pButtons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Cancel"));
    m_pButtons->button(QDialogButtonBox::Help)->setText(QStringLiteral("Help"));
    layout->addWidget(m_pButtons);
    connect(m_pButtons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_pButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_pButtons, &QDialogButtonBox::helpRequested, this, [this] { OpenHelpManual(this); });

    m_pGeneral->SetChangeHandler([this] {
        OnEdited(nullptr);
        RefreshPreview();
    });
    // The Style page tells of its changes many at a time (a page being
    // filled): the step is taken once they are all told.
    connect(m_pStyle, &CStylePage::styleChanged, this, [this] {
        m_pStyleControl = QApplication::focusWidget();
        if (!m_bStyleEditPending)
            QTimer::singleShot(0, this, [this] { TakeStyleEdit(); });
        m_bStyleEditPending = true;
        RequestPreview();
    });
    const auto addStep = [this](QList<QKeySequence> keys, void (QUndoStack::*step)()) {
        auto* action = new QAction(this);
        action->setShortcuts(keys);
        connect(action, &QAction::triggered, this, [this, step] {
            TakeStyleEdit();
            (m_pUndo->*step)();
        });
        addAction(action);
    };
    addStep({QKeySequence(Qt::CTRL | Qt::Key_Z)}, &QUndoStack::undo);
    addStep({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)}, &QUndoStack::redo);
    connect(m_pPages, &QTabWidget::currentChanged, this, [this](int index) { OnPageChanged(index); });
    // The keys that switch pages, taken before any control (a list would
    // take Ctrl+Tab as a letter to search for).
    const auto addSwitch = [this](QList<QKeySequence> keys, int step) {
        auto* action = new QAction(this);
        action->setShortcuts(keys);
        connect(action, &QAction::triggered, this,
                [this, step] { SwitchPage((m_pPages->currentIndex() + step) % m_pPages->count()); });
        addAction(action);
    };
    addSwitch({QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageDown)}, 1);
    addSwitch({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), QKeySequence(Qt::CTRL | Qt::Key_Backtab),
               QKeySequence(Qt::CTRL | Qt::Key_PageUp)},
              kPageCount - 1);
}

CMenuPropertySheet::~CMenuPropertySheet() = default;

SheetState CMenuPropertySheet::State()
{
    return {EncodeMenuItems(m_pGeneral->m_menuItems), m_pStyle->Style()};
}

void CMenuPropertySheet::ShowState(const SheetState& state)
{
    CMenuBarItemArray items;
    DecodeMenuItems(state.items, items);
    m_pGeneral->SetMenu(items);
    m_pStyle->SetStyle(state.style);
    m_shown = state;
    RefreshPreview();
}

void CMenuPropertySheet::OnEdited(const QObject* control)
{
    SheetState now = State();
    if (!(now == m_shown)) {
        m_pUndo->push(new SheetStep(*this, m_shown, now, control));
        m_shown = std::move(now);
    }
}

void CMenuPropertySheet::TakeStyleEdit()
{
    if (m_bStyleEditPending)
        OnEdited(m_pStyleControl);
    m_bStyleEditPending = false;
}

void CMenuPropertySheet::reject()
{
    if (!(State() == m_opened)) {
        QMessageBox box(QMessageBox::Question, QStringLiteral("Halyard"),
                        QStringLiteral("Discard your changes to this menu?"), QMessageBox::NoButton, this);
        box.setObjectName(QStringLiteral("discardChanges"));
        QPushButton* discard = box.addButton(QStringLiteral("Discard"), QMessageBox::DestructiveRole);
        box.setDefaultButton(box.addButton(QStringLiteral("Keep editing"), QMessageBox::RejectRole));
        box.exec();
        if (box.clickedButton() != discard)
            return;
    }
    QDialog::reject();
}

void CMenuPropertySheet::Start()
{
    m_pGeneral->OnInitDialog();
    m_opened = m_shown = State();
    m_pUndo->clear();
    m_pPages->setCurrentIndex(kGeneralPage);
    m_pGeneral->m_tree->setFocus();
    RefreshPreview();
    FitToItsScreen();
}

void CMenuPropertySheet::FitToItsScreen()
{
    // The pages at their own size, not the scroll area's guess.
    const QSize pages = m_pPages->sizeHint() - m_pScroll->sizeHint();
    const QSize natural = sizeHint() + pages.expandedTo(QSize(0, 0));
    const QScreen* place = parentWidget() != nullptr ? parentWidget()->screen() : screen();
    resize(halyard::editor::FitToScreen(natural, minimumSizeHint(), place->availableGeometry()));
}

void CMenuPropertySheet::RequestPreview()
{
    // Requests made before the event loop runs again share one refresh: five changes in a row
    // start one timer.
    if (m_bPreviewRequested)
        return;
    m_bPreviewRequested = true;
    QTimer::singleShot(0, this, [this] {
        // Lowered before the refresh, so that a change made during it can queue another.
        m_bPreviewRequested = false;
        RefreshPreview();
    });
}

void CMenuPropertySheet::RefreshPreview()
{
    // The bar shows the main items alone; their links are not drawn.
    CSitoraExtension& model = m_pPreview->Model();
    const CMenuBarItemArray& items = m_pGeneral->m_menuItems;
    model.m_items.SetSize(items.GetSize());
    for (INT_PTR i = 0; i < items.GetSize(); ++i) {
        model.m_items[i] = items[i];
        model.m_items[i].m_children.RemoveAll();
    }
    static_cast<MenuStyle&>(model) = m_pStyle->Style();
    m_pPreview->Refresh();
}

void CMenuPropertySheet::OnPageChanged(int index)
{
    // Leaving the Style page takes its values, unless an edit there holds
    // no integer: then the page stays, with the focus on that edit.
    if (m_nCurrentPage == kStylePage && index != kStylePage && !m_pStyle->OnKillActive()) {
        // Keeps the step back from being reported as another page change. m_nCurrentPage is still
        // kStylePage and needs no update.
        const QSignalBlocker quiet(m_pPages);
        m_pPages->setCurrentIndex(kStylePage);
        return;
    }
    m_nCurrentPage = index;
    RefreshPreview();
}

void CMenuPropertySheet::SwitchPage(int index)
{
    if (m_pPages->currentIndex() == kStylePage && !m_pStyle->OnKillActive())
        return;
    // The focus goes straight to the page coming into view: Qt's own switch
    // hides the page first and hands the focus on to the next control
    // still shown (OK) on the way, which a screen reader would announce.
    QWidget* page = m_pPages->widget(index);
    QWidget* target = page->focusWidget();
    for (QWidget* next = page->nextInFocusChain(); target == nullptr && next != page; next = next->nextInFocusChain()) {
        if ((next->focusPolicy() & Qt::TabFocus) && next->isEnabled() && next->focusProxy() == nullptr &&
            next->isVisibleTo(page) && page->isAncestorOf(next))
            target = next;
    }
    if (target != nullptr)
        target->setFocus(Qt::TabFocusReason);
    m_pPages->setCurrentIndex(index);
}

void CMenuPropertySheet::keyPressEvent(QKeyEvent* event)
{
    // F1, which no control of the pages takes, is the Help button's key.
    if (event->key() == Qt::Key_F1 && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        OpenHelpManual(this);
        return;
    }
    QDialog::keyPressEvent(event);
}

void CMenuPropertySheet::accept()
{
    if (m_pPages->currentIndex() == kStylePage && !m_pStyle->OnKillActive())
        return;
    m_pGeneral->OnApply();
    if (m_commit && !m_commit())
        return;
    QDialog::accept();
}

void CMenuPropertySheet::SetReadOnly(const QString& why)
{
    if (m_pReadOnly == nullptr) {
        m_pReadOnly = new QLabel(this);
        m_pReadOnly->setObjectName(QStringLiteral("readOnly"));
        m_pReadOnly->setWordWrap(true);
        auto* box = static_cast<QVBoxLayout*>(layout());
        box->insertWidget(box->indexOf(m_pButtons), m_pReadOnly);
    }
    m_pReadOnly->setText(why);
    m_pButtons->button(QDialogButtonBox::Ok)->setEnabled(false);
}

void CSitoraExtension::Properties(HWND parent)
{
    halyard::platform::EnsureGuiApplication();
    // Windows need a widgets application; a host whose own Qt application
    // has none gets no sheet rather than an abort.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr)
        return;
    QWidget* owner = halyard::platform::WidgetFromHandle(parent);
    const int depth = DeepestLevel(m_items);
    if (depth > kDeepestEditableLevel) {
        QMessageBox message(QMessageBox::Warning, QStringLiteral("Halyard"),
                            QStringLiteral("This menu nests its entries %1 levels deep; the editor opens menus of at "
                                           "most %2 levels. Nothing was changed.")
                                .arg(depth)
                                .arg(kDeepestEditableLevel),
                            QMessageBox::Ok, owner);
        message.setObjectName(QStringLiteral("menuTooDeep"));
        message.exec();
        return;
    }

    CMenuPropertySheet sheet(owner);
    CGeneralPage& general = sheet.General();
    CopyItemArray(general.m_menuItems, m_items);
    general.m_pSiteStructure = &m_siteStructure;
    sheet.Style().SetStyle(*this);
    sheet.Start();
    const auto writeBack = [&] {
        CopyItemArray(m_items, general.m_menuItems);
        // The links' numbering follows the new tree.
        InvalidateLinkIndex();
        static_cast<MenuStyle&>(*this) = sheet.Style().Exchanged();
        UpdateMenuHeight();
        StoreBreakpointData();
    };

    // A host that keeps the project file stores it on OK, while the sheet
    // is still open to keep the edits if that fails.
    const CHostStore store(owner);
    if (store.IsOffered()) {
        if (const QString why = store.ReadOnlyReason(); !why.isEmpty())
            sheet.SetReadOnly(why);
        const std::vector<BYTE> before = RecordBytes(*this);
        sheet.SetCommit([&] {
            const SaveOutcome outcome = SaveWithChoices(&sheet, store, writeBack, [&] { RestoreRecord(*this, before); });
            if (outcome == SaveOutcome::Discard)
                sheet.Discard();
            return outcome == SaveOutcome::Saved;
        });
        sheet.exec();
        return;
    }
    if (sheet.exec() == QDialog::Accepted)
        writeBack();
}
