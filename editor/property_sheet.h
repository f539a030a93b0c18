// The property sheet that Properties runs over the host's window: captioned
// "Halyard", the General page then the Style page, opening on General, with
// OK, Cancel and Help and no Apply, and the live preview under the pages.
// The pages work on copies; Properties writes them back only after OK.
// Every change on either page is a step of the sheet's undo stack (Ctrl+Z,
// Ctrl+Shift+Z or Ctrl+Y), and closing without OK asks first when the
// menu or its style differ from what the sheet opened with.
#pragma once

#include "editor/general_page.h"
#include "style/style_page.h"

#include <QByteArray>
#include <QDialog>

#include <functional>

class CLivePreview;
class QDialogButtonBox;
class QLabel;
class QScrollArea;
class QTabWidget;
class QUndoStack;

// What the two pages hold: the menu in its stored form, and the style.
struct SheetState {
    QByteArray items;
    MenuStyle style;
    bool operator==(const SheetState&) const = default;
};

// Menus nested deeper than this are not opened in the sheet: the editor
// itself makes two levels, and Qt's tree walks its levels recursively.
constexpr int kDeepestEditableLevel = 256;

class CMenuPropertySheet : public QDialog {
public:
    explicit CMenuPropertySheet(QWidget* parent = nullptr);
    ~CMenuPropertySheet() override;

    CGeneralPage& General() { return *m_pGeneral; }
    CStylePage& Style() { return *m_pStyle; }
    CLivePreview& Preview() { return *m_pPreview; }
    QTabWidget* Pages() const { return m_pPages; }

    // Once the pages hold their copies: builds the tree, opens on General,
    // draws the first preview and takes the pages' size, as far as the
    // screen the sheet opens on has room.
    void Start();
    // Copies the pages' working state into the preview and redraws it.
    void RefreshPreview();
    // The same once the events at hand are handled: the Style page's
    // controls change many at a time (a page being filled, a value typed),
    // and one redraw follows them all.
    void RequestPreview();

    // OK: the active page's values are taken, the General page applies its
    // tree, then the commit step runs; the sheet closes only when every
    // page accepts and the commit step answers true.
    void accept() override;
    // Cancel, Escape and the close box: with changes, "Discard your changes
    // to this menu?" first.
    void reject() override;
    // Closes as Cancel does, without asking.
    void Discard() { QDialog::reject(); }
    QUndoStack& UndoStack() { return *m_pUndo; }
    SheetState State();
    void ShowState(const SheetState& state);
    void SetCommit(std::function<bool()> commit) { m_commit = std::move(commit); }
    // A sheet that cannot save: OK disabled, and a line above the buttons
    // saying why.
    void SetReadOnly(const QString& why);

    static constexpr int kGeneralPage = 0;
    static constexpr int kStylePage = 1;
    static constexpr int kPageCount = 2;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void OnPageChanged(int index);
    // Ctrl+Tab and Ctrl+Page Down, Ctrl+Shift+Tab and Ctrl+Page Up: shows
    // the page with the focus on its control last focused (its first
    // one the first time), moved there before the page shows.
    void SwitchPage(int index);
    // After a change on either page: an undo step, unless nothing differs;
    // control is the Style page's control that made it.
    void OnEdited(const QObject* control);
    void TakeStyleEdit();
    void FitToItsScreen();

    CGeneralPage* m_pGeneral;
    CStylePage* m_pStyle;
    QTabWidget* m_pPages;
    QScrollArea* m_pScroll;
    CLivePreview* m_pPreview;
    QDialogButtonBox* m_pButtons;
    int m_nCurrentPage = kGeneralPage;
    bool m_bPreviewRequested = false;
    std::function<bool()> m_commit;
    QLabel* m_pReadOnly = nullptr;
    QUndoStack* m_pUndo;
    SheetState m_opened;
    SheetState m_shown;
    bool m_bStyleEditPending = false;
    const QObject* m_pStyleControl = nullptr;
};
