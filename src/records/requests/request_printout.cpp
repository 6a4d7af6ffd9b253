/*
 * Opens a printout of time requests and picks the elements for it, leaving out separators,
 * excluded records and those outside the chosen range.
 */
#include "records/requests/request_printout.h"

#include "data_format/letters.h"
#include "framework/console.h"
#include "framework/print/print_start.h"
#include "records/entry/entity_goto.h"
#include "records/workspace.h"

namespace kadro::records {

std::optional<std::vector<int>> request_printout_start(Workspace& workspace, ElementKind kind,
                                                       int title) {
    const std::optional<EntityRange> range =
        range_select(workspace.console(), workspace.data(), kind);
    // The print is started only once a range was chosen; giving up at either step ends with no
    // elements.
    if (!range || !print_start(workspace.printer(), {.heading_text = title}))
        return std::nullopt;

    // Must come before `active_heads`, which relies on the `excluded` flag being up to date.
    workspace.record_flags_rebuild();
    std::vector<int> heads = active_heads(workspace, kind);
    std::erase_if(heads, [&](int head) { return !range->holds(workspace.data(), head); });
    return heads;
}

// Does not rebuild the flags itself, so the result is as current as the last rebuild.
std::vector<int> active_heads(const Workspace& workspace, ElementKind kind) {
    const RecordTable& data = workspace.data();
    std::vector<int> heads = data.heads(kind);
    std::erase_if(heads, [&](int head) {
        return is_separator(data[head]) || has_flag(data[head], RecordFlag::excluded);
    });
    return heads;
}

std::string printed_key(const Workspace& workspace, std::string_view key) {
    return workspace.console().configuration().capitalises_words ? words_capitalise(key)
                                                                 : std::string(key);
}

}  // namespace kadro::records
