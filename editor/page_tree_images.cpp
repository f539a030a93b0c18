#include "editor/page_tree_images.h"

#include "resources/folder_icon.xpm"
#include "resources/module_icon.xpm"
#include "resources/page_icon.xpm"

#include <QPixmap>

namespace {

// The picture as it is in every mode: a selected item shows it untinted.
QIcon SameInEveryMode(const char* const* xpm)
{
    const QPixmap picture(xpm);
    QIcon icon;
    for (QIcon::Mode mode : {QIcon::Normal, QIcon::Selected, QIcon::Active})
        icon.addPixmap(picture, mode);
    return icon;
}

} // namespace

namespace halyard::editor {

QIcon LoadModuleIcon(int id)
{
    switch (id) {
    case kModuleIconId:
        return SameInEveryMode(kModuleIconXpm);
    case kPageIconId:
        return SameInEveryMode(kPageIconXpm);
    case kFolderIconId:
        return SameInEveryMode(kFolderIconXpm);
    default:
        return QIcon();
    }
}

} // namespace halyard::editor
