// Makes the manual's pictures of the editor from the real widgets: a menu
// object opens its property sheet through Properties, as in the host, and a
// script of steps, played inside the sheet's modal loop, selects entries,
// opens the link and header dialogs, the page picker, the icon picker and
// the colour popup, and saves a grab of each as it stands.
//
//   halyard_manual_grabs OUTPUT_FOLDER SITE_STRUCTURE.xml
//
// Run on the offscreen platform; the screen's pixel ratio decides the
// pictures' density.
#include "grab_script.h"

#include "core/sitora_extension.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include <cstdio>
#include <stdexcept>

namespace {

// A header has the fixed address PARENT and target 1; its links go into m_children. Callers fill
// those before adding the header to the menu, so the array receives a complete entry.
CMenuBarItem Header(const char16_t* text, const char16_t* icon)
{
    CMenuBarItem header;
    header.m_strText = text;
    header.m_strUrl = u"PARENT";
    header.m_strTarget = u"1";
    header.m_strIcon = icon;
    return header;
}

// The caption goes into both text members. The target stays empty unless given; here the outside
// web address and the PDF file pass _blank.
CMenuBarItem Link(const char16_t* text, const char16_t* icon, const char16_t* url, const char16_t* target = u"")
{
    CMenuBarItem link;
    link.m_strText = text;
    link.m_strLinkText = text;
    link.m_strIcon = icon;
    link.m_strUrl = url;
    link.m_strTarget = target;
    return link;
}

// The menu of a small design studio, with one link of every kind.
void FillStudioMenu(CMenuBarItemArray& items)
{
    // The steps in AddEditorSteps find their entries by these captions, letter for letter.
    // Renaming one such as "Our team" here without changing its step makes SelectEntry throw, and
    // the whole script fails.
    items.RemoveAll();
    CMenuBarItem home = Header(u"Home", u"home");
    home.m_children.Add(Link(u"Web Design", u"globe", u"./design.html"));
    home.m_children.Add(Link(u"Hosting", u"server", u"./hosting.html"));
    items.Add(home);
    CMenuBarItem projects = Header(u"Projects", u"folder-o");
    projects.m_children.Add(Link(u"Current projects", u"folder-open", u"./projects.html"));
    projects.m_children.Add(Link(u"Older projects", u"folder", u"./older-projects.html"));
    projects.m_children.Add(Link(u"Under development", u"hourglass-o", u"https://dev.example.org/", u"_blank"));
    items.Add(projects);
    CMenuBarItem about = Header(u"About", u"user");
    about.m_children.Add(Link(u"Our team", u"users", u"./about.html#team"));
    about.m_children.Add(Link(u"Write to us", u"envelope-o", u"mailto:office@example.org"));
    about.m_children.Add(Link(u"Price list (PDF)", u"file-pdf-o", u"file://C:\\Documents\\Pricelist.pdf", u"_blank"));
    items.Add(about);
}

QTreeWidget* MenuTree(QWidget* sheet)
{
    return Control<QTreeWidget>(sheet, QStringLiteral("345"));
}

void SelectEntry(QWidget* sheet, const QString& caption)
{
    QTreeWidget* tree = MenuTree(sheet);
    // The search is recursive because links sit below their headers, and findItems would otherwise
    // look at the top level alone. If two entries had the same caption the first would be taken,
    // so the studio menu keeps its captions distinct.
    const QList<QTreeWidgetItem*> found = tree->findItems(caption, Qt::MatchExactly | Qt::MatchRecursive, 0);
    if (found.isEmpty())
        throw std::runtime_error(("no entry " + caption + " in the tree").toStdString());
    tree->setCurrentItem(found.first());
    tree->scrollToItem(found.first());
    tree->setFocus();
}

// Posts a click on the named button: it may open a modal window.
void PressLater(QWidget* window, const QString& name)
{
    // The button is looked up now and not in the posted call, so that a missing one throws inside
    // the step, where the script turns it into a failure. The posted call keeps a bare pointer:
    // the window must still exist when the event loop gets to it.
    QAbstractButton* button = Control<QAbstractButton>(window, name);
    Later([button] { button->click(); });
}

void Reject(QWidget* window)
{
    // Posted like a button press, so the step returns before its window closes. A window that is
    // not a QDialog is left alone.
    Later([window] {
        if (auto* dialog = qobject_cast<QDialog*>(window))
            dialog->reject();
    });
}

void ShowPage(QWidget* sheet, const QString& pageName)
{
    QWidget* page = Control<QWidget>(sheet, pageName);
    // The first tab widget found below the sheet is taken to hold the pages. The index test also
    // catches a widget that has the right name but is not one of its tabs.
    QTabWidget* pages = sheet->findChild<QTabWidget*>();
    if (pages == nullptr || pages->indexOf(page) < 0)
        throw std::runtime_error(("no page " + pageName + " in the sheet").toStdString());
    pages->setCurrentWidget(page);
}

// The visible pop-up list of a combo box.
QWidget* OpenList(QComboBox* combo)
{
    // The view sits in a pop-up window of its own. Null while that is hidden makes a finder built
    // on this wait for the list.
    QWidget* list = combo->view()->window();
    return list->isVisible() ? list : nullptr;
}

// Only records the steps; nothing runs until the sheet's modal loop does. The actions hold script
// by reference, so it must outlive that loop. Order matters: each step leaves open the window that
// the next one waits for, so a dialog opened by one step has to be rejected before a later step
// can find the sheet as the active modal window again.
void AddEditorSteps(GrabScript& script)
{
    const QString sheetName = QStringLiteral("Halyard");
    const QString linkDialog = QStringLiteral("31762");
    const QString headerDialog = QStringLiteral("31049");
    const QString pagePicker = QStringLiteral("31048");
    const auto sheet = ModalWindow(sheetName);

    script.Add("the General page", sheet, [&script](QWidget* w) {
        ShowPage(w, QStringLiteral("31761"));
        SelectEntry(w, QStringLiteral("Current projects"));
        // Lets the changes that follow from the new selection reach the widgets before the grab.
        QApplication::processEvents();
        script.Save(w, QStringLiteral("sheet-general"));
        // The picture above shows one entry, but the link dialog is to open on another: this one
        // has the web address.
        SelectEntry(w, QStringLiteral("Under development"));
        PressLater(w, QStringLiteral("5028"));
    });
    script.Add("a web address", ModalWindow(linkDialog), [&script](QWidget* w) {
        script.Save(w, QStringLiteral("link-web"));
        Reject(w);
    });

    script.Add("to the page link", sheet, [](QWidget* w) {
        SelectEntry(w, QStringLiteral("Our team"));
        PressLater(w, QStringLiteral("5028"));
    });
    script.Add("a page with a bookmark", ModalWindow(linkDialog), [&script](QWidget* w) {
        script.Save(w, QStringLiteral("link-page"));
        // Opens the page picker on top of the link dialog, which stays open beneath it until the
        // step "back in the page link" rejects it.
        PressLater(w, QStringLiteral("192"));
    });
    script.Add("the page picker", ModalWindow(pagePicker), [&script](QWidget* w) {
        script.Save(w, QStringLiteral("page-picker"));
        QLineEdit* search = Control<QLineEdit>(w, QStringLiteral("1007"));
        search->setFocus();
        // Typed key by key, as a user would. The result is saved in a step of its own, so the list
        // has time to settle after the typing.
        QTest::keyClicks(search, QStringLiteral("older"));
    });
    script.Add("the page picker searching", ModalWindow(pagePicker), [&script](QWidget* w) {
        script.Save(w, QStringLiteral("page-picker-search"));
        Reject(w);
    });
    // With the picker gone the link dialog is the active modal window again. Without this step the
    // next one would wait for the sheet until its time ran out.
    script.Add("back in the page link", ModalWindow(linkDialog), [](QWidget* w) { Reject(w); });

    script.Add("to the e-mail link", sheet, [](QWidget* w) {
        SelectEntry(w, QStringLiteral("Write to us"));
        PressLater(w, QStringLiteral("5028"));
    });
    script.Add("an e-mail address", ModalWindow(linkDialog), [&script](QWidget* w) {
        script.Save(w, QStringLiteral("link-email"));
        Reject(w);
    });

    script.Add("to the file link", sheet, [](QWidget* w) {
        SelectEntry(w, QStringLiteral("Price list (PDF)"));
        PressLater(w, QStringLiteral("5028"));
    });
    script.Add("a file", ModalWindow(linkDialog), [&script](QWidget* w) {
        script.Save(w, QStringLiteral("link-file"));
        Reject(w);
    });

    script.Add("to the icon picker", sheet, [](QWidget* w) {
        SelectEntry(w, QStringLiteral("Web Design"));
        PressLater(w, QStringLiteral("5028"));
    });
    script.Add("the link dialog's icon picker", ModalWindow(linkDialog), [](QWidget* w) {
        QComboBox* icons = Control<QComboBox>(w, QStringLiteral("5065"));
        icons->setFocus();
        // The open list is not a modal window, so the next step cannot use ModalWindow and has its
        // own finder.
        icons->showPopup();
    });
    script.Add(
        "the icon list open",
        [] {
            // Uses findChild and not Control: a missing dialog or combo box means "not yet" here
            // and must answer null, whereas Control would throw.
            QWidget* dialog = QApplication::activeModalWidget();
            QComboBox* icons = dialog != nullptr ? dialog->findChild<QComboBox*>(QStringLiteral("5065")) : nullptr;
            return icons != nullptr ? OpenList(icons) : nullptr;
        },
        [&script](QWidget* list) {
            // The step is handed the list, so the dialog that owns it has to be fetched again.
            QWidget* dialog = QApplication::activeModalWidget();
            QComboBox* icons = Control<QComboBox>(dialog, QStringLiteral("5065"));
            // The list stands as high as the screen: the rows around the
            // chosen icon show what it offers.
            QAbstractItemView* view = icons->view();
            // visualRect answers in the viewport's coordinates, while SavePart wants those of the
            // list window; hence the mapping on the next line.
            const QRect row = view->visualRect(view->currentIndex());
            const QPoint rowAt = view->viewport()->mapTo(list, row.topLeft());
            const int rows = 7;
            // Seven rows above the chosen one, the row itself and seven below make 15. With rows
            // 20 pixels high and the chosen one at y 300, the part starts at 300 - 7 * 20 = 160
            // and is 15 * 20 = 300 high.
            script.SavePart(list, QRect(0, rowAt.y() - rows * row.height(), list->width(), (2 * rows + 1) * row.height()),
                            QStringLiteral("icon-picker"));
            // The list is closed before the dialog it belongs to.
            icons->hidePopup();
            Reject(dialog);
        });

    script.Add("to a new header", sheet, [](QWidget* w) {
        // The icon steps left "Web Design" selected; the header is to be added with no entry
        // current.
        MenuTree(w)->setCurrentItem(nullptr);
        PressLater(w, QStringLiteral("751"));
    });
    script.Add("a new header", ModalWindow(headerDialog), [&script](QWidget* w) {
        QLineEdit* text = Control<QLineEdit>(w, QStringLiteral("142"));
        text->setFocus();
        QTest::keyClicks(text, QStringLiteral("Contact"));
        QComboBox* icons = Control<QComboBox>(w, QStringLiteral("5065"));
        // findText matches the whole text by default, so "envelope" does not pick "envelope-o". If
        // the icon were missing it would answer -1, which leaves the combo box with no choice.
        icons->setCurrentIndex(icons->findText(QStringLiteral("envelope")));
        QApplication::processEvents();
        script.Save(w, QStringLiteral("header-add"));
        Reject(w);
    });
    script.Add("to a header", sheet, [](QWidget* w) {
        SelectEntry(w, QStringLiteral("Projects"));
        // The same button as for the links: on a header it brings up the header dialog, which the
        // next step waits for.
        PressLater(w, QStringLiteral("5028"));
    });
    script.Add("a header", ModalWindow(headerDialog), [&script](QWidget* w) {
        script.Save(w, QStringLiteral("header-edit"));
        Reject(w);
    });

    // Turning the page and saving it are two steps, so the window settles on the new page in
    // between.
    script.Add("the Style page", sheet, [](QWidget* w) { ShowPage(w, QStringLiteral("31288")); });
    script.Add("the Style page shown", sheet, [&script](QWidget* w) {
        script.Save(w, QStringLiteral("sheet-style"));
        QComboBox* fonts = Control<QComboBox>(w, QStringLiteral("5043"));
        fonts->setFocus();
        fonts->showPopup();
    });
    script.Add(
        "the font list open",
        [] {
            // As with the icon list, null means that the step goes on waiting.
            QWidget* sheetWindow = QApplication::activeModalWidget();
            QComboBox* fonts = sheetWindow != nullptr ? sheetWindow->findChild<QComboBox*>(QStringLiteral("5043")) : nullptr;
            return fonts != nullptr ? OpenList(fonts) : nullptr;
        },
        [&script](QWidget* list) {
            QWidget* sheetWindow = QApplication::activeModalWidget();
            // The list is a window of its own and would be absent from a plain grab of the sheet.
            script.SaveWithPopup(sheetWindow, list, QStringLiteral("font-list"));
            // The font list must be out of the way before the posted press brings up the colour
            // popup.
            Control<QComboBox>(sheetWindow, QStringLiteral("5043"))->hidePopup();
            PressLater(sheetWindow, QStringLiteral("159"));
        });
    // The point comes to x 10 * 18 + 2 + 9 = 191 and y 3 * 18 + 2 + 9 = 65 in the popup's own
    // coordinates. The grab waits for the next step, so the popup can first react to the pointer.
    script.Add("the colour popup", TopLevelOfClass("CColorPopup"), [](QWidget* popup) {
        // The pointer on "Steel Blue": row 3, column 10 of the grid.
        QTest::mouseMove(popup, QPoint(10 * 18 + 2 + 9, 3 * 18 + 2 + 9));
    });
    script.Add("the colour popup with a colour under the pointer", TopLevelOfClass("CColorPopup"),
               [&script](QWidget* popup) {
                   // The popup is found by its class and not as a modal window; the active modal
                   // window is still the sheet, which serves as the background.
                   QWidget* sheetWindow = QApplication::activeModalWidget();
                   script.SaveWithPopup(sheetWindow, popup, QStringLiteral("colour-popup"));
                   // Sent to the popup and not to the sheet, which the last step still needs open.
                   QTest::keyClick(popup, Qt::Key_Escape);
               });
    // Rejecting the sheet ends the modal loop, and with it the call of Properties in main.
    script.Add("closing the sheet", sheet, [](QWidget* w) { Reject(w); });
}

// The handler that was in place before ours; main sets it, and every message not dropped is passed
// on to it.
QtMessageHandler g_defaultMessages = nullptr;

// The offscreen platform says of every window that it cannot pass on size
// hints, raise it or grab the keyboard; nothing of that shows in a grab.
void QuietAboutThePlatform(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // Only messages that begin with these words are dropped, so other warnings still come through.
    if (message.startsWith(QLatin1String("This plugin does not support")))
        return;
    g_defaultMessages(type, context, message);
}

} // namespace

