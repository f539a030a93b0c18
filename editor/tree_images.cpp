#include "editor/tree_images.h"

#include "editor/page_tree_images.h"

#include <QIcon>
#include <QPixmap>

namespace {

// The module's folder or page picture (the page picker shows the same),
// the same in every mode, so that a selected item is not tinted.
QIcon SameInEveryMode(int resourceId)
{
    const QPixmap picture = halyard::editor::LoadModuleIcon(resourceId).pixmap(16, 16);
    QIcon icon;
    icon.addPixmap(picture, QIcon::Normal);
    icon.addPixmap(picture, QIcon::Selected);
    icon.addPixmap(picture, QIcon::Active);
    return icon;
}

} // namespace

const QIcon& TreeImage(int image)
{
    static const QIcon s_folder = SameInEveryMode(halyard::editor::kFolderIconId);
    static const QIcon s_page = SameInEveryMode(halyard::editor::kPageIconId);
    return image == kFolderImage ? s_folder : s_page;
}
