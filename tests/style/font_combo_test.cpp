// The font name list: which faces of the font database it offers.
#include "style/font_combo.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFile>
#include <QScreen>
#include <QTest>
#include <QFontDatabase>

#include <gtest/gtest.h>

namespace {

// Checks which font families the combo offers at three levels: a predicate on hand-built faces,
// the cleaning and merging of family names, and a combo filled from the real font database. Tests
// that read the database call AddTestFaces first, so that a bitmap face, a symbol face and a
// family shared by two foundries are there to be left out or merged. Fonts added that way stay
// registered with the application, so later tests in the same process see them too. The popup
// height test adds its own items and needs none of them.
const char kBitmapFace[] = "Halyard Bitmap Test";

// The bitmap face of the fixtures and the icon font (a symbol face from
// the fonts package) are in the font database.
void AddTestFaces()
{
    // The static's initialiser runs once per process, so tests may call this in any order without
    // registering a font twice.
    static const bool added = [] {
        for (const char* face : {"halyard-bitmap-test.bdf", "halyard-shared-alpha.bdf", "halyard-shared-beta.bdf"})
            QFontDatabase::addApplicationFont(QStringLiteral(HALYARD_FIXTURES "/style/fonts/") + QLatin1String(face));
        // Two possible install paths for the same icon font. If neither exists nothing is added
        // here, and the fill test stops at its FontAwesome assertion unless the system already
        // offers that family.
        for (const char* file : {"/usr/share/fonts-font-awesome/fonts/fontawesome-webfont.ttf",
                                 "/usr/share/fonts/truetype/font-awesome/fontawesome-webfont.ttf"}) {
            if (QFile::exists(QString::fromLatin1(file)))
                QFontDatabase::addApplicationFont(QString::fromLatin1(file));
        }
        return true;
    }();
    (void)added;
}

} // namespace

TEST(FontCombo, WhichFacesAreListed)
{
    struct Case {
        FontFace face;
        bool listed;
        bool listedWithAllFonts;
    };
    // The flags after the name are outline, symbol and alias. Asking for all fonts brings back
    // symbol, bitmap and alias faces, but not a name that starts with "@"; an "@" further in is
    // harmless.
    const Case cases[] = {
        {{QStringLiteral("Liberation Sans"), true, false, false}, true, true},
        {{QStringLiteral("@Liberation Sans"), true, false, false}, false, false},
        {{QStringLiteral("Some@Face"), true, false, false}, true, true},
        {{QStringLiteral("Symbols"), true, true, false}, false, true},
        {{QStringLiteral("Fixed"), false, false, false}, false, true},
        {{QStringLiteral("Fixed Symbols"), false, true, false}, false, true},
        {{QStringLiteral("Sans Serif"), true, false, true}, false, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsListedFace(c.face), c.listed) << c.face.name.toStdString();
        EXPECT_EQ(IsListedFace(c.face, true), c.listedWithAllFonts) << c.face.name.toStdString();
    }
}

TEST(FontCombo, FillsWithTheInstalledOutlineTextFaces)
{
    AddTestFaces();
    const QStringList families = QFontDatabase::families();
    // Without these checks the later "not listed" expectations would also pass when a font had
    // simply failed to load.
    ASSERT_TRUE(families.contains(QLatin1String(kBitmapFace)));
    EXPECT_FALSE(DescribeFace(QLatin1String(kBitmapFace)).outline);
    ASSERT_TRUE(families.contains(QStringLiteral("FontAwesome")));
    EXPECT_TRUE(DescribeFace(QStringLiteral("FontAwesome")).symbol);

    CFontCombo combo;
    EXPECT_EQ(combo.count(), 0) << "empty until it is filled";
    combo.Fill();
    combo.Fill(); // once only
    QStringList listed;
    for (int i = 0; i < combo.count(); ++i) {
        listed.append(combo.itemText(i));
        EXPECT_EQ(combo.FaceAt(i).family(), combo.itemText(i));
    }
    EXPECT_TRUE(listed.contains(QStringLiteral("Liberation Sans")));
    EXPECT_TRUE(listed.contains(QStringLiteral("DejaVu Sans")));
    EXPECT_FALSE(listed.contains(QLatin1String(kBitmapFace)));
    EXPECT_FALSE(listed.contains(QStringLiteral("FontAwesome")));
    EXPECT_FALSE(listed.contains(QStringLiteral("Sans Serif"))) << "an alias, not a face";
    // removeDuplicates returns how many entries it took out, so 0 also shows that the second Fill
    // appended nothing.
    EXPECT_EQ(listed.removeDuplicates(), 0);

    QStringList sorted = listed;
    std::sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    EXPECT_EQ(listed, sorted);
}

