// CLinkDialog: "Add Link" (template 31762), which adds or edits one link of
// the menu: its text (142), its icon (the icon picker, 5065), where it
// leads and in which window it opens. The kind list (148) offers an
// external address, a page of the project (with an optional bookmark, 265),
// an e-mail address and a local file; the kind is recognised from the URL
// when the dialog opens and encoded in the URL again on OK (link_kind.h).
// The URL field (5040) remembers confirmed URLs (history_combo.h); the page
// name (434) is chosen with "Select..." (192) in the page picker; the file
// name (127) with "Browse..." (128). These share one place, one at a time.
// Target choice 689 and target value 5018 say where the link opens.
//
// Contract for the caller:
//   CLinkDialog dialog(parent);
//   dialog.m_bNew = FALSE;                  // edit form: "Edit Link"
//   dialog.m_pSiteStructure = site;         // borrowed for the run; may be null
//   dialog.m_strText = link.m_strText;      // and m_strUrl, m_strTarget, m_strIcon
//   if (dialog.exec() == QDialog::Accepted)
//       read m_strText, m_strUrl, m_strTarget and m_strIcon.
// OK is enabled only while the text is not empty. The icon name changes
// only when the user picks a row. After Cancel the caller ignores the
// members. A smart link ("smartlink://...") is shown with the label
// "Type:" and keeps its URL unless the user picks one of the four kinds.
#pragma once

#include "core/site_xml.h"
#include "editor/history_combo.h"
#include "editor/icon_combo.h"
#include "platform/cstring.h"

#include <QDialog>
#include <QString>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace halyard::editor {
struct LinkKindView;
}

class CLinkDialog : public QDialog {
public:
    static constexpr int kTemplateId = 31762;
    static constexpr int kTextId = 142;
    static constexpr int kIconId = CIconCombo::kId;
    static constexpr int kKindId = 148;
    static constexpr int kUrlId = CHistoryCombo::kId;
    static constexpr int kPageNameId = 434;
    static constexpr int kFileNameId = 127;
    static constexpr int kTypeListId = 692;
    static constexpr int kSelectId = 192;
    static constexpr int kBrowseId = 128;
    static constexpr int kBookmarkId = 265;
    static constexpr int kTargetChoiceId = 689;
    static constexpr int kTargetValueId = 5018;
    static constexpr int kLinkLabelId = 5051;

    // Asks the user for one file and answers its full path, or empty text
    // when the user cancels; filter is "All Files (*.*)".
    using FileOpenFunction = std::function<QString(QWidget* parent, const QString& filter)>;
    // Replaces the standard file-open dialog (an empty function restores
    // it); answers the function used before.
    static FileOpenFunction SetFileOpenFunction(FileOpenFunction function);

    explicit CLinkDialog(QWidget* parent = nullptr);

    BOOL m_bNew = TRUE;
    CSiteXml* m_pSiteStructure = nullptr;
    CSiteNode* m_pCurrentPage = nullptr;
    CString m_strText;
    CString m_strIcon;
    CIconCombo m_iconCombo;
    CHistoryCombo m_urlCombo;
    CString m_strUrl;
    CString m_strPageName;
    int m_nLinkKind = 0;
    CString m_strTarget;
    CString m_strFileName;
    int m_nTargetChoice = 0;

    // OK: offers the URL to the history, writes "file://" before a file's
    // path and closes.
    void accept() override;
    // The dialog's opening runs when it is first shown.
    void setVisible(bool visible) override;

    // The handlers of the controls, as the user's actions call them.
    void OnTextChange();
    void OnLinkKindChange();
    void OnSelectPage();
    void OnTargetChoiceChange();
    void OnBookmarkChange();
    void OnIconChange();
    void OnBrowse();

private:
    void OnInitDialog();
    // Moves every member with a control into it (save false) or out of it.
    void Exchange(bool save);
    CSiteNode* FindCurrentPage(CSiteNode* start = nullptr);
    CSiteNode* FindPageByName(const CString& name, CSiteNode* start = nullptr);
    void FillBookmarks(CSiteNode* node = nullptr);
    void UpdateOkButton();
    void ApplyView(const halyard::editor::LinkKindView& view);
    void SelectEmptyBookmark();
    void UpdateTargetValue();
    // The page name field: the prompt shows as its placeholder, so that
    // the field holds a chosen page's name or nothing.
    void ShowPageName(const CString& name);
    CString PageNameShown() const;

    QLineEdit* m_pText = nullptr;
    QComboBox* m_pKinds = nullptr;
    QLabel* m_pLinkLabel = nullptr;
    QLineEdit* m_pPageName = nullptr;
    QLineEdit* m_pFileName = nullptr;
    QComboBox* m_pTypeList = nullptr;
    QPushButton* m_pSelect = nullptr;
    QPushButton* m_pBrowse = nullptr;
    QComboBox* m_pBookmarks = nullptr;
    QComboBox* m_pTargetChoice = nullptr;
    QComboBox* m_pTargetValue = nullptr;
    QPushButton* m_pOk = nullptr;
    int m_nKindShown = kKindUnset; // the kind whose controls are shown
    bool m_bInitialized = false;
    bool m_bExchanging = false;

    static constexpr int kKindUnset = -2;
};
