/*
 * Shows the icon catalogue as a drop-down list and paints its rows itself. One row number runs
 * through all of it: row 0 is "(None)" and row n is catalogue entry n - 1, so 1 is subtracted
 * wherever a row reads the catalogue. FillIconPicker builds the rows and lets FindIconRow choose
 * one; GetSelectedIcon turns the row back into a name. The open list, through the delegate, and
 * the closed field, through paintEvent, both draw with DrawIconRow.
 */
#include "editor/icon_combo.h"

#include "core/icon_catalogue.h"
#include "platform/qt/gui_application.h"
#include "platform/qt/text_qt.h"
#include "style/accessibility.h"

#include <QApplication>
#include <QListView>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

using halyard::platform::FromQString;
using halyard::platform::ToQString;

namespace {

const char16_t kNoIcon[] = u"(None)";

// The entry is not checked here, so callers must pass 0 to GetIconCount() - 1.
QString CatalogueName(int entry)
{
    return QString::fromUtf16(IconCatalogue[entry].pszName);
}

// A 10-point "FontAwesome" face for the device painted on.
QFont IconFont(const QPaintDevice* device)
{
    QFont font(QStringLiteral("FontAwesome"));
    const int dpi = device != nullptr ? device->logicalDpiY() : 96;
    // Points become pixels of the device: at 96 dpi, 10 * 96 / 72 = 13.3, rounded to 13.
    font.setPixelSize(qRound(10.0 * dpi / 72.0));
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    font.setUnderline(false);
    return font;
}

} // namespace

namespace halyard::editor {

int FindIconRow(const QString& name)
{
    // Every text starts with the empty text, so without this test an empty name would select row
    // 1, the first icon.
    if (name.isEmpty())
        return 0;
    for (int row = 1; row <= GetIconCount(); ++row) {
        if (CatalogueName(row - 1).startsWith(name, Qt::CaseInsensitive))
            return row;
    }
    return 0; // "(None)", whether or not it begins with the name
}

void DrawIconRow(QPainter& painter, const QRect& rect, int row, const QString& text, bool selected,
                 const QPalette& palette, bool opaque)
{
    painter.save();
    painter.setBackgroundMode(Qt::TransparentMode);
    QColor ink = palette.color(opaque ? QPalette::Text : QPalette::ButtonText);
    if (selected) {
        painter.fillRect(rect, palette.color(QPalette::Highlight));
        ink = palette.color(QPalette::HighlightedText);
    } else if (opaque) {
        painter.fillRect(rect, palette.color(QPalette::Base));
    }
    // The background is already painted here; no glyph or text follows. This branch needs its own
    // restore to match the save above.
    if (row < 0) {
        QStyleOptionFocusRect focus;
        focus.rect = rect;
        focus.palette = palette;
        focus.state = QStyle::State_HasFocus;
        QApplication::style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter);
        painter.restore();
        return;
    }
    painter.setPen(ink);
    const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
    // The upper bound keeps row - 1 inside the catalogue. Row 0 skips the glyph, but its text
    // still starts at 20, in line with the other names.
    if (row > 0 && row <= GetIconCount()) {
        const QFont textFont = painter.font();
        painter.setFont(IconFont(painter.device()));
        const QRect glyphBox(rect.left() + 2, rect.top(), 14, 14);
        painter.drawText(glyphBox, flags, ToQString(GetIconGlyphAt(row - 1)));
        painter.setFont(textFont);
    }
    painter.drawText(rect.translated(20, 0), flags, text);
    painter.restore();
}

void CIconRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    painter->save();
    // DrawIconRow writes the name in the font the painter holds, so the view's font has to be set
    // first.
    painter->setFont(option.font);
    DrawIconRow(*painter, option.rect, index.row(), index.data(Qt::DisplayRole).toString(),
                (option.state & QStyle::State_Selected) != 0, option.palette);
    painter->restore();
}

QSize CIconRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const int textWidth = option.fontMetrics.horizontalAdvance(index.data(Qt::DisplayRole).toString());
    return QSize(20 + textWidth + 4, CIconCombo::kRowHeight);
}

} // namespace halyard::editor

CIconCombo::CIconCombo(QWidget* parent) : QComboBox(parent)
{
    // The glyphs need the icon face, which the module registers for its
    // own drawing.
    halyard::platform::EnsureGuiApplication();
    ReadAsNamedList(this);
    setObjectName(QString::number(kId));
    setEditable(false);
    setItemDelegate(new halyard::editor::CIconRowDelegate(this));
    if (auto* list = qobject_cast<QListView*>(view()))
        list->setUniformItemSizes(true);
    // A list of kVisibleRows under the field: styles that open the list as
    // a menu over the field ignore the count and take the screen's height.
    setMaxVisibleItems(kVisibleRows);
    setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
}

void CIconCombo::FillIconPicker(const CString& strIcon)
{
    QStringList names;
    names.reserve(GetIconCount() + 1);
    names.append(QString::fromUtf16(kNoIcon));
    for (int entry = 0; entry < GetIconCount(); ++entry)
        names.append(CatalogueName(entry));
    // Holds back painting while the list is emptied and refilled. Selecting the row in code does
    // not emit activated, so the owner is not told of a choice.
    setUpdatesEnabled(false);
    clear();
    addItems(names);
    setUpdatesEnabled(true);
    setCurrentIndex(halyard::editor::FindIconRow(ToQString(strIcon)));
}

CString CIconCombo::GetSelectedIcon() const
{
    const int row = currentIndex();
    // The test covers both row 0 and the -1 of no selection.
    return row > 0 ? FromQString(itemText(row)) : CString();
}

QSize CIconCombo::sizeHint() const
{
    // The 20 pixels match the offset at which DrawIconRow starts the name.
    return QComboBox::sizeHint() + QSize(20, 0);
}

QSize CIconCombo::minimumSizeHint() const
{
    return QComboBox::minimumSizeHint() + QSize(20, 0);
}

void CIconCombo::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // Text and icon are emptied so that the style draws just the frame and arrow; DrawIconRow then
    // fills the field.
    option.currentText.clear();
    option.currentIcon = QIcon();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    halyard::editor::DrawIconRow(painter, field, currentIndex(), currentText(), false, palette(), false);
}