TEST(FontCombo, OneEntryPerFamilyNamedAsAPageNamesIt)
{
    // Only the last bracketed part goes, with the space before it, and only at the end of the
    // name: "Two [A] [B]" keeps "[A]". A name that is nothing but brackets stays whole rather than
    // becoming empty.
    const std::pair<const char*, const char*> names[] = {
        {"Nimbus Sans [URW ]", "Nimbus Sans"},
        {"C059 [UKWN]", "C059"},
        {"DejaVu Sans", "DejaVu Sans"},
        {"Odd [Name] Face", "Odd [Name] Face"},
        {"[Only]", "[Only]"},
        {"Two [A] [B]", "Two [A]"},
    };
    for (const auto& [database, page] : names)
        EXPECT_EQ(PageFamilyName(QLatin1String(database)), QLatin1String(page)) << database;

    // ListedFamilies takes the describing function as an argument, so this case does not depend on
    // installed fonts.
    const auto textFace = [](const QString& name) {
        return FontFace{name, true, false, name == QLatin1String("Sans Serif")};
    };
    // Six names give three: both bracketed Nimbus entries and the lower-case one merge, and the
    // alias drops out.
    const QStringList database = {QStringLiteral("Nimbus Sans [URW ]"), QStringLiteral("Nimbus Sans [UKWN]"),
                                  QStringLiteral("C059 [UKWN]"),        QStringLiteral("nimbus sans"),
                                  QStringLiteral("DejaVu Sans"),        QStringLiteral("Sans Serif")};
    EXPECT_EQ(ListedFamilies(database, textFace),
              (QStringList{QStringLiteral("C059"), QStringLiteral("DejaVu Sans"), QStringLiteral("Nimbus Sans")}));

    // The font database itself writes the foundry where two share a family.
    AddTestFaces();
    const QStringList families = QFontDatabase::families();
    ASSERT_TRUE(families.contains(QStringLiteral("Halyard Shared Test [Alpha]")));
    ASSERT_TRUE(families.contains(QStringLiteral("Halyard Shared Test [Beta]")));
    // The shared faces are BDF bitmaps, which the default list leaves out, so all fonts are asked
    // for to see the two merge.
    EXPECT_EQ(ListedFamilies(families, DescribeFace, true).count(QStringLiteral("Halyard Shared Test")), 1);
    CFontCombo combo;
    combo.Fill();
    for (int i = 0; i < combo.count(); ++i) {
        EXPECT_FALSE(combo.itemText(i).contains(QLatin1Char('['))) << combo.itemText(i).toStdString();
        EXPECT_EQ(combo.FaceNameAt(i), combo.itemText(i));
        EXPECT_TRUE(combo.IsInstalledAt(i));
    }
}

TEST(FontCombo, DropsDownAtASensibleHeight)
{
    QWidget window;
    auto* combo = new CFontCombo(&window);
    for (int i = 0; i < 300; ++i)
        combo->addItem(QStringLiteral("Face %1").arg(i, 3, 10, QLatin1Char('0')));
    window.resize(300, 60);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    combo->showPopup();
    QWidget* popup = combo->view()->window();
    ASSERT_TRUE(popup->isVisible());
    const int row = combo->view()->sizeHintForRow(0);
    EXPECT_EQ(combo->maxVisibleItems(), CFontCombo::kVisibleItems);
    // Two rows of slack either way leave room for the popup's frame, since the height is that of
    // its whole window.
    EXPECT_LE(popup->height(), (CFontCombo::kVisibleItems + 2) * row);
    EXPECT_GE(popup->height(), (CFontCombo::kVisibleItems - 2) * row);
    EXPECT_LT(popup->height(), window.screen()->geometry().height() / 2);
    combo->hidePopup();
}
