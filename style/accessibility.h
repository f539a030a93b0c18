// Qt's accessibility for the Style page's own controls: one interface
// factory, installed once by the first control that needs it, that gives
// the colour popup, the colour buttons, the number fields and the page's
// lists the interfaces of accessible_color_popup.h and accessible_fields.h.
// Every other object keeps Qt's own interface.
#pragma once

void InstallStyleAccessibility();
