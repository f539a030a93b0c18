/*
 * Fills a model with the style that a page shows at the moment, and tells a caller when to read it
 * again. ReadStyleForPreview first copies the page's settings, then lays the state of each control
 * over them; the small readers write only when they get a usable value, so the copied one stands
 * otherwise. WatchStyleChanges passes no value along, only the signal that something was edited.
 */
#include "editor/style_preview.h"

#include "core/sitora_extension.h"
#include "editor/property_sheet.h"
#include "style/color_picker.h"
#include "style/style_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace {

template <class Control>
Control* ControlOf(CStylePage& page, int id)
{
    // Controls are found by object name, the id in decimal: 733 looks for "733". A missing
    // control, or one of another type, gives null, and the readers then leave the value alone.
    return page.findChild<Control*>(QString::number(id));
}

// LONG is int here, as the RECT's sides are.
void ReadInteger(CStylePage& page, int id, LONG& value)
{
    if (auto* edit = ControlOf<QLineEdit>(page, id)) {
        bool ok = false;
        const int read = edit->text().trimmed().toInt(&ok);
        // toInt gives 0 for text it can't read, so ok decides: " 12 " stores 12, while "12px" or
        // an empty edit changes nothing.
        if (ok)
            value = read;
    }
}

void ReadIndex(CStylePage& page, int id, int& value)
{
    // currentIndex is -1 when nothing is selected, which must not reach the model.
    if (auto* list = ControlOf<QComboBox>(page, id); list != nullptr && list->currentIndex() >= 0)
        value = list->currentIndex();
}

void ReadCheck(CStylePage& page, int id, int& value)
{
    if (auto* check = ControlOf<QCheckBox>(page, id))
        value = check->isChecked() ? 1 : 0;
}

void ReadColour(CStylePage& page, int id, COLORREF& value)
{
    if (auto* picker = ControlOf<CColorPicker>(page, id))
        value = picker->GetColor();
}

} // namespace

void ReadStyleForPreview(CStylePage& page, CSitoraExtension& model)
{
    // Has to come before the readers: later it would overwrite what they took from the controls.
    CopyStyleSettings(model, page);
    if (!page.IsCreated())
        return;
    ReadInteger(page, 733, model.m_nBorderWidth);
    ReadInteger(page, 172, model.m_nBreakpoint);
    ReadInteger(page, 173, model.m_nIconOffset);
    ReadInteger(page, 730, model.m_nBorderRadius);
    // Each side is read by itself, so one half-typed edit doesn't hold back the other three.
    ReadInteger(page, 721, model.m_rcPadding.top);
    ReadInteger(page, 169, model.m_rcPadding.right);
    ReadInteger(page, 162, model.m_rcPadding.bottom);
    ReadInteger(page, 720, model.m_rcPadding.left);
    ReadInteger(page, 722, model.m_rcSubPadding.top);
    ReadInteger(page, 170, model.m_rcSubPadding.right);
    ReadInteger(page, 171, model.m_rcSubPadding.bottom);
    ReadInteger(page, 728, model.m_rcSubPadding.left);
    ReadIndex(page, 5044, model.m_nAnimation);
    ReadIndex(page, 5045, model.m_nTextAlign);
    ReadIndex(page, 158, model.m_nEvent);
    ReadIndex(page, 5053, model.m_nSubTextAlign);
    ReadCheck(page, 5047, model.m_bBold);
    ReadCheck(page, 5048, model.m_bItalic);
    ReadCheck(page, 5049, model.m_bUnderline);
    ReadCheck(page, 5050, model.m_bSubBold);
    ReadCheck(page, 5051, model.m_bSubItalic);
    ReadCheck(page, 5052, model.m_bSubUnderline);
    ReadColour(page, 156, model.m_clrBorder);
    ReadColour(page, 155, model.m_clrBackground);
    ReadColour(page, 152, model.m_clrText);
    ReadColour(page, 159, model.m_clrSubBackground);
    ReadColour(page, 153, model.m_clrSubText);
    ReadColour(page, 160, model.m_clrSubBackgroundHover);
    ReadColour(page, 161, model.m_clrSubTextHover);
    ReadColour(page, CStylePage::kIdTextHover, model.m_clrTextHover);
    ReadColour(page, CStylePage::kIdBackgroundHover, model.m_clrBackgroundHover);
}

void WatchStyleChanges(CStylePage& page, std::function<void()> changed)
{
    // Only controls that exist now are connected, so the page's controls must be made first. With
    // the page as context, the connections end when it is destroyed.
    for (QLineEdit* edit : page.findChildren<QLineEdit*>())
        QObject::connect(edit, &QLineEdit::textChanged, &page, [changed] { changed(); });
    for (QComboBox* list : page.findChildren<QComboBox*>())
        QObject::connect(list, &QComboBox::currentIndexChanged, &page, [changed] { changed(); });
    for (QCheckBox* check : page.findChildren<QCheckBox*>())
        QObject::connect(check, &QCheckBox::toggled, &page, [changed] { changed(); });
    for (CColorPicker* picker : page.findChildren<CColorPicker*>())
        QObject::connect(picker, &CColorPicker::PickerMessage, &page, [changed] { changed(); });
}
