/*
 * Keeps files and folders in two containers keyed by absolute, normalised paths, so a relative and
 * a full name reach the same entry. Operations that can be made to fail ask operation_fails first,
 * and it holds the one count that reading, writing through Output, renaming and the rest share.
 */
#include "support/memory_files.h"

#include <limits>
#include <stdexcept>

namespace kadro {

// Holds no bytes of its own: it looks its file up by path at each write, so the MemoryFiles must
// outlive it and the file must still be there under that name.
class MemoryFiles::Output : public OutputFile {
public:
    Output(MemoryFiles& files, Path file) : files_(files), file_(std::move(file)) {}

    bool write(std::string_view bytes) override {
        const bool fails = files_.operation_fails();
        // A failing write of 10 bytes appends 5 of them.
        content() += fails ? bytes.substr(0, bytes.size() / 2) : bytes;
        return !fails;
    }

    // A failing close halves the whole file, not just the last write: 101 bytes become 50.
    bool close() override {
        const bool fails = files_.operation_fails();
        if (fails)
            content().resize(content().size() / 2);
        return !fails;
    }

private:
    std::string& content() { return files_.files_.at(file_).bytes; }

    MemoryFiles& files_;
    Path file_;
};

void MemoryFiles::put(const Path& file, std::string bytes) {
    folder_add(absolute(file).parent_path());
    files_[absolute(file)] = {std::move(bytes), clock_ ? clock_->peek() : ScriptedClock().peek()};
}

void MemoryFiles::folder_add(const Path& folder) {
    // Stops at the first folder already known: /escola/a/b adds b and a, then meets /escola. The
    // root is there from the start, so the loop ends.
    for (Path path = absolute(folder); folders_.insert(path).second;)
        path = path.parent_path();
}

const std::string& MemoryFiles::content(const Path& file) const {
    if (!has(file))
        throw std::runtime_error("There is no file " + absolute(file).string());
    return files_.at(absolute(file)).bytes;
}

void MemoryFiles::fail_from_operation(int n) {
    failures_plan(n, std::numeric_limits<int>::max());
}

FileContent MemoryFiles::read(const Path& file) {
    // The operation is counted even when the file turns out to be missing. A folder's name reads
    // as failed, not as missing.
    if (operation_fails() || folders_.contains(absolute(file)))
        return {ReadStatus::failed};
    if (!has(file))
        return {ReadStatus::missing};
    return {ReadStatus::ok, content(file)};
}

std::unique_ptr<OutputFile> MemoryFiles::create(const Path& file, const Path& /*replaced*/) {
    if (operation_fails() || !can_hold_file(absolute(file)))
        return nullptr;
    // An existing file is emptied here, before the first write.
    put(file, "");
    return std::make_unique<Output>(*this, absolute(file));
}

SaveObstacle MemoryFiles::save_obstacle(const Path& file, const Path& /*temporary*/,
                                        std::size_t /*bytes*/) {
    if (obstacle_)
        return *obstacle_;
    if (folders_.contains(absolute(file)))
        return {SaveObstacle::Kind::folder, file};
    return {};
}

bool MemoryFiles::rename(const Path& from, const Path& to) {
    if (operation_fails() || !has(from) || !can_hold_file(absolute(to)))
        return false;
    // Taken out before the target is assigned, so renaming a file to itself keeps it. The date
    // moves along with the bytes.
    File moved = std::move(files_.extract(absolute(from)).mapped());
    files_[absolute(to)] = std::move(moved);
    return true;
}

bool MemoryFiles::remove(const Path& file) {
    return !operation_fails() && files_.erase(absolute(file)) > 0;
}

std::optional<DateTime> MemoryFiles::modified(const Path& file) {
    if (!has(file))
        return std::nullopt;
    return files_.at(absolute(file)).modified;
}

std::vector<std::string> MemoryFiles::list(const Path& folder) {
    std::set<std::string> names;
    const auto note = [&, parent = absolute(folder)](const Path& path) {
        // The first test keeps out the root, which is its own parent.
        if (path != parent && path.parent_path() == parent)
            names.insert(path.filename().string());
    };
    for (const auto& [path, file] : files_)
        note(path);
    for (const Path& path : folders_)
        note(path);
    return {names.begin(), names.end()};
}

Path MemoryFiles::absolute(const Path& path) const {
    // An absolute path replaces the working folder when joined to it. A trailing slash leaves no
    // file name, so parent_path cuts it: /escola/a/ becomes /escola/a.
    const Path normal = (working_folder_ / path).lexically_normal();
    return normal.has_filename() ? normal : normal.parent_path();
}

bool MemoryFiles::can_hold_file(const Path& absolute_path) const {
    return folders_.contains(absolute_path.parent_path()) && !folders_.contains(absolute_path);
}

void MemoryFiles::failures_plan(int first, int last) {
    operations_ = 0;
    first_failure_ = first;
    last_failure_ = last;
    has_failed_ = false;
}

bool MemoryFiles::operation_fails() {
    ++operations_;
    // The count is at least 1 here, so the plan 0 to 0 matches no operation.
    const bool fails = operations_ >= first_failure_ && operations_ <= last_failure_;
    has_failed_ |= fails;
    return fails;
}

}  // namespace kadro
