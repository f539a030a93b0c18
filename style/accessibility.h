// Qt's accessibility for the module's own controls: one interface factory,
// installed once by the first control that needs it, that gives the colour
// popup, the colour buttons, the number fields and the lists marked by
// ReadAsNamedList the interfaces of accessible_color_popup.h and
// accessible_fields.h. Every other object keeps Qt's own interface.
#pragma once

class QComboBox;

void InstallStyleAccessibility();

// Makes list read as named by its label, with its choice as its value,
// where Qt on this platform would name it by that choice. Called as the
// list is made, before anything asks for its interface.
void ReadAsNamedList(QComboBox* list);
