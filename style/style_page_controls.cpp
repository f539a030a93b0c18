// The controls of the Style page, laid out as the template arranges them:
// three group boxes from top to bottom, each a grid with a left column of
// labels and controls, the right-hand labels and edits of the paddings
// beside them, and a right column. Widths follow the template's dialog
// units in the page's font. The main menu's group also holds the bar's
// hover colours, in the places the sub-menu's group gives its own.
//
// The labels on the page are short and repeat from group to group; each
// control's accessible name says what it sets and is the page's only one
// ("Sub-menu padding right"), and a number field names its unit.
#include "style/style_page.h"

#include "platform/qt/dialog_template.h"
#include "style/accessibility.h"
#include "style/color_picker.h"
#include "style/contrast_badge.h"
#include "style/font_combo.h"
#include "style/spin_button.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <initializer_list>
#include <tuple>
#include <utility>
#include <vector>

using halyard::platform::BaseUnitsOf;
using halyard::platform::DialogBaseUnits;
using halyard::platform::AccessibleLabel;

namespace {

QString Id(int nID)
{
    return QString::number(nID);
}

// Builds the groups' controls and keeps the order they were made in.
class Builder {
public:
    explicit Builder(const DialogBaseUnits& du) : m_du(du) {}

    // A label for `buddy`, which takes `name` as its accessible name, or
    // the label's text where the label says it all.
    QLabel* Label(QWidget* parent, const QString& text, QWidget* buddy, const QString& name = QString())
    {
        auto* label = new QLabel(text, parent);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setBuddy(buddy);
        buddy->setAccessibleName(name.isEmpty() ? AccessibleLabel(text) : name);
        return label;
    }

    QComboBox* List(QWidget* parent, int nID, int widthUnits)
    {
        auto* combo = new QComboBox(parent);
        Prepare(combo, nID, widthUnits);
        return combo;
    }

    CFontCombo* FontList(QWidget* parent, int nID, int widthUnits)
    {
        auto* combo = new CFontCombo(parent);
        Prepare(combo, nID, widthUnits);
        return combo;
    }

    CColorPicker* Picker(QWidget* parent, int nID, const QString& text, int widthUnits)
    {
        auto* picker = new CColorPicker(parent);
        picker->setObjectName(Id(nID));
        picker->setText(text);
        picker->setMinimumWidth(std::max(m_du.X(widthUnits), picker->SizeRule().minWidth));
        Order(picker);
        return picker;
    }

    // An edit with its spin at its right; the edit is the label's buddy.
    // They sit in a layout of their own, not in a widget, so that the edit
    // is its label's sibling, which is where Qt's accessibility looks for
    // the label.
    QLineEdit* SpinEdit(QWidget* parent, int nEditID, int nSpinID, QLayout** box, const QString& unit = QStringLiteral("In pixels"))
    {
        auto* layout = new QHBoxLayout;
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        auto* edit = new CSpinEdit(parent);
        edit->setObjectName(Id(nEditID));
        edit->setAccessibleDescription(unit);
        auto* spin = new CSpinButtonCtrl(parent);
        spin->setObjectName(Id(nSpinID));
        spin->SetBuddy(edit);
        edit->setFixedWidth(std::max(m_du.X(40) - spin->sizeHint().width(), edit->fontMetrics().horizontalAdvance(QStringLiteral("99999"))));
        layout->addWidget(edit);
        layout->addWidget(spin);
        layout->addStretch(1);
        Order(edit);
        *box = layout;
        return edit;
    }

    QCheckBox* Check(QWidget* parent, int nID, const QString& text, const QString& name)
    {
        auto* check = new QCheckBox(text, parent);
        check->setObjectName(Id(nID));
        check->setAccessibleName(name);
        Order(check);
        return check;
    }

    // The tab order is the order of creation.
    void ApplyTabOrder() const
    {
        for (size_t i = 1; i < m_order.size(); ++i)
            QWidget::setTabOrder(m_order[i - 1], m_order[i]);
    }

private:
    void Prepare(QComboBox* combo, int nID, int widthUnits)
    {
        combo->setObjectName(Id(nID));
        combo->setEditable(false);
        combo->setMinimumWidth(m_du.X(widthUnits));
        combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        ReadAsNamedList(combo);
        Order(combo);
    }

    void Order(QWidget* widget) { m_order.push_back(widget); }

