// Drop-down lists as assistive technology should read them: named by their
// label, with the choice as their value. Qt's own interface for a combo
// box on Linux answers the current choice as its name too, so that a list
// reads "10" or "(None)" and its label only as a relation.
#pragma once

class QComboBox;

namespace halyard::editor {

// Gives list the interface that answers its accessible name (its label's
// text, dialog_controls.h) as its name and its current text (an editable
// one's typed text) as its value; its popup list and the field of an
// editable one stay its children, and "show menu" opens the list. Called
// as the list is made, before anything asks for its interface; other
// combo boxes of the program keep Qt's.
void ReadAsNamedList(QComboBox* list);

} // namespace halyard::editor
