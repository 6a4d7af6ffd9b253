#include "framework/files/data_folder.h"

#include "framework/files/whole_file.h"

#include <functional>

namespace kadro {

void DataFolder::seen(Files& files, const Path& file, std::optional<std::string_view> bytes) {
    seen_[key(files, file)] = fingerprint(bytes);
}

bool DataFolder::changed_since_seen(Files& files, const Path& file) const {
    const auto last = seen_.find(key(files, file));
    if (last == seen_.end())
        return false;
    // What cannot be read now cannot be compared; the save then says itself what is wrong.
    const FileContent now = file_load(files, file);
    return now.status == ReadStatus::ok && fingerprint(now.bytes) != last->second;
}

DataFolder::Fingerprint DataFolder::fingerprint(std::optional<std::string_view> bytes) {
    if (!bytes)
        return std::nullopt;
    return std::hash<std::string_view>{}(*bytes) ^ bytes->size();
}

/// One file under every name that reaches it, whatever the letter case.
Path DataFolder::key(Files& files, const Path& file) {
    return (files.working_folder() / file_find(files, file).value_or(file)).lexically_normal();
}

}  // namespace kadro
