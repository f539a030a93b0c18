/*
 * Builds one sentence about the menu bar from the model alone, without touching a widget.
 * DescribeBar collects the captions in order, then the font with its styles, then the colours, and
 * joins the parts at the end.
 */
#include "editor/bar_description.h"

#include "core/font_height.h"
#include "core/icon_catalogue.h"
#include "core/sitora_extension.h"
#include "platform/qt/text_qt.h"
#include "style/color_words.h"
#include "style/contrast.h"

#include <QStringList>

using halyard::platform::ToQString;

namespace halyard::editor {

namespace {

constexpr int kScreenDpi = 96;

} // namespace

QString DescribeBar(const CSitoraExtension& model)
{
    QStringList items;
    for (INT_PTR i = 0; i < model.m_items.GetSize(); ++i) {
        const CMenuBarItem& item = model.m_items[i];
        QString words = ToQString(item.m_strText);
        if (!item.m_strIcon.IsEmpty() && !GetIconGlyph(item.m_strIcon.GetString()).IsEmpty())
            words += QStringLiteral(" (icon %1)").arg(ToQString(item.m_strIcon));
        items.append(words);
    }
    // FontHeightForDpi gives the height as a negative number, the form a LOGFONT takes for
    // character height, so the sign is turned for the reader: -13 is read as 13 pixels.
    QString font = QStringLiteral("font %1 %2 pixels")
                       .arg(ToQString(model.m_strFontName))
                       .arg(-FontHeightForDpi(model.m_nFontSize, kScreenDpi));
    if (model.m_bBold)
        font += QStringLiteral(" bold");
    if (model.m_bItalic)
        font += QStringLiteral(" italic");
    if (model.m_bUnderline)
        font += QStringLiteral(" underlined");
    const QString background = model.m_clrBackground == kNoColor ? QStringLiteral("no background")
                                                                  : ColorInWords(model.m_clrBackground);
    // One arg() call with all four strings fills the places in a single pass, so a caption that
    // itself contains "%2" is left as typed.
    return QStringLiteral("Menu bar: %1; %2; text %3 on %4")
        .arg(items.isEmpty() ? QStringLiteral("no main items") : items.join(QStringLiteral(", ")), font,
             ColorInWords(model.m_clrText), background);
}

} // namespace halyard::editor
