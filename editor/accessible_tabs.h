// The property sheet's page tabs as assistive technology should read them.
// Qt's own interface reports the current tab as focused whatever has the
// focus, so that a screen reader hears two focused objects on every page.
#pragma once

class QTabBar;

namespace halyard::editor {

// Gives bar the interface whose tabs are page tabs named by their text
// (without mnemonic marks), the current one selected, and focused only
// while the bar itself has the focus; "press" shows a tab's page. Called as
// the bar is made, before anything asks for its interface; other tab bars
// of the program keep Qt's.
void ReadAsPageTabs(QTabBar* bar);

} // namespace halyard::editor
