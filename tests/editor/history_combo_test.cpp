// The URL history over a settings store of the test's own: what loading
// reads, what adding keeps or refuses, and what is written back.
#include "editor/history_combo.h"
#include "tests/editor/dialog_fixture.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QTest>

#include <string>
#include <utility>
#include <vector>

namespace {

using namespace halyard::test;

// Drives CHistoryCombo against a temporary settings store and compares three things: the rows
// after loading, the position each add answers, and the values left in the store. The table test
// writes the store first, loads it into a combo, confirms the typed texts in turn, destroys the
// combo and only then reads the store again. The tests after it cover entries with data, the limit
// of sixteen, a store that cannot be opened, and typing in the field.
const QString kSection = QStringLiteral("URL_History");

// The same word serves as the group and as the start of the value's name, so position 3 is
// "URL_History/URL_History3".
QString ValueName(int position)
{
    return kSection + u'/' + kSection + QString::number(position);
}

std::vector<std::string> Entries(const CHistoryCombo& combo)
{
    std::vector<std::string> entries;
    for (int i = 0; i < combo.count(); ++i)
        entries.push_back(Utf8(combo.itemText(i)) + "|" + Utf8(combo.GetDataText(i)));
    return entries;
}

// Sixteen stored addresses, u0 (oldest) to u15.
std::vector<std::pair<int, QVariant>> Sixteen()
{
    std::vector<std::pair<int, QVariant>> values;
    for (int i = 0; i < 16; ++i)
        values.emplace_back(i, QStringLiteral("http://u%1.org|").arg(i));
    return values;
}

// The rows expected from Sixteen(): position n loads into row n, so the oldest address is row 0.
std::vector<std::string> SixteenLoaded()
{
    std::vector<std::string> entries;
    for (int i = 0; i < 16; ++i)
        entries.push_back("http://u" + std::to_string(i) + ".org|");
    return entries;
}

struct HistoryCase {
    const char* name;
    std::vector<std::pair<int, QVariant>> stored; // value position -> value
    std::vector<std::string> loaded;              // "URL|data" of each entry after loading
    std::vector<std::string> typed;               // each confirmed in turn from the field
    std::vector<int> positions;                   // what each AddToHistory answered
    std::vector<std::pair<int, const char*>> after; // stored values afterwards (null: none)
};

void PrintTo(const HistoryCase& c, std::ostream* out)
{
    *out << c.name;
}

const std::vector<HistoryCase>& Cases()
{
    // Without a bar this value is just short enough to load; one more character makes 260 and ends
    // the loading. Added from the field it would be stored with a bar, which also makes 260, so
    // the add answers -1.
    const QString longUrl = QStringLiteral("http://example.org/") + QString(240, u'a'); // 259 characters
    static const std::vector<HistoryCase> cases = {
        {"same_url_in_another_case", {{0, "http://a.org|"}, {1, "http://b.org|"}}, {"http://a.org|", "http://b.org|"},
         {"HTTP://A.ORG", "http://b.org"}, {0, 1}, {{0, "http://a.org|"}, {1, "http://b.org|"}, {2, nullptr}}},
        {"seventeenth_drops_the_oldest", Sixteen(), SixteenLoaded(), {"http://new.org"}, {15},
         {{0, "http://u1.org|"}, {14, "http://u15.org|"}, {15, "http://new.org|"}, {16, nullptr}}},
        {"refused", {}, {}, {"", "   ", "http://", "./about.html", "see ./x", "http://a.org/./b"}, {-1, -1, -1, -1, -1, -1},
         {{0, nullptr}}},
        {"prefix_in_capitals_is_added", {}, {}, {"HTTP://"}, {0}, {{0, "HTTP://|"}}},
        {"trimmed", {}, {}, {"  http://t.org/ \t"}, {0}, {{0, "http://t.org/|"}}},
        {"file_kind_field", {}, {}, {"file://"}, {0}, {{0, "file://|"}}},
        {"url_with_empty_data", {{0, "http://a.org|"}}, {"http://a.org|"}, {}, {}, {{0, "http://a.org|"}}},
        {"url_without_bar", {{0, "http://a.org"}}, {"http://a.org|"}, {"http://c.org"}, {1},
         {{0, "http://a.org|"}, {1, "http://c.org|"}}},
        {"bar_inside_a_url", {{0, "http://a.org/x|y|z"}}, {"http://a.org/x|y"}, {}, {}, {}},
        {"gap_ends_loading", {{0, "http://0.org|"}, {1, "http://1.org|"}, {2, "http://2.org|"}, {4, "http://4.org|"}},
         {"http://0.org|", "http://1.org|", "http://2.org|"}, {"http://new.org"}, {3},
         {{3, "http://new.org|"}, {4, "http://4.org|"}}},
        {"empty_value_ends_loading", {{0, "http://0.org|"}, {1, ""}, {2, "http://2.org|"}}, {"http://0.org|"}, {}, {}, {}},
        {"value_not_text_ends_loading", {{0, "http://0.org|"}, {1, QStringList{"a", "b"}}, {2, "http://2.org|"}},
         {"http://0.org|"}, {}, {}, {}},
        {"longest_value_loads", {{0, longUrl}, {1, longUrl + u'x'}}, {longUrl.toStdString() + "|"}, {}, {}, {}},
        // Stored as the URL and "|", a 259-character URL could not be read
        // back; it is not kept, so the entries after it stay readable.
        {"too_long_to_read_back_is_refused", {}, {}, {"http://example.org/" + std::string(240, 'a')}, {-1}, {{0, nullptr}}},
    };
    return cases;
}

class HistoryCaseTest : public ::testing::TestWithParam<HistoryCase> {
protected:
    TempSettings m_settings;
};

TEST_P(HistoryCaseTest, LoadsAddsAndStores)
{
    const HistoryCase& c = GetParam();
    {
        // The inner scope ends this handle's life before the combo opens the same store.
        auto store = m_settings.Store();
        for (const auto& [position, value] : c.stored)
            store->setValue(ValueName(position), value);
    }

    // Held by pointer so that the combo can be destroyed before the store is checked.
    auto combo = std::make_unique<CHistoryCombo>();
    // Loading must fill the list and leave the edit field alone, so the field gets a text first.
    combo->setEditText(QStringLiteral("typed before loading"));
    combo->LoadHistory(CString(u"URL_History"));
    EXPECT_EQ(combo->currentText(), "typed before loading");
    EXPECT_EQ(Utf8(combo->m_strSection), "URL_History");
    EXPECT_EQ(Entries(*combo), c.loaded);

    std::vector<int> positions;
    for (const std::string& typed : c.typed) {
        combo->setEditText(QString::fromStdString(typed));
        // The answer is the entry's row: an existing row for a URL already listed in any letter
        // case, or -1 for a refused text.
        positions.push_back(combo->AddToHistory());
        EXPECT_EQ(Utf8(combo->currentText()), typed) << "the field keeps what was typed";
    }
    EXPECT_EQ(positions, c.positions);
    EXPECT_LE(combo->count(), 16);
    // With the combo gone, the checks below see what outlives it, not what it still holds in
    // memory.
    combo.reset();

    auto store = m_settings.Store();
    for (const auto& [position, value] : c.after) {
        if (value == nullptr)
            EXPECT_FALSE(store->contains(ValueName(position))) << position;
        else
            EXPECT_EQ(Utf8(store->value(ValueName(position)).toString()), value) << position;
    }
}

INSTANTIATE_TEST_SUITE_P(History, HistoryCaseTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<HistoryCase>& info) { return std::string(info.param.name); });

