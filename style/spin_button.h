// CSpinButtonCtrl: the up and down arrows beside an edit (its buddy) that
// step the integer in the edit within a range. The edit stays free text:
// anything can be typed into it, numbers outside the range included. A
// step reads the edit's integer, moves it by one (the Up and Down keys in
// the edit do the same), stops at the ends of the range without wrapping,
// and writes the number back as plain decimal digits. A number outside the
// range steps toward the range to its nearer end; text that is no number
// steps to the lower end.
//
// CSpinEdit is the edit such a pair is made with: for assistive technology
// the edit and its arrows are one spin box, named as the edit is, with the
// spin's range and the edit's integer as its value.
#pragma once

#include <QLineEdit>
#include <QPointer>
#include <QWidget>

class QToolButton;
class CSpinButtonCtrl;

class CSpinEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit CSpinEdit(QWidget* parent = nullptr);
    // The spin whose buddy this edit is, or none.
    CSpinButtonCtrl* Spin() const { return m_pSpin; }

private:
    friend class CSpinButtonCtrl;
    QPointer<CSpinButtonCtrl> m_pSpin;
};

class CSpinButtonCtrl : public QWidget {
    Q_OBJECT
public:
    explicit CSpinButtonCtrl(QWidget* parent = nullptr);

    void SetBuddy(QLineEdit* buddy);
    QLineEdit* GetBuddy() const { return m_pBuddy; }
    void SetRange(int lower, int upper);
    int GetLower() const { return m_nLower; }
    int GetUpper() const { return m_nUpper; }

    // Moves the buddy's number by `steps` (positive is up).
    void Step(int steps);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void UpdateArrows();

    QLineEdit* m_pBuddy = nullptr;
    QToolButton* m_pUp = nullptr;
    QToolButton* m_pDown = nullptr;
    int m_nLower = 0;
    int m_nUpper = 100;
};
