// Replacing a file by rename: POSIX rename swaps the name over in one step.
#include "app/ReplaceFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace
{
bool WriteAll(int fd, const std::string& bytes)
{
    size_t done = 0;
    while (done < bytes.size())
    {
        const ssize_t written = write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0)
            return false;
        done += static_cast<size_t>(written);
    }
    return true;
}
}  // namespace

bool ReplaceFileContents(const wxString& path, const std::string& bytes, int mode)
{
    // A name of its own, so that two running copies never write the same new file.
    wxCharBuffer name = (path + ".XXXXXX").fn_str();
    const int fd = mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0)
        return false;
    bool ok = fchmod(fd, mode) == 0 && WriteAll(fd, bytes);
    ok = close(fd) == 0 && ok;
    ok = ok && rename(name, path.fn_str()) == 0;
    if (!ok)
        unlink(name);
    return ok;
}
