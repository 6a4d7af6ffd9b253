/*
 * Writes the records to numbered save copies once enough minutes have passed, with a notice on the
 * screen meanwhile. A check compares the minute of the day with a reference minute, fetches the
 * records when a copy is due and hands them to the writer. That one fills a file under a temporary
 * name, moves the older copies up and renames the new file to copy 1.
 */
#include "framework/settings/autosave.h"

#include <utility>

#include "framework/console.h"
#include "framework/files/data_file_dialogs.h"
#include "framework/files/file_name.h"
#include "framework/files/record_file.h"
#include "framework/files/whole_file.h"

namespace kadro {
namespace {

namespace msg {
constexpr int writing_save_copy = 395;
constexpr int save_copy_failed = 396;
}  // namespace msg

constexpr std::string_view new_copy = ".SAVE.new";

Path save_copy(Files& files, int number) {
    const Path name = file_name_join({.base = "SAVE" + std::to_string(number)});
    return file_find(files, name).value_or(name);
}

/// A copy that cannot be moved (a protected one, say) stays where it is, and the copy that would
/// have followed it is dropped in its place: the new copy 1 is never held up by an old one.
void copies_move_up(Files& files, int count) {
    // From the highest number down, so that each copy moves into a place already given up: with
    // three copies, 2 becomes 3 and then 1 becomes 2.
    for (int number = count; number > 1; --number) {
        const Path newer = save_copy(files, number - 1);
        if (files.modified(newer))
            static_cast<void>(files.rename(newer, save_copy(files, number)));
    }
}

bool save_copies_write_with_notice(Console& console, std::span<const DataRecord> records) {
    const WindowScope scope(console.windows());
    console.message_show(msg::writing_save_copy, BoxKind::show_only);
    // The write holds up the program, so the notice has to be drawn before it starts.
    console.screen_refresh();
    const bool written =
        save_copies_write(console.platform().files(), records, console.configuration().save_copies);
    console.windows().text_window_close(window_slot::message);
    return written;
}

}  // namespace

bool save_copies_write(Files& files, std::span<const DataRecord> records, int count) {
    if (!record_file_write(files, new_copy, records, {.end_mark = false}))
        return false;
    copies_move_up(files, count);
    if (files.rename(new_copy, save_copy(files, 1)))
        return true;
    // The older copies have already moved up by now; only the new file is taken away.
    files.remove(new_copy);
    return false;
}

Autosave::Autosave(Console& console, RecordSource records)
    : console_(console), records_(std::move(records)) {}

bool Autosave::autosave_check() {
    const Configuration& configuration = console_.configuration();
    if (configuration.autosave_minutes == 0 || configuration.save_copies == 0 ||
        configuration.view_only)
        return false;

    const DateTime now = console_.platform().clock().now();
    constexpr int minutes_per_hour = 60;
    const int minute = now.hour * minutes_per_hour + now.minute;
    // The first check just starts the count. After midnight the minute is smaller than the
    // reference, and the count starts over: from 23:55 (1435) to 00:05 (5), a 10-minute interval
    // ends at 00:15.
    if (!reference_minute_ || *reference_minute_ > minute)
        reference_minute_ = minute;
    if (minute - *reference_minute_ < configuration.autosave_minutes)
        return false;

    const std::vector<DataRecord> records = records_();
    if (records.empty())
        return false;
    // Set only when there were records, so an empty answer is asked for again at the next check.
    // It is set before the write, so a failed copy also waits a full interval.
    reference_minute_ = minute;
    if (!save_copies_write_with_notice(console_, records))
        save_failure_show(console_, msg::save_copy_failed, {},
                          save_copy(console_.platform().files(), 1));
    return true;
}

}  // namespace kadro
