// The Style page as assistive technology reads it through Qt's own
// accessibility interfaces: what each control is called, what it is and
// what it holds; the colour popup's items and the focus while arrowing;
// the contrast told on the text colours' buttons; the number fields'
// ranges.
#include "core/sitora_extension.h"
#include "style/color_picker.h"
#include "style/color_popup.h"
#include "style/contrast_badge.h"
#include "style/style_page.h"
#include "support/accessible_events.h"
#include "support/widget_test.h"
#include "tests/style/picker_fixture.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>

using namespace halyard::test;

namespace {

struct Page {
    Page() : window(std::make_unique<QWidget>()), page(new CStylePage(window.get()))
    {
        CSitoraExtension defaults;
        page->SetStyle(defaults);
        window->resize(page->sizeHint().expandedTo(QSize(400, 300)));
        page->resize(window->size());
        window->show();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    ~Page() { DeleteLeftovers(); }

    QWidget* Control(int id) const { return page->findChild<QWidget*>(QString::number(id)); }
    static QAccessibleInterface* Accessible(QObject* object) { return QAccessible::queryAccessibleInterface(object); }
    QAccessibleInterface* Accessible(int id) const { return Accessible(Control(id)); }

    CColorPopup* OpenPopup(int id) const
    {
        QWidget* picker = Control(id);
        picker->setFocus();
        QTest::keyClick(picker, Qt::Key_Space);
        return qobject_cast<CColorPopup*>(QApplication::activePopupWidget());
    }

    std::unique_ptr<QWidget> window;
    CStylePage* page;
};

} // namespace

// Every control Tab reaches, as a screen reader names it: what it sets,
// once on the page, whatever the short label on the screen says.
TEST(StylePageAccessibility, EveryFocusableControlsNameRoleAndValue)
{
    AccessibleEvents events;
    Page page;
    using R = QAccessible::Role;
    struct Row {
        int id;
        const char* name;
        R role;
        const char* value;
        const char* description = "";
    };
    const char* const pixels = "In pixels";
    const Row rows[] = {
        {5043, "Font name", R::ComboBox, "Arial (not installed)"},
        {156, "Border colour", R::Button, "Light Gray, #D3D3D3", "Light Gray, #D3D3D3"},
        {5045, "Main menu text alignment", R::ComboBox, "left"},
        {733, "Border width", R::SpinBox, "1", pixels},
        {172, "Breakpoint", R::SpinBox, "480", "Page width in pixels at and below which the bar becomes a column"},
        {158, "Sub-menu opening event", R::ComboBox, "onmouseover"},
        // A background tells the contrast of every text that stands on it;
        // a text the contrast against its background.
        {155, "Main menu background", R::Button, "White Smoke, #F5F5F5",
         "White Smoke, #F5F5F5. Contrast 14.8 to 1 with the main menu text colour: at least 7 to 1. "
         "Contrast 14.8 to 1 with the main menu hover text colour: at least 7 to 1"},
        {5054, "Main menu hover background", R::Button, "White Smoke, #F5F5F5", "White Smoke, #F5F5F5"},
        {152, "Main menu text colour", R::Button, "#212121",
         "#212121. Contrast 14.8 to 1 against the main menu background: at least 7 to 1"},
        {5055, "Main menu hover text colour", R::Button, "#212121",
         "#212121. Contrast 14.8 to 1 against the main menu background: at least 7 to 1"},
        {5042, "Main menu font size", R::ComboBox, "10"},
        {173, "Icon offset", R::SpinBox, "4", pixels},
        {721, "Main menu padding top", R::SpinBox, "10", pixels},
        {169, "Main menu padding right", R::SpinBox, "15", pixels},
        {5047, "Main menu bold", R::CheckBox, ""},
        {5048, "Main menu italic", R::CheckBox, ""},
        {162, "Main menu padding bottom", R::SpinBox, "10", pixels},
        {720, "Main menu padding left", R::SpinBox, "15", pixels},
        {5049, "Main menu underline", R::CheckBox, ""},
        {159, "Sub-menu background", R::Button, "#428BCA",
         "#428BCA. Contrast 3.6 to 1 with the sub-menu text colour: below 4.5 to 1"},
        {160, "Sub-menu hover background", R::Button, "White, #FFFFFF",
         "White, #FFFFFF. Contrast 3.6 to 1 with the sub-menu hover text colour: below 4.5 to 1"},
        {153, "Sub-menu text colour", R::Button, "White, #FFFFFF",
         "White, #FFFFFF. Contrast 3.6 to 1 against the sub-menu background: below 4.5 to 1"},
        {161, "Sub-menu hover text colour", R::Button, "#428BCA",
         "#428BCA. Contrast 3.6 to 1 against the sub-menu hover background: below 4.5 to 1"},
        {5046, "Sub-menu font size", R::ComboBox, "10"},
        {5053, "Sub-menu text alignment", R::ComboBox, "left"},
        {730, "Sub-menu border radius", R::SpinBox, "4", pixels},
        {722, "Sub-menu padding top", R::SpinBox, "8", pixels},
        {170, "Sub-menu padding right", R::SpinBox, "15", pixels},
        {5050, "Sub-menu bold", R::CheckBox, ""},
        {5051, "Sub-menu italic", R::CheckBox, ""},
        {171, "Sub-menu padding bottom", R::SpinBox, "8", pixels},
        {728, "Sub-menu padding left", R::SpinBox, "15", pixels},
        {5052, "Sub-menu underline", R::CheckBox, ""},
    };

    // The table is the page: every control that takes the focus, no more.
    std::set<QString> focusable;
    for (QWidget* widget : page.page->findChildren<QWidget*>()) {
        if ((widget->focusPolicy() & Qt::TabFocus) && widget->isVisibleTo(page.page) && widget->isEnabled())
            focusable.insert(widget->objectName());
    }
    std::set<QString> listed;
    std::map<QString, int> names;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id);
        listed.insert(QString::number(row.id));
        QAccessibleInterface* accessible = page.Accessible(row.id);
        ASSERT_NE(accessible, nullptr);
        const QString name = accessible->text(QAccessible::Name);
        EXPECT_EQ(name.toStdString(), row.name);
        ++names[name];
        EXPECT_EQ(accessible->role(), row.role);
        EXPECT_EQ(accessible->text(QAccessible::Value).toStdString(), row.value);
        if (row.role != R::CheckBox && row.role != R::ComboBox) {
            EXPECT_EQ(accessible->text(QAccessible::Description).toStdString(), row.description);
        }
        EXPECT_TRUE(accessible->state().focusable);
        // The label on the screen stays its labeller.
        if (row.role != R::CheckBox) {
            int buddies = 0;
            for (const auto& [label, relation] : accessible->relations(QAccessible::Label)) {
                const auto* text = qobject_cast<const QLabel*>(label->object());
                buddies += text != nullptr && text->buddy() == page.Control(row.id);
            }
            EXPECT_EQ(buddies, 1);
        }
    }
    EXPECT_EQ(listed, focusable);
    for (const auto& [name, count] : names)
        EXPECT_EQ(count, 1) << name.toStdString();

    // A list that shows no entry has no value; picking one gives it one,
    // and the picked entry, not the label, is what the value says.
    auto* size = static_cast<QComboBox*>(page.Control(5042));
    size->setCurrentIndex(-1);
    EXPECT_EQ(page.Accessible(size)->text(QAccessible::Value), QString());
    size->setCurrentIndex(size->findText(QStringLiteral("14")));
    EXPECT_EQ(page.Accessible(size)->text(QAccessible::Name), QStringLiteral("Main menu font size"));
    EXPECT_EQ(page.Accessible(size)->text(QAccessible::Value), QStringLiteral("14"));
    // A list opens from its action, as Qt's own lists do.
    QAccessibleInterface* event = page.Accessible(158);
    ASSERT_NE(event->actionInterface(), nullptr);
    EXPECT_TRUE(event->actionInterface()->actionNames().contains(QAccessibleActionInterface::showMenuAction()));

    // The contrast figures and their warning picture have names of their own.
    auto* badge = page.page->findChild<CContrastBadge*>(QStringLiteral("contrastSub"));
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(page.Accessible(badge)->text(QAccessible::Name), QStringLiteral("Sub-menu text colour contrast"));
    auto* warning = badge->findChild<QLabel*>(QStringLiteral("warning"));
    EXPECT_TRUE(warning->isVisible());
    EXPECT_EQ(page.Accessible(warning)->text(QAccessible::Name), QStringLiteral("Warning: contrast below 4.5 to 1"));
}

