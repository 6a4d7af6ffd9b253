/*
 * Gives the hooks their default behaviour by handing each call on to the screen, the table or the
 * free functions for checks and printing, so that a derived class overrides only what differs.
 */
#include "records/entry/entry_hooks.h"

#include "records/checks/field_check.h"
#include "records/entry/entry_screen.h"
#include "records/lists/base_data_print.h"

namespace kadro::records {

Key EntryHooks::function_key(EntryScreen& screen, Key key) {
    return screen.entry_function_key(key);
}

Key EntryHooks::click_function_key(EntryScreen& /*screen*/) {
    return Key::enter;
}

CheckResult EntryHooks::field_check(EntryScreen& screen, const FieldDescriptor& field,
                                    DataRecord& record) {
    // The namespace must be named: inside the class, `field_check` alone finds the member and
    // hides the free function.
    return records::field_check(screen.workspace(), screen.current_map(), field, record);
}

WorkArea EntryHooks::line_load(const ListView& view, int line) {
    return arbein(view.table(), view.map(), line);
}

bool EntryHooks::line_store(const ListView& view, int /*line*/, WorkArea& area) {
    return area.work_area_store(view.table());
}

void EntryHooks::list_print(const ListView& view) {
    base_data_list_print(view);
}

}  // namespace kadro::records
