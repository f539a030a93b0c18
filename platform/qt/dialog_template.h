// The pieces of a dialog template: dialog units (a quarter of the dialog
// font's average character width across, an eighth of its height down, so
// that a dialog keeps its proportions with any font) and labels whose
// mnemonics reach the controls they name.
#pragma once

#include <QFont>
#include <QLabel>
#include <QRect>
#include <QString>
#include <QWidget>

namespace halyard::platform {

struct DialogBaseUnits {
    int cx = 0; // average character width in pixels
    int cy = 0; // character height in pixels

    // Dialog units in pixels, rounded as the template's edges are.
    int X(int units) const;
    int Y(int units) const;
};

DialogBaseUnits BaseUnitsOf(const QFont& font);

// The pixel rectangle of a template rectangle (x, y, width, height in
// dialog units); each edge is scaled and rounded on its own.
QRect DialogRect(const DialogBaseUnits& units, int x, int y, int width, int height);

// A label's text without its mnemonic marks: "Te&xt:" reads "Text:", and
// "&&" is one "&".
QString WithoutMnemonic(const QString& label);

// The name a label gives its control: its text without mnemonic marks and
// without the closing colon ("Te&xt:" names "Text").
QString AccessibleLabel(const QString& label);

// Makes label the buddy of control, so that its mnemonic reaches the
// control, and the control's accessible name (and that of an editable
// list's field, which a screen reader reaches when the list has the focus)
// the label's name.
void SetBuddy(QLabel* label, QWidget* control);

} // namespace halyard::platform
