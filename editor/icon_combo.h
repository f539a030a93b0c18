// CIconCombo: the icon picker of the link and header dialogs (control
// 5065). A drop-down list, not editable, of "(None)" and then every
// catalogue icon in catalogue order, each row 18 pixels high showing the
// icon's glyph in the "FontAwesome" face and its name; the closed field
// shows the selected row the same way. Typing the start of a name moves to
// it.
//
// Contract for the owner dialog:
//  - FillIconPicker(m_strIcon) from its opening; it selects a row but never
//    changes the owner's name;
//  - connect the combo box's activated(int) signal, which only the user's
//    choice emits, to OnIconChange, and take GetSelectedIcon() there
//    ("(None)" and no selection give empty text).
#pragma once

#include "platform/cstring.h"

#include <QComboBox>
#include <QStyledItemDelegate>

class CIconCombo : public QComboBox {
public:
    static constexpr int kId = 5065;
    static constexpr int kRowHeight = 18;
    // The open list shows this many rows and scrolls the rest.
    static constexpr int kVisibleRows = 16;

    explicit CIconCombo(QWidget* parent = nullptr);

    // Fills the list (once painted) and selects the row for name N: the
    // first row from position 1 to the last, then position 0, whose text
    // begins with N in any letter case; "(None)" when N is empty or no row
    // begins with it.
    void FillIconPicker(const CString& strIcon);

    // The selected row's icon name; empty for "(None)" or no selection.
    CString GetSelectedIcon() const;

    // Room for the glyph box before the longest name.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

namespace halyard::editor {

// The row FillIconPicker selects for a name (see above).
int FindIconRow(const QString& name);

// Paints one row of the picker in the painter's font: the highlight or the
// window colours, the glyph of catalogue entry row - 1 in its 14 x 14 box
// two pixels from the left (none for row 0), the text 20 pixels from the
// left; a focus rectangle alone for row -1. The closed field passes
// opaque = false to keep its button face when it is not selected.
void DrawIconRow(QPainter& painter, const QRect& rect, int row, const QString& text, bool selected,
                 const QPalette& palette, bool opaque = true);

// Draws every row of the open list.
class CIconRowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

} // namespace halyard::editor
