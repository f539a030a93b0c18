// The colour popup for assistive technology: a list of 141 items, the 140
// named colours in reading order and then "More Colors...". Each item is
// named as a screen reader says its colour ("Midnight Blue, #191970"); the
// hot item is the focused and selected one, and the popup sends a focus
// event for it each time the hot item changes. The hot item's description
// is its button's note, which on the Style page is the contrast the hot
// colour gives.
#pragma once

#include <QAccessibleWidget>
#include <QPointer>

#include <array>

class CColorPopup;

// A popup item's place among the list's children: cell i is child i, the
// custom box the last child; none is -1.
constexpr int kPopupChildren = 141;
int PopupChildIndex(int item);

class CAccessibleColorPopup : public QAccessibleWidget {
public:
    explicit CAccessibleColorPopup(CColorPopup* popup);
    ~CAccessibleColorPopup() override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* focusChild() const override;
    QAccessibleInterface* childAt(int x, int y) const override;

private:
    CColorPopup* Popup() const;
    // The items' interfaces, made when first asked for and registered with
    // Qt, which hands them out by these ids.
    mutable std::array<QAccessible::Id, kPopupChildren> m_children{};
};

class CAccessibleColorItem : public QAccessibleInterface {
public:
    CAccessibleColorItem(CColorPopup* popup, int item);

    bool isValid() const override;
    QObject* object() const override;
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString& text) override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;

private:
    QPointer<CColorPopup> m_pPopup;
    int m_nItem;
};