TEST(StylePageAccessibility, NumberFieldsAreSpinBoxesWithTheSpinsRange)
{
    AccessibleEvents events;
    Page page;
    struct Case {
        int id;
        int value;
        int maximum;
    };
    for (const Case& c : {Case{172, 480, 9999}, Case{721, 10, 99}, Case{730, 4, 99}}) {
        SCOPED_TRACE(c.id);
        QAccessibleValueInterface* value = page.Accessible(c.id)->valueInterface();
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(value->currentValue(), QVariant(c.value));
        EXPECT_EQ(value->minimumValue(), QVariant(0));
        EXPECT_EQ(value->maximumValue(), QVariant(c.maximum));
        EXPECT_EQ(value->minimumStepSize(), QVariant(1));
    }

    // The value follows the arrows and typing; text that is no number has none.
    auto* edit = static_cast<QLineEdit*>(page.Control(172));
    QAccessibleInterface* breakpoint = page.Accessible(edit);
    edit->setFocus();
    events.events.clear();
    QTest::keyClick(edit, Qt::Key_Up);
    EXPECT_EQ(breakpoint->valueInterface()->currentValue(), QVariant(481));
    edit->setText(QStringLiteral("wide"));
    EXPECT_FALSE(breakpoint->valueInterface()->currentValue().isValid());
    const auto changes = events.Of(QAccessible::ValueChanged, edit);
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[0].value, QVariant(481));
    EXPECT_FALSE(changes[1].value.isValid());
    EXPECT_EQ(breakpoint->text(QAccessible::Value), QStringLiteral("wide"));
    // Set from assistive technology: the edit shows it, the page takes it.
    breakpoint->valueInterface()->setCurrentValue(600);
    EXPECT_EQ(edit->text(), QStringLiteral("600"));
    EXPECT_EQ(page.page->Style().m_nBreakpoint, 600);

    // The edit's text stays readable and selectable as text.
    QAccessibleTextInterface* text = breakpoint->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->characterCount(), 3);
    EXPECT_EQ(text->text(1, 3), QStringLiteral("00"));
    text->setSelection(0, 1, 3);
    EXPECT_EQ(edit->selectedText(), QStringLiteral("00"));
    int start = -1, end = -1;
    text->selection(0, &start, &end);
    EXPECT_EQ(std::pair(start, end), std::pair(1, 3));
    EXPECT_TRUE(breakpoint->state().editable);
}

