// CHistoryCombo: the URL field of the link dialog (control 5040), an
// editable combo box whose list offers the URLs confirmed before, oldest
// first, kept in the host application's per-user store (host_profile.h).
// CRegistryKey is the one open key of that store it works through.
//
// Stored form: in the section given to LoadHistory (the link dialog's is
// "URL_History"), the value named section + position ("URL_History0",
// "URL_History1", ...) holds the entry's URL, "|" and its data text. At
// most 16 entries; a value that is missing, empty, not text or longer than
// 259 characters ends the loading. Every change rewrites the whole list.
// When the store cannot be opened or written, the list still works for the
// open dialog and nothing is reported.
//
// Contract for the owner dialog: LoadHistory("URL_History") while opening
// (the field's text is kept), AddToHistory() on OK with the field's text.
#pragma once

#include "platform/cstring.h"
#include "platform/win_types.h"

#include <QComboBox>
#include <QSettings>

#include <memory>

// One open key of the per-user store. The codes are those of the
// platform's registry functions.
class CRegistryKey {
public:
    static constexpr LONG kSuccess = 0;
    static constexpr LONG kFileNotFound = 2;  // no such value
    static constexpr LONG kAccessDenied = 5;  // the store cannot be opened or written
    static constexpr LONG kInvalidHandle = 6; // no key is open
    static constexpr LONG kInvalidData = 13;  // the value is not text
    static constexpr LONG kInvalidName = 123; // the host has named no organization or application
    static constexpr LONG kMoreData = 234;    // the value is longer than asked for

    CRegistryKey() = default;
    CRegistryKey(const CRegistryKey&) = delete;
    CRegistryKey& operator=(const CRegistryKey&) = delete;
    ~CRegistryKey() { Close(); }

    // Creates or opens, for reading and writing, the section of the host
    // application's store. On success the key held before is closed and
    // this one held; on failure the held key is unchanged.
    LONG Create(const QString& section);
    // Reads the text value name, of at most maxChars characters.
    LONG QueryValue(QString& value, const QString& name, int maxChars) const;
    // Writes text as the value name; Flush makes the writes lasting.
    LONG SetValue(const QString& text, const QString& name);
    LONG Flush();
    void Close();
    bool IsOpen() const { return m_pStore != nullptr; }

private:
    std::unique_ptr<QSettings> m_pStore;
    QString m_strSection;
};

class CHistoryCombo : public QComboBox {
public:
    static constexpr int kId = 5040;
    // The longest value text that loading reads.
    static constexpr int kMaxValueLength = 259;

    explicit CHistoryCombo(QWidget* parent = nullptr);

    // Fills the list from the store's section; a store that cannot be
    // opened leaves the list as it is and m_strSection empty.
    void LoadHistory(const CString& section);

    // Offers the field's text to the list: trimmed; refused (-1) when empty, containing "./", equal
    // to "http://", or too long for the store to read back. A URL already
    // listed in any letter case keeps its place; a new one is appended,
    // the oldest dropped beyond 16. Answers the entry's position.
    int AddToHistory();

    // Writes every entry to the store; failures are ignored.
    void SaveHistory();

    // The data text attached to the entry at position.
    QString GetDataText(int position) const;

    CString m_strSection;
    CRegistryKey m_key;
    BOOL m_bSplitData = 1;
    int m_nMaxEntries = 16;
};
