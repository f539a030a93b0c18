// CContrastBadge: the WCAG 2 contrast ratio of a text colour on its
// background, shown beside the text colour's button ("4.5:1"), with a
// warning icon where the pair falls below 4.5:1 and a tooltip that names
// the level that fails. Information only: it changes nothing.
#pragma once

#include "platform/win_types.h"

#include <QString>
#include <QWidget>

class QLabel;

// What the badge says of a pair: the text shown, whether it warns, the
// tooltip. A pair with a colour that is not set has no ratio.
struct ContrastVerdict {
    QString text;
    bool warning = false;
    QString detail;
};
ContrastVerdict JudgeContrast(COLORREF clrText, COLORREF clrBackground);

// The pair as its colours' buttons describe it to assistive technology,
// naming the other colour of the pair: "Contrast 3.6 to 1 against the
// sub-menu background: below 4.5 to 1", with `other` "against the sub-menu
// background".
QString ContrastInWords(COLORREF clrText, COLORREF clrBackground, const QString& other);

class CContrastBadge : public QWidget {
    Q_OBJECT
public:
    explicit CContrastBadge(QWidget* parent = nullptr);

    void SetColors(COLORREF clrText, COLORREF clrBackground);

    QString Text() const;
    bool IsWarning() const;

private:
    QLabel* m_pRatio = nullptr;
    QLabel* m_pWarning = nullptr;
    bool m_bWarning = false;
};