// Opening a colour button's palette and arrowing through it: a list whose
// highlighted item has the focus, each move a focus event naming the colour.
TEST(StylePageAccessibility, ThePopupsItemsAndTheFocusWhileArrowing)
{
    AccessibleEvents events;
    Page page;
    CColorPicker* picker = static_cast<CColorPicker*>(page.Control(153));
    CColorPopup* popup = page.OpenPopup(153);
    ASSERT_NE(popup, nullptr);

    QAccessibleInterface* list = Page::Accessible(popup);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->role(), QAccessible::List);
    EXPECT_EQ(list->text(QAccessible::Name), QStringLiteral("Colours for Sub-menu text colour"));
    ASSERT_EQ(list->childCount(), 141);
    const std::pair<int, const char*> items[] = {
        {0, "Black, #000000"}, {1, "Midnight Blue, #191970"}, {40, "Fuchsia, #FE00FE"}, {54, "Magenta, #FF00FF"},
        {139, "Sea Shell, #FFF5EE"}, {140, "More Colors..."}};
    for (const auto& [index, name] : items) {
        QAccessibleInterface* item = list->child(index);
        ASSERT_NE(item, nullptr) << index;
        EXPECT_EQ(item->role(), QAccessible::ListItem);
        EXPECT_EQ(item->text(QAccessible::Name), QString::fromLatin1(name));
        EXPECT_EQ(item->parent(), list);
        EXPECT_EQ(list->indexOfChild(item), index);
    }
    // The list has the focus as it opens, and no item yet.
    const auto opened = events.Of(QAccessible::Focus, popup);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened.front().child, -1);
    EXPECT_EQ(list->focusChild(), nullptr);
    EXPECT_EQ(list->childAt(popup->mapToGlobal(popup->Layout().CellRect(1).center()).x(),
                            popup->mapToGlobal(popup->Layout().CellRect(1).center()).y()),
              list->child(1));

    // Right goes to "More Colors...", then around to the first cells; Down
    // one row; Left from the first cell back to "More Colors...".
    events.events.clear();
    const std::pair<Qt::Key, const char*> moves[] = {
        {Qt::Key_Right, "More Colors..."}, {Qt::Key_Right, "Black, #000000"}, {Qt::Key_Right, "Midnight Blue, #191970"},
        {Qt::Key_Down, "Navy, #000080"}, {Qt::Key_Up, "Midnight Blue, #191970"}, {Qt::Key_Left, "Black, #000000"},
        {Qt::Key_Left, "More Colors..."}, {Qt::Key_Left, "Sea Shell, #FFF5EE"}};
    for (const auto& [key, name] : moves) {
        SCOPED_TRACE(name);
        events.events.clear();
        QTest::keyClick(popup, key);
        const auto focus = events.Of(QAccessible::Focus);
        ASSERT_EQ(focus.size(), 1u);
        EXPECT_EQ(focus.front().object, popup);
        EXPECT_EQ(focus.front().name.toStdString(), name);
        QAccessibleInterface* hot = list->focusChild();
        ASSERT_NE(hot, nullptr);
        EXPECT_EQ(list->indexOfChild(hot), focus.front().child);
        EXPECT_TRUE(hot->state().focused);
        EXPECT_TRUE(hot->state().selected);
    }
    EXPECT_FALSE(list->child(0)->state().focused) << "one item has the focus";

    // The hot colour's contrast with the sub-menu background, as the
    // button's figure shows it while the popup is open.
    events.events.clear();
    QTest::keyClick(popup, Qt::Key_Right);
    const auto more = events.Of(QAccessible::Focus);
    ASSERT_EQ(more.size(), 1u);
    EXPECT_EQ(more.front().name.toStdString(), "More Colors...");
    events.events.clear();
    QTest::keyClick(popup, Qt::Key_Right);
    const auto black = events.Of(QAccessible::Focus);
    ASSERT_EQ(black.size(), 1u);
    EXPECT_EQ(black.front().name.toStdString(), "Black, #000000");
    EXPECT_EQ(black.front().description.toStdString(), "Contrast 5.8 to 1 against the sub-menu background: at least 4.5 to 1");

    // Escape leaves the colour as it was, and the focus is the button's again.
    events.events.clear();
    QTest::keyClick(popup, Qt::Key_Escape);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(picker->GetColor(), 0x00FFFFFFu);
    const auto back = events.Of(QAccessible::Focus);
    ASSERT_FALSE(back.empty());
    EXPECT_EQ(back.back().object, picker);
    EXPECT_EQ(back.back().name.toStdString(), "Sub-menu text colour");
    EXPECT_TRUE(events.Of(QAccessible::ValueChanged, picker).empty());

    // Enter takes the highlighted colour: the button's value says it.
    popup = page.OpenPopup(153);
    ASSERT_NE(popup, nullptr);
    events.events.clear();
    for (Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Return})
        QTest::keyClick(popup, key);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(Page::Accessible(picker)->text(QAccessible::Value), QStringLiteral("Midnight Blue, #191970"));
    EXPECT_EQ(events.Of(QAccessible::ValueChanged, picker).size(), 1u);
    EXPECT_EQ(QApplication::focusWidget(), picker);
}

