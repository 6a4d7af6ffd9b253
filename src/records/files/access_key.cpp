/*
 * Joins the framework's key functions to the record of the open data set in which the key is kept
 * encoded. Changing it touches memory only, and does so after every prompt has been answered.
 */
#include "records/files/access_key.h"

#include "data_format/text.h"
#include "framework/console.h"
#include "framework/files/access_key.h"
#include "framework/messages.h"
#include "records/files/messages.h"
#include "records/workspace.h"

#include <optional>

namespace kadro::records {
namespace {

const DataRecord& access_record(const Workspace& workspace) {
    return workspace.data()[file_access::position];
}

/// The key is typed unseen, and a slip of the finger would lock the school out of its own file.
bool key_confirmed(Console& console, std::string_view key) {
    const std::optional repeated = access_key_input(console, msg::repeat_access_key);
    if (repeated && repeated != key)
        console.message_show(msg::access_keys_differ, BoxKind::notice);
    // An empty optional never equals a key, so a repeat that gave no key counts as not confirmed,
    // but without the message about differing keys.
    return repeated == key;
}

}  // namespace

void access_key_check(Workspace& workspace) {
    kadro::access_key_check(workspace.console(), access_record(workspace));
}

bool access_key_changeable(const Workspace& workspace) {
    return !access_key_decode(access_record(workspace).text(file_access::key_digits))
                .starts_with('\\');
}

void access_key_change(Workspace& workspace) {
    if (workspace.change_refused())
        return;
    Console& console = workspace.console();
    const std::optional key = access_key_input(console, framework_msg::enter_access_key);
    // A blank key, which lifts the protection, is taken without a repeat.
    if (!key || (!is_blank(*key) && !key_confirmed(console, *key)))
        return;
    workspace.data().field_write(file_access::position, file_access::key_digits,
                                 access_key_encode(*key));
}

}  // namespace kadro::records
