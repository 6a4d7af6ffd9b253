// Files on the disk.
#pragma once

#include "platform/files.h"

namespace kadro {

class PosixFiles : public Files {
public:
    Path working_folder() override;
    FileContent read(const Path& file) override;
    std::unique_ptr<OutputFile> create(const Path& file) override;
    /// A file that is replaced passes its permissions on, and a write-protected one is not
    /// replaced.
    bool rename(const Path& from, const Path& to) override;
    bool remove(const Path& file) override;
    std::optional<DateTime> modified(const Path& file) override;
    std::vector<std::string> list(const Path& folder) override;
};

}  // namespace kadro