class History : public ::testing::Test {
protected:
    TempSettings m_settings;
};

TEST_F(History, SeventeenAddsKeepSixteen)
{
    CHistoryCombo combo;
    combo.LoadHistory(CString(u"URL_History"));
    for (int i = 0; i < 17; ++i) {
        combo.setEditText(QStringLiteral("http://site%1.org").arg(i));
        // Adds 0 to 15 answer their own number. The seventeenth, i = 16, drops site0 and answers
        // 15 again.
        EXPECT_EQ(combo.AddToHistory(), std::min(i, 15));
    }
    EXPECT_EQ(combo.count(), 16);
    EXPECT_EQ(combo.itemText(0), "http://site1.org");
    EXPECT_EQ(combo.itemText(15), "http://site16.org");
}

TEST_F(History, StoreThatCannotBeOpenedStillServesTheDialog)
{
    // The settings folder lies below a plain file, so nothing can be made there.
    const QString blocker = m_settings.Path() + QStringLiteral("/blocker");
    {
        QFile file(blocker);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    TempSettings::SetPath(blocker);
    CHistoryCombo combo;
    combo.LoadHistory(CString(u"URL_History"));
    EXPECT_EQ(Utf8(combo.m_strSection), "");
    EXPECT_FALSE(combo.m_key.IsOpen());
    combo.setEditText(QStringLiteral("http://kept.org"));
    // Without a store the history still works in memory: the add answers row 0 although no key is
    // open.
    EXPECT_EQ(combo.AddToHistory(), 0);
    EXPECT_EQ(combo.itemText(0), "http://kept.org");
    EXPECT_FALSE(QFile::exists(blocker + QStringLiteral("/HalyardTests")));
}

TEST_F(History, HostWithoutNamesHasNoStore)
{
    // The organization name is global to the application, so it is put back before anything else
    // uses the settings.
    const QString organization = QCoreApplication::organizationName();
    QCoreApplication::setOrganizationName(QString());
    CRegistryKey key;
    // An EXPECT, not an ASSERT, so that a failure here still reaches the line that restores the
    // name.
    EXPECT_EQ(key.Create(QStringLiteral("URL_History")), CRegistryKey::kInvalidName);
    QCoreApplication::setOrganizationName(organization);
    EXPECT_EQ(key.Create(QStringLiteral("URL_History")), CRegistryKey::kSuccess);
    QString value;
    EXPECT_EQ(key.QueryValue(value, QStringLiteral("URL_History0"), 259), CRegistryKey::kFileNotFound);
}

TEST_F(History, TypedTextIsNeitherCompletedNorInserted)
{
    {
        auto store = m_settings.Store();
        store->setValue(ValueName(0), QStringLiteral("http://example.org/long|"));
    }
    CHistoryCombo combo;
    combo.LoadHistory(CString(u"URL_History"));
    combo.setEditText(QString());
    // The typed text is a prefix of the stored URL, so a completer would extend it. Enter in an
    // editable QComboBox adds a row by default, which would make the count 2.
    QTest::keyClicks(combo.lineEdit(), "http://ex");
    QTest::keyClick(combo.lineEdit(), Qt::Key_Return);
    EXPECT_EQ(combo.currentText(), "http://ex");
    EXPECT_EQ(combo.count(), 1);
}

} // namespace
