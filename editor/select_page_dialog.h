// CSelectPageDialog: "Select Page" (template 31048), where the link dialog's
// "Select..." button lets the user choose a page of the project. A
// resizable dialog with the tree of the site's folders and pages below the
// root "Web Site", a field above it that filters the tree by name, OK and
// Cancel.
//
// Contract for the caller:
//   CSelectPageDialog dialog(parent);
//   dialog.m_pSiteStructure = site;   // borrowed for the run; may be null
//   dialog.m_strCurrentPage = name;   // page to preselect; may be empty
//   if (dialog.exec() == QDialog::Accepted)
//       use dialog.m_pSelectedNode;   // a page element, never null after OK
// OK closes only on a page (a folder or the root keeps the dialog open); a
// double click on a page closes with it. Without a page to preselect the
// folder last expanded ("Settings"/"LastExpanded" in the host's profile,
// written whenever the user expands an item) is opened again.
#pragma once

#include "core/site_xml.h"
#include "editor/resizable_dialog.h"

#include <QIcon>
#include <QSet>
#include <QTreeWidget>

#include <array>
#include <vector>

class QLineEdit;
class QPushButton;

class CSelectPageDialog : public CResizableDialog {
public:
    static constexpr int kTemplateId = 31048;
    static constexpr int kTreeId = 1006;
    static constexpr int kFindId = 1007;      // the filter field above the tree
    static constexpr int kFindLabelId = 1008;

    explicit CSelectPageDialog(QWidget* parent = nullptr);
    ~CSelectPageDialog() override;

    CSiteXml* m_pSiteStructure = nullptr;
    QTreeWidget m_tree;
    CString m_strCurrentPage;
    CSiteNode* m_pSelectedNode = nullptr;
    QIcon m_hIcon;
    std::array<QIcon, 3> m_imageList; // the root, a page, a folder

    // The site element an item stands for; null for the root.
    static CSiteNode* NodeOf(const QTreeWidgetItem* item);

    // OK, the Enter key and a double click: closes when a page is selected.
    void accept() override;
    // The dialog's opening runs when it is first shown.
    void setVisible(bool visible) override;

protected:
    const halyard::editor::AnchorPair* GetAnchorMap() const override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnInitDialog();
    // Builds the items below root; found becomes the first of them, in
    // pre-order, whose text is wanted in any case, unless already set.
    void FillTree(QTreeWidgetItem* root, const CString& wanted, QTreeWidgetItem*& found);
    void OnSelectionChanged();
    void OnItemExpanded(QTreeWidgetItem* item);
    void OnFindChanged(const QString& text);
    // The items, in pre-order, whose own names hold the find text.
    std::vector<QTreeWidgetItem*> FindMatches();
    // Enter in the find field with a single match selects it; the Enter
    // then goes on to OK, which takes a page.
    void OnFindEnter();
    // The tree reached with Tab and no visible selection selects
    // the first match (or, without a search, the item it stands on).
    void OnTreeFocusedByKeys();

    QLineEdit* m_pFind = nullptr;
    QPushButton* m_pOk = nullptr;
    QPushButton* m_pCancel = nullptr;
    QTreeWidgetItem* m_pRoot = nullptr;
    QTreeWidgetItem* m_pScrollTarget = nullptr;
    // Levels of items below the root; a tree deeper than kDeepTree is taken
    // apart without recursion.
    int m_nTreeDepth = 0;
    static constexpr int kDeepTree = 1000;
    // Levels of folders and pages in the site; items deeper than the
    // editor's deepest level are not made, and the dialog says so.
    int m_nSiteDepth = 0;
    bool m_bInitialized = false;
    // Expansions made by the dialog itself are not the user's.
    bool m_bQuiet = false;
    bool m_bFiltered = false;
    QSet<QTreeWidgetItem*> m_expandedBeforeFind;
};
