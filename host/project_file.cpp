#include "host/project_file.h"

#include "platform/archive.h"
#include "platform/file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace halyard::host {

namespace {

std::string FileErrorText(const CFileException& error)
{
    return error.GetErrorMessage().ToUtf8();
}

// The temporary lives in the target's folder so that the rename stays on
// one file system.
std::string TemporaryNameFor(const std::string& path)
{
    return path + ".tmp-" + std::to_string(::getpid());
}

void RenameOver(const std::string& temporary, const std::string& path)
{
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        const int error = errno;
        std::remove(temporary.c_str());
        throw ProjectError(path + ": " + std::strerror(error));
    }
}

} // namespace

LoadResult LoadProject(CSitoraExtension& object, const std::string& path)
{
    try {
        CFile file(CString::FromUtf8(path), CFile::modeRead);
        CArchive archive(&file, CArchive::load);
        object.Serialize(archive);
        return LoadResult{archive.GetRemainingLength()};
    } catch (const CFileException& error) {
        throw ProjectError(FileErrorText(error));
    } catch (const CArchiveException& error) {
        if (error.m_cause == CArchiveException::endOfFile)
            throw ProjectError(path + ": not a complete menu record: it ends at byte " +
                               std::to_string(error.m_nOffset));
        throw ProjectError(path + ": the menu record cannot be read");
    }
}

void StoreProject(CSitoraExtension& object, const std::string& path)
{
    const std::string temporary = TemporaryNameFor(path);
    try {
        CFile file(CString::FromUtf8(temporary), CFile::modeCreate | CFile::modeWrite);
        CArchive archive(&file, CArchive::store);
        object.Serialize(archive);
        archive.Close();
        file.Flush();
        file.Close();
    } catch (const CFileException& error) {
        std::remove(temporary.c_str());
        throw ProjectError(path + ": " + std::strerror(error.m_lOsError));
    } catch (const CArchiveException&) {
        std::remove(temporary.c_str());
        throw ProjectError(path + ": the menu record cannot be written");
    }
    RenameOver(temporary, path);
}

} // namespace halyard::host
