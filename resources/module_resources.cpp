/*
 * Looks up compiled-in files in a fixed table by comparing name and type without regard to case.
 * The result points at a resource object defined elsewhere, so callers must not free it.
 */
#include "resources/module_resources.h"

#include "platform/cstring.h"

// Defined by the sources generated from the files in this folder.
extern const ModuleResource kResource_collapse_js;
extern const ModuleResource kResource_transition_js;

namespace {

struct NamedResource {
    const WCHAR* name;
    const WCHAR* type;
    const ModuleResource* resource;
};

const NamedResource kResources[] = {
    {u"collapse.js", u"JS", &kResource_collapse_js},
    {u"transition.js", u"JS", &kResource_transition_js},
};

bool SameName(const WCHAR* a, const WCHAR* b)
{
    // Lowering happens on local copies, since the arguments are const.
    CString left(a);
    CString right(b);
    return left.MakeLower() == right.MakeLower();
}

} // namespace

const ModuleResource* FindModuleResource(const WCHAR* name, const WCHAR* type)
{
    if (name == nullptr || type == nullptr)
        return nullptr;
    // Name and type must both match; the first such entry wins.
    for (const NamedResource& entry : kResources)
        if (SameName(entry.name, name) && SameName(entry.type, type))
            return entry.resource;
    return nullptr;
}
