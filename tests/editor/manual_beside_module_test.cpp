// Help in the sheet of the module that a host loads opens the help manual
// that `make manual` writes beside that module: lib/libhalyard.pdf next to
// lib/libhalyard.so, a real PDF.
#include "core/sitora_extension.h"
#include "platform/qt/window_handle.h"
#include "support/widget_test.h"

#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QUrl>

#include <dlfcn.h>

using halyard::platform::HandleFromWidget;
using halyard::test::ModalStep;

TEST(ManualBesideTheModule, HelpOnEitherPageOfTheLoadedModulesSheetOpensTheBuiltManual)
{
    const QFileInfo manual(QStringLiteral(HALYARD_BINARY_DIR "/lib/libhalyard.pdf"));
    QFile file(manual.absoluteFilePath());
    // The manual comes from a make target of its own, so a tree built without it skips this test
    // instead of failing it.
    if (!file.open(QIODevice::ReadOnly))
        GTEST_SKIP() << "no manual beside the module; make manual writes " << manual.absoluteFilePath().toStdString();
    EXPECT_EQ(file.read(5), QByteArray("%PDF-")) << "the file beside the module is a PDF";

    // The module stays loaded: Qt may still hold what it made.
    void* module = ::dlopen(HALYARD_BINARY_DIR "/lib/libhalyard.so", RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(module, nullptr) << ::dlerror();
    // Both entry points come from the loaded module by name, so the object is made and deleted by
    // that module's own code.
    auto create = reinterpret_cast<CSitoraExtension* (*)()>(::dlsym(module, "CreateExtensionObject"));
    auto destroy = reinterpret_cast<void (*)(CSitoraExtension*)>(::dlsym(module, "DeleteExtensionObject"));
    ASSERT_TRUE(create != nullptr && destroy != nullptr);
    CSitoraExtension* object = create();

    QWidget host;
    host.resize(320, 200);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));

    // The handler is registered by pointer and slot name, so requests has to outlive the
    // registration; unsetUrlHandler below ends it before the urls are read.
    halyard::test::OpenerRequests requests;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &requests, "Open");
    // The step has to exist before Properties is called, because the sheet is driven from inside
    // that call. Rejecting the sheet at the end lets Properties return.
    ModalStep step(QStringLiteral("Halyard"), [](QWidget* sheet) {
        QPushButton* help = sheet->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Help);
        help->click();
        sheet->findChild<QTabWidget*>()->setCurrentIndex(1);
        help->click();
        // F1 is Help's key.
        QTest::keyClick(sheet->findChild<QTabWidget*>()->currentWidget(), Qt::Key_F1);
        qobject_cast<QDialog*>(sheet)->reject();
    });
    object->Properties(HandleFromWidget(&host));
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    destroy(object);

    EXPECT_TRUE(step.Ran());
    ASSERT_EQ(requests.urls.size(), 3) << "one request from each page's button and one from F1";
    // Canonical paths compare the files themselves, whatever links or relative parts the request
    // used. A missing file gives an empty canonical path, which can't match here, since the manual
    // was opened above.
    for (const QUrl& url : requests.urls)
        EXPECT_EQ(QFileInfo(url.toLocalFile()).canonicalFilePath(), manual.canonicalFilePath()) << url.toString().toStdString();
}

