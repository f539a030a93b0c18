/*
 * Finds the shared library, opens it and turns its exports into typed function pointers, so that
 * an ExtensionModule that was constructed has each of its pointers filled in. Load picks the path
 * and opens the library; the private constructor resolves the exports, or closes the handle and
 * throws. Later calls go straight through the stored pointers, the two text calls by way of
 * CopyText.
 */
#include "host/extension_module.h"

#include <dlfcn.h>
#include <limits.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace halyard::host {

namespace {

std::string DefaultModulePath()
{
    // readlink writes no terminating zero, so the path is built from the length it answers.
    // "/opt/x/bin/host" is cut to "/opt/x/bin/" and gives "/opt/x/bin/../lib/libhalyard.so".
    char self[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", self, sizeof(self) - 1);
    if (length <= 0)
        return "libhalyard.so";
    std::string path(self, static_cast<size_t>(length));
    path.erase(path.find_last_of('/') + 1);
    return path + "../lib/libhalyard.so";
}

template <class Function>
Function Resolve(void* handle, const char* name, const std::string& path)
{
    void* symbol = ::dlsym(handle, name);
    if (symbol == nullptr)
        throw std::runtime_error("the module " + path + " does not export " + name);
    return reinterpret_cast<Function>(symbol);
}

// Asks a copy-with-limit export for its text, growing the buffer while the
// answer says the text was cut.
CString CopyText(int (*copy)(WCHAR*, unsigned int))
{
    for (unsigned int capacity = 64;; capacity *= 2) {
        std::vector<WCHAR> buffer(capacity);
        const int answer = copy(buffer.data(), capacity);
        // An answer must be below capacity to count as whole: 100 is refused at 64 and accepted at
        // 128. A negative answer also asks for more room. The last capacity tried is 2097152,
        // whose text is returned whatever the answer.
        if (answer >= 0 && static_cast<unsigned int>(answer) < capacity)
            return CString(buffer.data());
        if (capacity > (1u << 20))
            return CString(buffer.data());
    }
}

} // namespace

ExtensionModule ExtensionModule::Load()
{
    const char* configured = std::getenv("HALYARD_MODULE");
    // An empty HALYARD_MODULE counts as unset.
    const std::string path = configured != nullptr && *configured != 0 ? configured : DefaultModulePath();
    // RTLD_NOW binds the library's undefined functions here, so a missing one fails the load and
    // not some later call.
    void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr)
        throw std::runtime_error(std::string("cannot load the module: ") + ::dlerror());
    return ExtensionModule(handle, path);
}

ExtensionModule::ExtensionModule(void* handle, std::string path) : m_handle(handle), m_path(std::move(path))
{
    try {
        m_create = Resolve<decltype(m_create)>(handle, "CreateExtensionObject", m_path);
        m_delete = Resolve<decltype(m_delete)>(handle, "DeleteExtensionObject", m_path);
        m_getToolbarBitmap = Resolve<decltype(m_getToolbarBitmap)>(handle, "GetToolbarBitmap", m_path);
        m_getToolbarText = Resolve<decltype(m_getToolbarText)>(handle, "GetToolbarText", m_path);
        m_getDescription = Resolve<decltype(m_getDescription)>(handle, "GetDescription", m_path);
    } catch (...) {
        ::dlclose(handle);
        throw;
    }
}

ExtensionModule::ExtensionModule(ExtensionModule&& other) noexcept
    : m_handle(other.m_handle), m_path(std::move(other.m_path)), m_create(other.m_create), m_delete(other.m_delete),
      m_getToolbarBitmap(other.m_getToolbarBitmap), m_getToolbarText(other.m_getToolbarText),
      m_getDescription(other.m_getDescription)
{
    other.m_handle = nullptr;
}

// The module stays mapped until the process ends: Qt, which the module
// starts for its fonts, must not lose its code while the process exits.
ExtensionModule::~ExtensionModule() = default;

ExtensionModule::Object ExtensionModule::CreateObject() const
{
    CSitoraExtension* object = m_create();
    if (object == nullptr)
        throw std::runtime_error("the module could not create a menu object");
    // The object goes back to the module's own delete export. The deleter carries that pointer
    // itself, so an Object does not need this ExtensionModule to be alive.
    return Object(object, ObjectDeleter{m_delete});
}

CString ExtensionModule::ToolbarText() const
{
    return CopyText(m_getToolbarText);
}

CString ExtensionModule::Description() const
{
    return CopyText(m_getDescription);
}

} // namespace halyard::host