int main(int argc, char** argv)
{
    // Installed before the application object, whose constructor loads the platform plugin that
    // these messages come from.
    g_defaultMessages = qInstallMessageHandler(QuietAboutThePlatform);
    QApplication application(argc, argv);
    // Checked after the application object is made, because QApplication takes out the options it
    // knows and lowers argc. With "-platform offscreen" before the two paths argc starts at 5 and
    // is 3 here. A wrong call exits with 2, every other failure with 1.
    if (argc != 3) {
        std::fprintf(stderr, "usage: halyard_manual_grabs OUTPUT_FOLDER SITE_STRUCTURE.xml\n");
        return 2;
    }
    // Whatever the dialogs remember (addresses, the last folder opened) goes
    // to a test location, never into the user's own settings.
    QStandardPaths::setTestModeEnabled(true);
    // Settings and standard paths are derived from these names, so they are set before any dialog
    // can open.
    QApplication::setOrganizationName(QStringLiteral("Halyard"));
    QApplication::setApplicationName(QStringLiteral("manual pictures"));

    QFile site(QString::fromLocal8Bit(argv[2]));
    if (!site.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "halyard_manual_grabs: cannot read %s\n", argv[2]);
        return 1;
    }
    // The path is read in the system's encoding, but the file's content is always taken as UTF-8.
    const QString siteText = QString::fromUtf8(site.readAll());

    CSitoraExtension object;
    // utf16() answers zero-terminated text that belongs to siteText. Parse copies it before
    // reading, so the object does not depend on siteText afterwards.
    object.SetSiteStructure(reinterpret_cast<const char16_t*>(siteText.utf16()));
    // Replaces the entries of the default menu that the constructor made; the style keeps its
    // defaults.
    FillStudioMenu(object.m_items);
    // The font stays the default menu's Arial: the Style page shows it as
    // not installed, with the face that stands in for it.

    GrabScript script(QString::fromLocal8Bit(argv[1]));
    AddEditorSteps(script);
    // Must come before Properties, which does not return until the sheet is closed: the steps run
    // inside that call.
    script.Start();
    object.Properties(nullptr);

    if (script.Failed())
        return 1;
    // The sheet can also close without any step having failed. Steps left over then mean missing
    // pictures, so this counts as an error too.
    if (!script.Finished()) {
        std::fprintf(stderr, "halyard_manual_grabs: the sheet closed before every picture was taken\n");
        return 1;
    }
    return 0;
}
