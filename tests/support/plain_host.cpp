// A host as the module meets it outside Qt programs: it loads the module by
// name, makes one menu object and says which names the Qt application then
// carries and where a per-user store of those names lives. With "--own" it
// first makes a Qt application of its own, named by the host.
#include <QCoreApplication>
#include <QGuiApplication>
#include <QSettings>

#include <dlfcn.h>

#include <cstdio>
#include <cstring>
#include <memory>

// The object is only handed back, so its declaration is not needed.
class CSitoraExtension;

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s MODULE [--own]\n", argv[0]);
        return 2;
    }
    std::unique_ptr<QGuiApplication> own;
    if (argc > 2 && std::strcmp(argv[2], "--own") == 0) {
        own = std::make_unique<QGuiApplication>(argc, argv);
        QCoreApplication::setOrganizationName(QStringLiteral("Host Maker"));
        QCoreApplication::setApplicationName(QStringLiteral("host app"));
    }
    void* module = ::dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
        std::fprintf(stderr, "%s\n", ::dlerror());
        return 1;
    }
    auto create = reinterpret_cast<CSitoraExtension* (*)()>(::dlsym(module, "CreateExtensionObject"));
    auto destroy = reinterpret_cast<void (*)(CSitoraExtension*)>(::dlsym(module, "DeleteExtensionObject"));
    if (create == nullptr || destroy == nullptr)
        return 1;
    // The object measures its bar with the module's fonts, so the module
    // has its application by now.
    destroy(create());

    const QString organization = QCoreApplication::organizationName();
    const QString application = QCoreApplication::applicationName();
    const QSettings store(QSettings::NativeFormat, QSettings::UserScope, organization, application);
    std::printf("application made by the host: %s\n", QCoreApplication::instance() == own.get() ? "yes" : "no");
    std::printf("organization: %s\napplication: %s\nstore: %s\n", qPrintable(organization), qPrintable(application),
                qPrintable(store.fileName()));
    return 0;
}
