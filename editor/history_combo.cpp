/*
 * Keeps the entries of an editable combo box in the settings store, as strings under numbered
 * names. LoadHistory opens the store through CRegistryKey and must succeed before AddToHistory can
 * save anything; until then additions stay in the list alone. An entry may carry data after a "|",
 * which is split off on loading and joined on again on saving.
 */
#include "editor/history_combo.h"

#include "editor/host_profile.h"
#include "platform/qt/text_qt.h"
#include "style/accessibility.h"

#include <QCoreApplication>

using halyard::editor::OpenHostProfile;
using halyard::platform::ToQString;

namespace {

// The text between the first and the second "|" of an entry, or empty.
QString DataPart(const QString& entry)
{
    const qsizetype first = entry.indexOf(u'|');
    if (first < 0)
        return QString();
    const qsizetype second = entry.indexOf(u'|', first + 1);
    // A length of -1 takes the rest of the text, so "a|b" and "a|b|c" both give "b".
    return entry.mid(first + 1, second < 0 ? -1 : second - first - 1);
}

QString VisiblePart(const QString& entry)
{
    const qsizetype first = entry.indexOf(u'|');
    return first < 0 ? entry : entry.left(first);
}

} // namespace

LONG CRegistryKey::Create(const QString& section)
{
    if (QCoreApplication::organizationName().isEmpty() || QCoreApplication::applicationName().isEmpty())
        return kInvalidName;
    std::unique_ptr<QSettings> store = OpenHostProfile(true);
    if (store == nullptr)
        return kAccessDenied;
    m_pStore = std::move(store);
    m_strSection = section;
    return kSuccess;
}

LONG CRegistryKey::QueryValue(QString& value, const QString& name, int maxChars) const
{
    if (m_pStore == nullptr)
        return kInvalidHandle;
    const QVariant stored = m_pStore->value(m_strSection + u'/' + name);
    if (!stored.isValid())
        return kFileNotFound;
    if (stored.typeId() != QMetaType::QString)
        return kInvalidData;
    QString text = stored.toString();
    // A text of exactly maxChars still passes. On every failure value keeps what it held.
    if (text.size() > maxChars)
        return kMoreData;
    value = std::move(text);
    return kSuccess;
}

LONG CRegistryKey::SetValue(const QString& text, const QString& name)
{
    if (m_pStore == nullptr)
        return kInvalidHandle;
    m_pStore->setValue(m_strSection + u'/' + name, text);
    return kSuccess;
}

LONG CRegistryKey::Flush()
{
    if (m_pStore == nullptr)
        return kInvalidHandle;
    m_pStore->sync();
    return m_pStore->status() == QSettings::NoError ? kSuccess : kAccessDenied;
}

void CRegistryKey::Close()
{
    if (m_pStore != nullptr)
        m_pStore->sync();
    m_pStore.reset();
    m_strSection.clear();
}

CHistoryCombo::CHistoryCombo(QWidget* parent) : QComboBox(parent)
{
    setObjectName(QString::number(kId));
    ReadAsNamedList(this);
    setEditable(true);
    // The list changes only through AddToHistory, and the field shows what
    // was typed, never a completion of it.
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
}

void CHistoryCombo::LoadHistory(const CString& section)
{
    const QString name = ToQString(section);
    if (m_key.Create(name) != CRegistryKey::kSuccess)
        return;
    // Set only once the store is open; SaveHistory takes an empty section as nothing to save to.
    m_strSection = section;
    // Adding the first item to an empty combo box makes it current and changes the field, so the
    // typed text is put back afterwards.
    const QString field = currentText();
    // Names are the section followed by 0, 1, 2 and so on. The first one that is absent,
    // unreadable or empty ends the list.
    for (int position = 0;; ++position) {
        QString value;
        if (m_key.QueryValue(value, name + QString::number(position), kMaxValueLength) != CRegistryKey::kSuccess ||
            value.isEmpty())
            break;
        if (m_bSplitData)
            addItem(VisiblePart(value), DataPart(value));
        else
            addItem(VisiblePart(value));
    }
    setEditText(field);
}

int CHistoryCombo::AddToHistory()
{
    const QString candidate = currentText().trimmed();
    if (candidate.isEmpty() || candidate.contains(QStringLiteral("./")) || candidate == QStringLiteral("http://"))
        return -1;
    // A value the store could not give back would end every later loading
    // there, hiding the entries after it.
    const qsizetype storedLength = candidate.size() + (m_bSplitData ? 1 : 0);
    if (storedLength > kMaxValueLength)
        return -1;

    const QString field = currentText();
    int position = -1;
    for (int i = 0; i < count(); ++i) {
        // Upper and lower case count as the same, and an entry found keeps its place and its
        // spelling.
        if (itemText(i).compare(candidate, Qt::CaseInsensitive) == 0) {
            position = i;
            break;
        }
    }
    if (position < 0) {
        // The entry at position 0 has been in the list longest and makes room.
        if (count() >= m_nMaxEntries)
            removeItem(0);
        if (m_bSplitData)
            addItem(candidate, QString());
        else
            addItem(candidate);
        position = count() - 1;
    }
    setEditText(field);
    SaveHistory();
    return position;
}

void CHistoryCombo::SaveHistory()
{
    if (m_strSection.IsEmpty())
        return;
    const QString name = ToQString(m_strSection);
    // Every position is written again, because removing the first entry moves all the others down
    // by one.
    for (int position = 0; position < count(); ++position) {
        QString text = itemText(position);
        const QVariant data = itemData(position);
        // Empty data is still valid, so such an entry is stored as its text with a "|" at the end;
        // an item added without data gets none.
        if (data.isValid())
            text += u'|' + data.toString();
        m_key.SetValue(text, name + QString::number(position));
    }
    m_key.Flush();
}

QString CHistoryCombo::GetDataText(int position) const
{
    return itemData(position).toString();
}
