// The live preview follows the Style page while the user edits it, before
// any of its values reach the page's members: the controls are read as
// they stand, without the page's exchange and its messages.
#pragma once

#include <functional>

class CSitoraExtension;
class CStylePage;

// The page's settings as its controls show them now, into model: an edit
// that holds no integer, a list without a selection, or a page not yet
// created keeps the value the page's member holds. The font name and the
// two sizes are the members, which follow the lists at once.
void ReadStyleForPreview(CStylePage& page, CSitoraExtension& model);

// Calls changed after every edit of a control of the page.
void WatchStyleChanges(CStylePage& page, std::function<void()> changed);
