/*
 * Serves both tree icons from static objects, loaded together on the first call.
 */
#include "editor/tree_images.h"

#include "editor/page_tree_images.h"

#include <QIcon>

const QIcon& TreeImage(int image)
{
    // The page picker's folder and page.
    static const QIcon s_folder = halyard::editor::LoadModuleIcon(halyard::editor::kFolderIconId);
    static const QIcon s_page = halyard::editor::LoadModuleIcon(halyard::editor::kPageIconId);
    // Any number but kFolderImage gives the page.
    return image == kFolderImage ? s_folder : s_page;
}