    const DialogBaseUnits& m_du;
    std::vector<QWidget*> m_order;
};

// The columns of every group: label and control; the label and edit of a
// right or left padding, which the wider controls above them span over;
// the contrast of the colour on the left; a gap; the right-hand label and
// control; the contrast of the colour on the right.
enum Column { kLabel, kControl, kLabel2, kControl2, kContrast, kGap, kRightLabel, kRightControl, kRightContrast, kColumns };
constexpr int kWide = kContrast - kControl; // spans the control and the padding columns

QGridLayout* GroupGrid(QGroupBox* group)
{
    auto* grid = new QGridLayout(group);
    grid->setColumnMinimumWidth(kGap, 12);
    grid->setColumnStretch(kGap, 1);
    return grid;
}

// The groups' columns line up: each column is as wide in every group as
// its widest single-column item in any of them.
void AlignColumns(std::initializer_list<QGridLayout*> grids)
{
    for (int column = 0; column < kColumns; ++column) {
        int width = 0;
        for (QGridLayout* grid : grids) {
            for (int i = 0; i < grid->count(); ++i) {
                int row = 0, col = 0, rowSpan = 0, colSpan = 0;
                grid->getItemPosition(i, &row, &col, &rowSpan, &colSpan);
                if (col == column && colSpan == 1)
                    width = std::max(width, grid->itemAt(i)->sizeHint().width());
            }
        }
        for (QGridLayout* grid : grids)
            grid->setColumnMinimumWidth(column, std::max(width, grid->columnMinimumWidth(column)));
    }
    // A grid leaves out the spacing of a column that holds nothing of its
    // own; an empty widget in every column keeps the spacings alike.
    for (QGridLayout* grid : grids) {
        const int row = grid->rowCount();
        for (int column = 0; column < kColumns; ++column) {
            auto* keeper = new QWidget(grid->parentWidget());
            keeper->setFixedSize(0, 0);
            grid->addWidget(keeper, row, column);
        }
    }
}


// The two rows of colours that the main menu's and the sub-menu's groups
// share: background and hover background, then text and hover text, each
// text with its contrast figure beside it.
struct ColourRows {
    struct Button {
        int id;
        const char* label;
        const char* name;
    };
    Button background, hoverBackground, text, hoverText;
    const char* contrast;
    const char* hoverContrast;
};

struct ColourControls {
    CColorPicker* background;
    CColorPicker* hoverBackground;
    QLabel* hoverBackgroundLabel;
    CColorPicker* text;
    CColorPicker* hoverText;
    CContrastBadge* contrast;
    CContrastBadge* hoverContrast;
};

ColourControls AddColourRows(Builder& b, QGroupBox* group, QGridLayout* grid, const ColourRows& rows)
{
    auto picker = [&](const ColourRows::Button& button, const char* text, int row, int labelColumn) {
        CColorPicker* control = b.Picker(group, button.id, QString::fromLatin1(text), 90);
        QLabel* label = b.Label(group, QString::fromLatin1(button.label), control, QString::fromLatin1(button.name));
        grid->addWidget(label, row, labelColumn);
        if (labelColumn == kLabel)
            grid->addWidget(control, row, kControl, 1, kWide);
        else
            grid->addWidget(control, row, kRightControl);
        return std::pair{control, label};
    };
    auto badge = [&](const char* name, const ColourRows::Button& text, int column) {
        auto* figure = new CContrastBadge(group);
        figure->setObjectName(QString::fromLatin1(name));
        figure->setAccessibleName(QStringLiteral("%1 contrast").arg(QString::fromLatin1(text.name)));
        grid->addWidget(figure, 1, column);
        return figure;
    };
    ColourControls controls{};
    controls.background = picker(rows.background, "Background", 0, kLabel).first;
    std::tie(controls.hoverBackground, controls.hoverBackgroundLabel) = picker(rows.hoverBackground, "Background", 0, kRightLabel);
    controls.text = picker(rows.text, "Text", 1, kLabel).first;
    controls.contrast = badge(rows.contrast, rows.text, kContrast);
    controls.hoverText = picker(rows.hoverText, "Text", 1, kRightLabel).first;
    controls.hoverContrast = badge(rows.hoverContrast, rows.hoverText, kRightContrast);
    return controls;
}


// The two rows of paddings that both menus' groups end with: top and right,
// then bottom and left, each an edit with its spin, and the font style's
// check boxes at their right. The controls' accessible names begin with
// the menu's name.
struct PaddingRows {
    struct Edit {
        int id;
        int spin;
        const char* label;
    };
    const char* menu;
    Edit top, right, bottom, left;
    int bold, italic, underline;
};

void AddPaddingRows(Builder& b, QGroupBox* group, QGridLayout* grid, int firstRow, const PaddingRows& rows)
{
    const QString menu = QString::fromLatin1(rows.menu);
    auto edit = [&](const PaddingRows::Edit& e, const char* side, int row, int labelColumn, int column) {
        QLayout* box = nullptr;
        QLineEdit* control = b.SpinEdit(group, e.id, e.spin, &box);
        grid->addWidget(b.Label(group, QString::fromLatin1(e.label), control, QStringLiteral("%1 padding %2").arg(menu, QLatin1String(side))),
                        row, labelColumn);
        grid->addLayout(box, row, column);
    };
    auto check = [&](int id, const char* text) {
        return b.Check(group, id, QString::fromLatin1(text), QStringLiteral("%1 %2").arg(menu, QString::fromLatin1(text).toLower()));
    };
    edit(rows.top, "top", firstRow, kLabel, kControl);
    edit(rows.right, "right", firstRow, kLabel2, kControl2);
    auto* checks = new QHBoxLayout;
    checks->addWidget(check(rows.bold, "Bold"));
    checks->addWidget(check(rows.italic, "Italic"));
    checks->addStretch(1);
    grid->addLayout(checks, firstRow, kRightControl);
    edit(rows.bottom, "bottom", firstRow + 1, kLabel, kControl);
    edit(rows.left, "left", firstRow + 1, kLabel2, kControl2);
    grid->addWidget(check(rows.underline, "Underline"), firstRow + 1, kRightControl);
}

} // namespace

