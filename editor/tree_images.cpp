#include "editor/tree_images.h"

#include "resources/tree_folder.xpm"
#include "resources/tree_page.xpm"

#include <QIcon>
#include <QPixmap>

namespace {

// The same picture in every mode, so that a selected item is not tinted.
QIcon IconOf(const char* const* xpm)
{
    const QPixmap picture(xpm);
    QIcon icon;
    icon.addPixmap(picture, QIcon::Normal);
    icon.addPixmap(picture, QIcon::Selected);
    icon.addPixmap(picture, QIcon::Active);
    return icon;
}

} // namespace

const QIcon& TreeImage(int image)
{
    static const QIcon s_folder = IconOf(kTreeFolderXpm);
    static const QIcon s_page = IconOf(kTreePageXpm);
    return image == kFolderImage ? s_folder : s_page;
}
