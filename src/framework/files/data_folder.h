// What a module knows of the folder that holds its data: whether another program holds it, and
// what each file held when this module last read or wrote it, so that no save goes unasked over
// what another program wrote there in between.
#pragma once

#include "platform/files.h"
#include "platform/launcher_link.h"

#include <cstddef>
#include <map>
#include <optional>
#include <string_view>

namespace kadro {

class DataFolder {
public:
    /// Another program holds the folder, or nothing can hold it: this one only looks, and writes
    /// nothing there. The holder's fields are empty where the system does not name it.
    void holder_set(FolderHolder holder) { holder_ = std::move(holder); }
    bool held_elsewhere() const { return holder_.has_value(); }
    const std::optional<FolderHolder>& holder() const { return holder_; }

    /// The file holds these bytes now, as read or written; no bytes when it is not there.
    void seen(Files& files, const Path& file, std::optional<std::string_view> bytes);
    /// Whether the file holds something else now than when it was last seen. A file never seen
    /// has nothing in it that this module could lose, nor has one that is gone or cannot be read.
    bool changed_since_seen(Files& files, const Path& file) const;

private:
    /// Of the bytes, or nothing for a file that was not there.
    using Fingerprint = std::optional<std::size_t>;

    static Fingerprint fingerprint(std::optional<std::string_view> bytes);
    static Path key(Files& files, const Path& file);

    std::optional<FolderHolder> holder_;
    std::map<Path, Fingerprint> seen_;
};

}  // namespace kadro
