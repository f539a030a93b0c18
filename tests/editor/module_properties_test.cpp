// The whole path as the host takes it: the module loaded by name, a menu
// object made through its export, Properties run over a window of the
// host's, the sheet driven through its widgets to OK, and then the record
// the object stores, its page texts and its picture.
#include "core/sitora_extension.h"
#include "editor/menu_sheet_helpers.h"
#include "platform/qt/device_context.h"
#include "platform/qt/window_handle.h"
#include "style/named_colors.h"
#include "support/record_bytes.h"
#include "support/widget_test.h"

#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QFileInfo>
#include <QDialogButtonBox>
#include <QImage>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <QUrl>

#include <dlfcn.h>

using halyard::platform::HandleFromWidget;
using halyard::test::Fields;
using halyard::test::LoadObject;
using halyard::test::ModalStep;
using halyard::test::Outline;
using halyard::test::SaveGrab;
using halyard::test::SaveLaidOutGrab;
using halyard::test::StoreObject;
using halyard::test::TypeTextAndAccept;

namespace {

class LoadedModule {
public:
    LoadedModule() : m_handle(::dlopen(HALYARD_BINARY_DIR "/lib/libhalyard.so", RTLD_NOW | RTLD_LOCAL))
    {
        if (m_handle == nullptr)
            return;
        create = reinterpret_cast<CSitoraExtension* (*)()>(::dlsym(m_handle, "CreateExtensionObject"));
        destroy = reinterpret_cast<void (*)(CSitoraExtension*)>(::dlsym(m_handle, "DeleteExtensionObject"));
    }
    // The module stays loaded: Qt may still hold what it made.
    bool Loaded() const { return m_handle != nullptr && create != nullptr && destroy != nullptr; }

    CSitoraExtension* (*create)() = nullptr;
    void (*destroy)(CSitoraExtension*) = nullptr;

private:
    void* m_handle;
};

QImage Picture(CSitoraExtension& object)
{
    QImage image(600, 60, QImage::Format_RGB32);
    image.fill(Qt::white);
    const RECT place{0, 0, 600, 60};
    HDC dc = halyard::platform::CreateDeviceContext(&image, 96);
    object.Draw(dc, &place);
    halyard::platform::DeleteDeviceContext(dc);
    return image;
}

TEST(ModuleProperties, AHeaderAndALinkAddedInTheSheetReachTheRecordTheTextsAndThePicture)
{
    const LoadedModule module;
    ASSERT_TRUE(module.Loaded()) << ::dlerror();
    CSitoraExtension* object = module.create();
    ASSERT_NE(object, nullptr);
    const QImage before = Picture(*object);

    QWidget host;
    host.resize(320, 200);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));

    const QString manual = QStringLiteral(HALYARD_BINARY_DIR "/lib/libhalyard.pdf");
    const bool manualBuilt = QFileInfo(manual).isFile();
    halyard::test::OpenerRequests catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "Open");
    bool drove = false;
    ModalStep sheet(QStringLiteral("Halyard"), [&](QWidget* modal) {
        auto* tree = modal->findChild<QTreeWidget*>(QStringLiteral("345"));
        ASSERT_NE(tree, nullptr);
        {
            ModalStep header(QStringLiteral("31049"), [](QWidget* dialog) { TypeTextAndAccept(dialog, "Contact"); });
            QTest::mouseClick(modal->findChild<QPushButton*>(QStringLiteral("751")), Qt::LeftButton);
            ASSERT_TRUE(header.Ran());
        }
        tree->setCurrentItem(halyard::test::ItemLabelled(tree, "Contact"));
        {
            ModalStep link(QStringLiteral("31762"), [](QWidget* dialog) { TypeTextAndAccept(dialog, "Write to us"); });
            QTest::mouseClick(modal->findChild<QPushButton*>(QStringLiteral("750")), Qt::LeftButton);
            ASSERT_TRUE(link.Ran());
        }
        // A colour through the popup and a size on the Style page.
        modal->findChild<QTabWidget*>()->setCurrentIndex(1);
        halyard::test::PickColourWithKeys(modal, 155, {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right});
        halyard::test::PickFromList(modal, 5042, "14");
        SaveLaidOutGrab(modal, "module_properties_before_ok");
        // Without the built manual Help says so in a box of its own, which
        // the manual's own tests check; here it is the opener's request.
        if (manualBuilt)
            QTest::mouseClick(modal->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Help), Qt::LeftButton);
        QTest::mouseClick(modal->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
        drove = true;
    });
    object->Properties(HandleFromWidget(&host));
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    ASSERT_TRUE(sheet.Ran());
    ASSERT_TRUE(drove);
    // Help asked for the manual beside the module itself.
    if (manualBuilt) {
        EXPECT_EQ(catcher.urls, QList<QUrl>{QUrl::fromLocalFile(manual)});
    }

    // The record, read back by a copy of our own.
    CSitoraExtension stored;
    LoadObject(stored, StoreObject(*object));
    EXPECT_EQ(Outline(stored.m_items), "Home{Web Design,Hosting} Projects{Current projects,Older project,Under "
                                       "development} About{History,Executives} Contact{Write to us}");
    EXPECT_EQ(Fields(stored.m_items[3]), "Contact|PARENT|||");
    EXPECT_EQ(Fields(stored.m_items[3].m_children[0]), "Write to us||||Write to us");
    EXPECT_EQ(stored.m_clrBackground, kNamedColors[1].clr);
    EXPECT_EQ(stored.m_nFontSize, 14);
    CString sizes;
    EXPECT_TRUE(stored.m_breakpointData.Lookup(u"-1", sizes));
    EXPECT_EQ(sizes.ToUtf8(), "14|10");
    EXPECT_EQ(object->m_nMenuHeight, stored.m_nMenuHeight);

    const std::string html = object->GetHtml(u"").ToUtf8();
    // A main item with one link stands on the bar as that link.
    EXPECT_NE(html.find("<a href=\"\">Contact</a>"), std::string::npos) << html;
    EXPECT_EQ(object->GetURLCount(), 8);
    const std::string css = object->GetCSS().ToUtf8();
    EXPECT_NE(css.find("background-color: #191970"), std::string::npos) << css;

    const QImage after = Picture(*object);
    EXPECT_NE(after, before) << "the bar shows the new main item";
    EXPECT_EQ(after, Picture(stored));
    after.save(QStringLiteral(HALYARD_BINARY_DIR "/editor-screenshots/module_properties_picture.png"));
    module.destroy(object);
}

} // namespace

