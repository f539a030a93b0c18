// The font name list: which faces of the font database it offers.
#include "style/font_combo.h"

#include <QFile>
#include <QFontDatabase>

#include <gtest/gtest.h>

namespace {

// Checks which faces the font name list offers, first with hand-made descriptions given to
// IsListedFace, then with a CFontCombo filled from the font database. For the second check
// AddTestFaces registers faces the list has to leave out. The test confirms that the database
// knows them before it looks at the list, so their absence can only come from the filter.
const char kBitmapFace[] = "Halyard Bitmap Test";

// The bitmap face of the fixtures and the icon font (a symbol face from
// the fonts package) are in the font database.
void AddTestFaces()
{
    // The initializer of a function-local static runs once per process, so repeated calls do not
    // register the faces again.
    static const bool added = [] {
        QFontDatabase::addApplicationFont(QStringLiteral(HALYARD_FIXTURES "/style/fonts/halyard-bitmap-test.bdf"));
        // The icon font sits in one of two places depending on the system. If neither exists
        // nothing fails here; the assertion on "FontAwesome" in the test does.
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
    // The first two flags are outline and symbol; the third marks an alias such as "Sans Serif".
    // Asking for all fonts lifts the three flags but not the rule on "@", which counts only at the
    // start: "Some@Face" is listed.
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
    // removeDuplicates returns how many entries it took out, so 0 shows that the second Fill added
    // nothing.
    EXPECT_EQ(listed.removeDuplicates(), 0);

    QStringList sorted = listed;
    std::sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    EXPECT_EQ(listed, sorted);
}
