// The manual is a PDF file beside the module: the module's own file name
// with its extension replaced by ".pdf" ("libhalyard.so" gives
// "libhalyard.pdf", "halyard.srx64" gives "halyard.pdf"). Help on either
// page of the sheet opens it through the desktop's opener.
#pragma once

#include <QString>

class QWidget;

// The manual's path for a module at modulePath. Only the file name's
// extension is replaced, never a part of a folder's name; a name without
// an extension gets ".pdf" added.
QString ManualPathFor(const QString& modulePath);

// The full path of the file this code was loaded from: the module inside a
// host, or the program that links it.
QString ModuleFilePath();

// Asks the desktop to open the manual. When the file is missing, or no
// program opens it, a message box over parent names the file instead.
void OpenHelpManual(QWidget* parent = nullptr);
