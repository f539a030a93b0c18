// The menu tree's two images: image 0, a folder, for main items; image 1,
// a page, for links. An item shows the same image selected or not.
#pragma once

class QIcon;

constexpr int kFolderImage = 0;
constexpr int kPageImage = 1;

// The icon of image 0 or 1; made the first time it is asked for, which
// needs the application.
const QIcon& TreeImage(int image);