void CStylePage::BuildControls()
{
    const DialogBaseUnits du = BaseUnitsOf(font());
    Builder b(du);

    auto* general = new QGroupBox(QStringLiteral("General"), this);
    auto* main = new QGroupBox(QStringLiteral("Main Menu"), this);
    auto* sub = new QGroupBox(QStringLiteral("Sub Menu"), this);
    QGridLayout* g = GroupGrid(general);
    QGridLayout* m = GroupGrid(main);
    QGridLayout* s = GroupGrid(sub);
    QLayout* box = nullptr;

    // The controls are made row by row, left to right, group by group: the
    // order of creation is the tab order, so Tab follows the eye.

    // General: font, animation, border, alignment, border width,
    // breakpoint, event.
    m_pFontName = b.FontList(general, 5043, 90);
    g->addWidget(b.Label(general, QStringLiteral("&Font name:"), m_pFontName), 0, kLabel);
    g->addWidget(m_pFontName, 0, kControl, 1, kWide);
    QComboBox* animation = b.List(general, 5044, 90);
    QLabel* animationLabel = b.Label(general, QStringLiteral("Animation:"), animation);
    g->addWidget(animationLabel, 0, kRightLabel);
    g->addWidget(animation, 0, kRightControl);
    // The animation is kept but not offered: hidden and disabled, like its label.
    for (QWidget* w : {static_cast<QWidget*>(animation), static_cast<QWidget*>(animationLabel)}) {
        w->setEnabled(false);
        w->setVisible(false);
    }
    // Beside the font list, in the animation's empty place: which face
    // stands in for a font that is not installed.
    m_pFontStandIn = new QLabel(general);
    m_pFontStandIn->setObjectName(QStringLiteral("fontStandIn"));
    m_pFontStandIn->setVisible(false);
    g->addWidget(m_pFontStandIn, 0, kContrast, 1, kColumns - kContrast);

    CColorPicker* border = b.Picker(general, 156, QStringLiteral("Border"), 90);
    g->addWidget(b.Label(general, QStringLiteral("B&order:"), border, QStringLiteral("Border colour")), 1, kLabel);
    g->addWidget(border, 1, kControl, 1, kWide);
    QComboBox* textAlign = b.List(general, 5045, 90);
    g->addWidget(b.Label(general, QStringLiteral("&Text alignment:"), textAlign, QStringLiteral("Main menu text alignment")), 1, kRightLabel);
    g->addWidget(textAlign, 1, kRightControl);

    QLineEdit* borderWidth = b.SpinEdit(general, 733, 734, &box);
    g->addWidget(b.Label(general, QStringLiteral("Border &width:"), borderWidth), 2, kLabel);
    g->addLayout(box, 2, kControl, 1, kWide);
    QLineEdit* breakpoint = b.SpinEdit(general, 172, 732, &box,
                                       QStringLiteral("Page width in pixels at and below which the bar becomes a column"));
    g->addWidget(b.Label(general, QStringLiteral("Brea&kpoint:"), breakpoint), 2, kRightLabel);
    g->addLayout(box, 2, kRightControl);

    QComboBox* event = b.List(general, 158, 85);
    g->addWidget(b.Label(general, QStringLiteral("Eve&nt:"), event, QStringLiteral("Sub-menu opening event")), 3, kLabel);
    g->addWidget(event, 3, kControl, 1, kWide);

    // Main menu: the colours and their hover colours with the texts'
    // contrasts, font size and icon offset, paddings beside the font style.
    const ColourControls mainColours = AddColourRows(
        b, main, m,
        {{155, "&Background:", "Main menu background"},
         {kIdBackgroundHover, "Hover ba&ckground:", "Main menu hover background"},
         {152, "Te&xt:", "Main menu text colour"},
         {kIdTextHover, "Ho&ver text:", "Main menu hover text colour"},
         "contrastMain", "contrastMainHover"});
    mainColours.hoverBackgroundLabel->setToolTip(
        QStringLiteral("Kept with the menu; the published page shows a hovered main item on the bar's background."));
    m_pContrastMain = mainColours.contrast;
    m_pContrastMainHover = mainColours.hoverContrast;

    m_pFontSize = b.List(main, 5042, 40);
    m->addWidget(b.Label(main, QStringLiteral("Font &size:"), m_pFontSize, QStringLiteral("Main menu font size")), 2, kLabel);
    m->addWidget(m_pFontSize, 2, kControl, Qt::AlignLeft);
    QLineEdit* iconOffset = b.SpinEdit(main, 173, 735, &box);
    m->addWidget(b.Label(main, QStringLiteral("&Icon offset:"), iconOffset), 2, kRightLabel);
    m->addLayout(box, 2, kRightControl);

    AddPaddingRows(b, main, m, 3,
                   {"Main menu", {721, 718, "&Padding top:"}, {169, 723, "Ri&ght:"}, {162, 724, "Pa&dding bottom:"}, {720, 719, "&Left:"},
                    5047, 5048, 5049});

    // Sub menu: colours and hover colours with their contrasts, font size
    // and alignment, border radius, paddings beside the font style.
    const ColourControls subColours = AddColourRows(
        b, sub, s,
        {{159, "Backgro&und:", "Sub-menu background"},
         {160, "Hove&r:", "Sub-menu hover background"},
         {153, "T&ext:", "Sub-menu text colour"},
         {161, "&Hover:", "Sub-menu hover text colour"},
         "contrastSub", "contrastSubHover"});
    m_pContrastSub = subColours.contrast;
    m_pContrastSubHover = subColours.hoverContrast;

    m_pSubFontSize = b.List(sub, 5046, 40);
    s->addWidget(b.Label(sub, QStringLiteral("Font si&ze:"), m_pSubFontSize, QStringLiteral("Sub-menu font size")), 2, kLabel);
    s->addWidget(m_pSubFontSize, 2, kControl, Qt::AlignLeft);
    QComboBox* subAlign = b.List(sub, 5053, 90);
    s->addWidget(b.Label(sub, QStringLiteral("Align&ment:"), subAlign, QStringLiteral("Sub-menu text alignment")), 2, kRightLabel);
    s->addWidget(subAlign, 2, kRightControl);

    QLineEdit* radius = b.SpinEdit(sub, 730, 731, &box);
    s->addWidget(b.Label(sub, QStringLiteral("Border r&adius:"), radius, QStringLiteral("Sub-menu border radius")), 3, kLabel);
    s->addLayout(box, 3, kControl);

    // The alphabet runs out before the page's fields do: the sub-menu's
    // paddings and the style checks go without a mnemonic rather than share
    // one with another field.
    AddPaddingRows(b, sub, s, 4,
                   {"Sub-menu", {722, 725, "Padding top:"}, {170, 726, "Right:"}, {171, 727, "Padding bottom:"}, {728, 729, "Left:"},
                    5050, 5051, 5052});

    b.ApplyTabOrder();
    AlignColumns({g, m, s});

    auto* page = new QVBoxLayout(this);
    page->addWidget(general);
    page->addWidget(main);
    page->addWidget(sub);
    page->addStretch(1);

    // A background's popup leaves the contrast figures it changes in sight.
    mainColours.background->SetKeepVisible({m_pContrastMain, m_pContrastMainHover});
    subColours.background->SetKeepVisible({m_pContrastSub});
    subColours.hoverBackground->SetKeepVisible({m_pContrastSubHover});

    for (CColorPicker* picker : {border, mainColours.background, mainColours.hoverBackground, mainColours.text,
                                 mainColours.hoverText, subColours.background, subColours.hoverBackground, subColours.text,
                                 subColours.hoverText})
        connect(picker, &CColorPicker::PickerMessage, this, &CStylePage::OnPickerMessage);
}
