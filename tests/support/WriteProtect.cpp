// Write-protected files for the tests of read-only databases.
#include "support/WriteProtect.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

WriteProtect::WriteProtect(const wxString& path) : m_path(path)
{
    chmod(m_path.fn_str(), 0444);
    // Root passes this check whatever the mode bits say, so only then is the immutable flag tried.
    if (access(m_path.fn_str(), W_OK) == 0)
        m_immutable = SetImmutable(true);
    m_protected = m_immutable || access(m_path.fn_str(), W_OK) != 0;
}

WriteProtect::~WriteProtect()
{
    // The flag goes first, because chmod fails on an immutable file.
    if (m_immutable)
        SetImmutable(false);
    chmod(m_path.fn_str(), 0644);
}

bool WriteProtect::SetImmutable(bool on)
{
    const int fd = open(m_path.fn_str(), O_RDONLY);
    if (fd < 0)
        return false;
    int flags = 0;
    bool done = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done)
    {
        // Only the one bit changes; the file's other flags are written back as read.
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        done = ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    close(fd);
    return done;
}
