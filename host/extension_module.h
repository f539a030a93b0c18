// The module as the host sees it: a shared library found at run time whose
// five exports are resolved by name. After loading, the program reaches the
// menu objects through these exports and the objects' virtual table, and
// reads their data members where a real host could not (info, site), so it
// must be built from the same sources as the module.
#pragma once

#include "core/sitora_extension.h"

#include <memory>
#include <string>

namespace halyard::host {

class ExtensionModule {
public:
    // Loads the module from HALYARD_MODULE, or from ../lib beside the
    // program. Throws std::runtime_error naming the path and the reason.
    static ExtensionModule Load();
    ExtensionModule(ExtensionModule&&) noexcept;
    ExtensionModule& operator=(ExtensionModule&&) = delete;
    ~ExtensionModule();

    const std::string& Path() const { return m_path; }

    struct ObjectDeleter {
        void (*destroy)(CSitoraExtension*);
        void operator()(CSitoraExtension* object) const { destroy(object); }
    };
    using Object = std::unique_ptr<CSitoraExtension, ObjectDeleter>;

    // A new menu object; throws when the module answers null.
    Object CreateObject() const;
    CString ToolbarText() const;
    CString Description() const;
    HBITMAP ToolbarBitmap() const { return m_getToolbarBitmap(); }

private:
    ExtensionModule(void* handle, std::string path);

    void* m_handle;
    std::string m_path;
    CSitoraExtension* (*m_create)() = nullptr;
    void (*m_delete)(CSitoraExtension*) = nullptr;
    HBITMAP (*m_getToolbarBitmap)() = nullptr;
    int (*m_getToolbarText)(WCHAR*, unsigned int) = nullptr;
    int (*m_getDescription)(WCHAR*, unsigned int) = nullptr;
};

} // namespace halyard::host
