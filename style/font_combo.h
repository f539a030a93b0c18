// CFontCombo: the drop-down list of the installed font faces from which the
// menu's font is picked. It fills itself once, from Qt's font database,
// with the scalable outline faces that are neither symbol faces nor
// vertical-writing variants (names beginning with "@") nor the database's
// aliases of other faces, sorted by name without regard to case. Each
// entry keeps the face's font description as its item data (a QFont under
// Qt::UserRole).
#pragma once

#include <QComboBox>
#include <QFont>
#include <QString>

// What the list needs to know of one face.
struct FontFace {
    QString name;
    bool outline = false; // scalable outlines, not bitmaps
    bool symbol = false;  // a symbol or pictograph face
    bool alias = false;   // a name that resolves to another face
};

// Whether a face is listed; with `allFonts` every face but the "@" ones.
bool IsListedFace(const FontFace& face, bool allFonts = false);

// What the font database knows of the face named `family`.
FontFace DescribeFace(const QString& family);

class CFontCombo : public QComboBox {
    Q_OBJECT
public:
    explicit CFontCombo(QWidget* parent = nullptr);

    // Fills the list with the installed faces the first time it is called.
    void Fill();
    bool IsFilled() const { return m_bFilled; }

    // The font description kept with an entry.
    QFont FaceAt(int index) const;

private:
    bool m_bAllFonts = false;
    bool m_bFilled = false;
};
