/*
 * Builds the page picker's icons from XPM pictures compiled into the program, so that no image
 * file is read at run time.
 */
#include "editor/page_tree_images.h"

#include "resources/folder_icon.xpm"
#include "resources/module_icon.xpm"
#include "resources/page_icon.xpm"

#include <QPixmap>

namespace halyard::editor {

QIcon LoadModuleIcon(int id)
{
    switch (id) {
    case kModuleIconId:
        return QIcon(QPixmap(kModuleIconXpm));
    case kPageIconId:
        return QIcon(QPixmap(kPageIconXpm));
    case kFolderIconId:
        return QIcon(QPixmap(kFolderIconXpm));
    default:
        return QIcon();
    }
}

} // namespace halyard::editor
