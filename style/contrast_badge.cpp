/*
 * Turns a pair of colours into a WCAG 2 verdict and shows it. JudgeContrast works out the text,
 * the tooltip and the warning flag together, and SetColors spreads that one verdict over both
 * labels and the accessible description, so that they agree. ContrastInWords computes the same
 * ratio for speech but builds its own sentence, so a change to the levels has to be made in both
 * functions.
 */
#include "style/contrast_badge.h"

#include "style/contrast.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>

ContrastVerdict JudgeContrast(COLORREF clrText, COLORREF clrBackground)
{
    ContrastVerdict verdict;
    if (clrText == kNoColor || clrBackground == kNoColor) {
        // The warning flag keeps its default of false here, so a pair without a ratio shows the
        // dash and no icon.
        verdict.text = QStringLiteral("\u2013");
        verdict.detail = QStringLiteral("No contrast ratio: a colour of the pair is not set.");
        return verdict;
    }
    // The levels are judged on the exact ratio, not on the rounded text:
    // 4.48 shows as 4.5:1 and still fails.
    const double ratio = ContrastRatio(clrText, clrBackground);
    const CString formatted = FormatContrastRatio(ratio);
    verdict.text = QString::fromUtf16(formatted.GetString(), formatted.GetLength());
    const QString lead = QStringLiteral("Contrast %1: ").arg(verdict.text);
    // Tested from the strictest level down, each branch relying on the ones before it: 5.2 fails
    // the first test and lands in AA, 3.6 passes for large text only, and 2.9 reaches the last
    // branch. The last two warn.
    if (ratio >= kContrastAAA) {
        verdict.detail = lead + QStringLiteral("meets WCAG 2 level AAA (7:1).");
    } else if (ratio >= kContrastAA) {
        verdict.detail = lead + QStringLiteral("meets WCAG 2 level AA (4.5:1); level AAA asks for 7:1.");
    } else if (ratio >= kContrastAALarge) {
        verdict.warning = true;
        verdict.detail = lead + QStringLiteral("fails WCAG 2 level AA for normal text (4.5:1); it passes for large text only (3:1).");
    } else {
        verdict.warning = true;
        verdict.detail = lead + QStringLiteral("fails WCAG 2 level AA for normal text (4.5:1) and for large text (3:1).");
    }
    return verdict;
}

QString ContrastInWords(COLORREF clrText, COLORREF clrBackground, const QString& other)
{
    if (clrText == kNoColor || clrBackground == kNoColor)
        return QStringLiteral("No contrast %1: a colour of the pair is not set").arg(other);
    const double ratio = ContrastRatio(clrText, clrBackground);
    const CString formatted = FormatContrastRatio(ratio);
    // "3.6:1" becomes "3.6 to 1", the form that the verdict's own words use.
    const QString figure = QString::fromUtf16(formatted.GetString(), formatted.GetLength()).replace(QLatin1Char(':'), QStringLiteral(" to "));
    // Judged on the exact ratio as well: 4.48 is spoken as "4.5 to 1" and still "below 4.5 to 1".
    const char* verdict = ratio >= kContrastAAA ? "at least 7 to 1" : ratio >= kContrastAA ? "at least 4.5 to 1" : "below 4.5 to 1";
    return QStringLiteral("Contrast %1 %2: %3").arg(figure, other, QLatin1String(verdict));
}

CContrastBadge::CContrastBadge(QWidget* parent) : QWidget(parent)
{
    m_pRatio = new QLabel(this);
    m_pRatio->setObjectName(QStringLiteral("ratio"));
    m_pWarning = new QLabel(this);
    m_pWarning->setObjectName(QStringLiteral("warning"));
    const int side = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
    m_pWarning->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, this).pixmap(side, side));
    m_pWarning->setFixedSize(side, side);
    m_pWarning->setAccessibleName(QStringLiteral("Warning: contrast below 4.5 to 1"));
    // The badge keeps its size whatever it shows, so that the page's
    // columns do not move when a colour changes.
    m_pRatio->setMinimumWidth(m_pRatio->fontMetrics().horizontalAdvance(QStringLiteral("21.0:1")));
    QSizePolicy keep = m_pWarning->sizePolicy();
    // A hidden widget normally gives up its place in the layout; this one keeps it while the
    // warning is off.
    keep.setRetainSizeWhenHidden(true);
    m_pWarning->setSizePolicy(keep);
    m_pWarning->hide();
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(m_pRatio);
    layout->addWidget(m_pWarning);
    layout->addStretch(1);
    setAccessibleName(QStringLiteral("Contrast"));
}

void CContrastBadge::SetColors(COLORREF clrText, COLORREF clrBackground)
{
    const ContrastVerdict verdict = JudgeContrast(clrText, clrBackground);
    m_bWarning = verdict.warning;
    m_pRatio->setText(verdict.text);
    m_pWarning->setVisible(verdict.warning);
    setToolTip(verdict.detail);
    m_pRatio->setToolTip(verdict.detail);
    m_pWarning->setToolTip(verdict.detail);
    // Set only when the sentence differs, so that the same verdict does not send assistive
    // technology another change notice.
    if (verdict.detail != accessibleDescription())
        setAccessibleDescription(verdict.detail);
}

QString CContrastBadge::Text() const
{
    return m_pRatio->text();
}

bool CContrastBadge::IsWarning() const
{
    // The flag answers, not the icon's isVisible(), which is also false while a parent widget is
    // hidden.
    return m_bWarning;
}