// The contrast of a pair is told on both its colours' buttons, and follows
// either colour of the pair.
TEST(StylePageAccessibility, TheButtonsDescriptionsFollowTheirPair)
{
    AccessibleEvents events;
    Page page;
    QWidget* text = page.Control(153);
    QWidget* background = page.Control(159);

    struct Step {
        int picker;
        std::vector<Qt::Key> keys; // in the popup, before Enter
        const char* text;          // the text button's description after Enter
        const char* background;    // the background button's
    };
    const Step steps[] = {
        // The text becomes Black, on the blue.
        {153, {Qt::Key_Right, Qt::Key_Right},
         "Black, #000000. Contrast 5.8 to 1 against the sub-menu background: at least 4.5 to 1",
         "#428BCA. Contrast 5.8 to 1 with the sub-menu text colour: at least 4.5 to 1"},
        // The background becomes White Smoke, cell 112, under the black.
        {159, {Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down,
               Qt::Key_Down, Qt::Key_Down},
         "Black, #000000. Contrast 19.3 to 1 against the sub-menu background: at least 7 to 1",
         "White Smoke, #F5F5F5. Contrast 19.3 to 1 with the sub-menu text colour: at least 7 to 1"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.text);
        events.events.clear();
        CColorPopup* popup = page.OpenPopup(step.picker);
        ASSERT_NE(popup, nullptr);
        for (Qt::Key key : step.keys)
            QTest::keyClick(popup, key);
        QTest::keyClick(popup, Qt::Key_Return);
        for (const auto& [button, expected] : {std::pair{text, step.text}, std::pair{background, step.background}}) {
            EXPECT_EQ(Page::Accessible(button)->text(QAccessible::Description).toStdString(), expected);
            const auto changed = events.Of(QAccessible::DescriptionChanged, button);
            ASSERT_FALSE(changed.empty()) << button->objectName().toStdString();
            EXPECT_EQ(changed.back().description.toStdString(), expected);
        }
    }
    // The other pairs are left as they were, and nothing is announced of them.
    EXPECT_EQ(page.Accessible(161)->text(QAccessible::Description).toStdString(),
              "#428BCA. Contrast 3.6 to 1 against the sub-menu hover background: below 4.5 to 1");
    EXPECT_TRUE(events.Of(QAccessible::DescriptionChanged, page.Control(161)).empty());
    EXPECT_TRUE(events.Of(QAccessible::DescriptionChanged, page.Control(155)).empty());
}
