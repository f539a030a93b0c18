// CSpinButtonCtrl: the up and down arrows beside an edit (its buddy) that
// step the integer in the edit within a range. The edit stays free text:
// anything can be typed into it, numbers outside the range included. A
// step reads the edit's integer, moves it by one (the Up and Down keys in
// the edit do the same), stops at the ends of the range without wrapping,
// and writes the number back as plain decimal digits. A number outside the
// range steps toward the range to its nearer end; text that is no number
// steps to the lower end.
#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;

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
