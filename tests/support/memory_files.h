// Files in memory, whose n-th operation can be made to fail.
#pragma once

#include "platform/files.h"
#include "support/scripted_clock.h"

#include <map>
#include <set>

namespace kadro {

/// Names are case-sensitive, as on the disk. The working folder is /escola.
class MemoryFiles : public Files {
public:
    MemoryFiles() = default;
    /// Files are dated by this clock.
    explicit MemoryFiles(const ScriptedClock& clock) : clock_(&clock) {}

    /// Lays a file down, with the folders that lead to it.
    void put(const Path& file, std::string bytes);
    void folder_add(const Path& folder);
    bool has(const Path& file) const { return files_.contains(absolute(file)); }
    /// Throws when there is no such file.
    const std::string& content(const Path& file) const;

    /// Makes the n-th operation from now fail, counted from 1. Reading, creating, writing, closing,
    /// renaming and removing count. A failed write or close leaves half of its bytes behind.
    void fail_operation(int n) { failures_plan(n, n); }
    /// Makes the n-th operation and all later ones fail, as when the disk goes away.
    void fail_from_operation(int n);
    void fail_nothing() { failures_plan(0, 0); }
    /// Whether the planned failure was reached: a loop over n ends when it was not.
    bool has_failed() const { return has_failed_; }

    /// What `save_obstacle` reports, for a folder under the name as for anything else.
    void obstacle_set(SaveObstacle obstacle) { obstacle_ = std::move(obstacle); }

    Path working_folder() override { return working_folder_; }
    FileContent read(const Path& file) override;
    std::unique_ptr<OutputFile> create(const Path& file, const Path& replaced) override;
    SaveObstacle save_obstacle(const Path& file, const Path& temporary, std::size_t bytes) override;
    bool rename(const Path& from, const Path& to) override;
    bool remove(const Path& file) override;
    std::optional<DateTime> modified(const Path& file) override;
    /// In alphabetical order.
    std::vector<std::string> list(const Path& folder) override;

private:
    struct File {
        std::string bytes;
        DateTime modified;
    };
    class Output;

    Path absolute(const Path& path) const;
    bool can_hold_file(const Path& absolute_path) const;
    void failures_plan(int first, int last);
    /// Counts one operation.
    bool operation_fails();

    const ScriptedClock* clock_ = nullptr;
    Path working_folder_ = "/escola";
    std::map<Path, File> files_;
    std::set<Path> folders_{"/", working_folder_};
    int operations_ = 0;
    int first_failure_ = 0;
    int last_failure_ = 0;
    bool has_failed_ = false;
    std::optional<SaveObstacle> obstacle_;
};

}  // namespace kadro
