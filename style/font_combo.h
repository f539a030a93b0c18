// CFontCombo: the drop-down list of the installed font families from which
// the menu's font is picked. It fills itself once, from Qt's font
// database, with one entry per family of scalable outline faces that are
// neither symbol faces nor vertical-writing variants (names beginning with
// "@") nor the database's aliases of other faces, sorted by name without
// regard to case. An entry is named as a style sheet names the family: the
// database's "Family [Foundry]" form, which it uses where several
// foundries make one family, becomes "Family", listed once.
//
// A stored name that no entry has is shown as an entry of its own, marked
// "(not installed)", so that the list shows what the menu names; picking
// it keeps that name. Each entry keeps the name to store under
// Qt::UserRole + 1 and the face's font description under Qt::UserRole.
#pragma once

#include <QComboBox>
#include <QFont>
#include <QString>
#include <QStringList>

#include <functional>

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

// The family a page can name for a name of the font database: "Nimbus
// Sans [URW ]" is "Nimbus Sans".
QString PageFamilyName(const QString& databaseName);

// The names the list offers for the database's `databaseNames`: the page
// names of the listed faces, each once, sorted without regard to case.
QStringList ListedFamilies(const QStringList& databaseNames, const std::function<FontFace(const QString&)>& describe,
                           bool allFonts = false);

// The family that Qt draws for `name`: the name itself when it is
// installed, otherwise the stand-in the font configuration chooses.
QString StandInFamily(const QString& name);

class CFontCombo : public QComboBox {
    Q_OBJECT
public:
    explicit CFontCombo(QWidget* parent = nullptr);

    // Fills the list with the installed families the first time it is called.
    void Fill();

    // Selects the entry of the family `name` (without regard to case). A
    // name that is not listed gets its entry "name (not installed)" in its
    // place in the order, and that is selected; an empty name selects
    // nothing. Answers the index selected.
    int SelectFace(const QString& name);

    // The name an entry stores: its family, or the stored name it marks.
    QString FaceNameAt(int index) const;
    // Whether an entry is a listed family rather than a name not installed.
    bool IsInstalledAt(int index) const;
    // The font description kept with an entry.
    QFont FaceAt(int index) const;

    // How many entries the open list shows at a time.
    static constexpr int kVisibleItems = 20;

    static constexpr int kNameRole = Qt::UserRole + 1;
    static constexpr int kInstalledRole = Qt::UserRole + 2;

private:
    bool m_bAllFonts = false;
    bool m_bFilled = false;
};
