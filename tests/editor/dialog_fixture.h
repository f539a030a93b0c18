// What the editor's tests share: a small site, a settings store in a
// temporary folder, and running a dialog modally with an action on it.
#pragma once

#include "core/site_xml.h"
#include "platform/qt/text_qt.h"
#include "support/widget_test.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialog>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <string>

namespace halyard::test {

// Folders and pages as the host describes them: the edited page first, a
// folder whose element names are written in other cases, a page inside a
// page, an element that is neither, an empty folder.
inline const char16_t kSmallSite[] = uR"(<?xml version="1.0" encoding="UTF-8"?>
<site>
  <page name="Home" url="./index.html" current_page="TRUE">
    <bookmark name="top"/>
    <bookmark name="Contact"/>
  </page>
  <Folder name="Company">
    <page name="about" url="./about.html">
      <bookmark name="team"/>
      <bookmark name="history"/>
    </page>
    <PAGE name="Jobs" url="./jobs.html">
      <page name="Intern" url="./intern.html"/>
    </PAGE>
    <image name="logo"><page name="Hidden" url="./hidden.html"/></image>
  </Folder>
  <folder name="Archive"/>
</site>
)";

inline std::unique_ptr<CSiteXml> ReadSite(const char16_t* text)
{
    auto site = std::make_unique<CSiteXml>();
    site->Parse(text);
    return site;
}

// Points the per-user settings at a folder of the test's own, so that no
// test reads or writes the real ones.
class TempSettings {
public:
    TempSettings()
    {
        SetPath(m_folder.path());
    }
    ~TempSettings()
    {
        SetPath(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    }
    TempSettings(const TempSettings&) = delete;
    TempSettings& operator=(const TempSettings&) = delete;

    QString Path() const { return m_folder.path(); }

    // The host application's store, as the editor opens it.
    std::unique_ptr<QSettings> Store() const { return std::make_unique<QSettings>(); }

    static void SetPath(const QString& folder)
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder);
    }

private:
    QTemporaryDir m_folder;
};

// Runs the dialog modally; action runs once it is up (and should close it).
// Answers what exec() answered; a step that never ran fails the test.
inline int RunModal(QDialog& dialog, const std::function<void(QWidget*)>& action)
{
    ModalStep step(dialog.objectName(), action);
    const int result = dialog.exec();
    EXPECT_TRUE(step.Ran()) << "dialog " << dialog.objectName().toStdString() << " never came up";
    return result;
}

// What a user's pick in a drop-down list does: a new current row, then the
// signal that only the user's choice sends.
inline void Choose(QComboBox* list, int row)
{
    list->setCurrentIndex(row);
    emit list->activated(row);
}

template <class Widget = QWidget>
Widget* Control(const QWidget* dialog, int id)
{
    auto* control = dialog->findChild<Widget*>(QString::number(id));
    EXPECT_NE(control, nullptr) << "no control " << id;
    return control;
}

inline std::string Utf8(const QString& text)
{
    return text.toStdString();
}

inline std::string Utf8(const CString& text)
{
    return text.ToUtf8();
}

} // namespace halyard::test
