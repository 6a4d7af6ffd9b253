/*
 * Runs the summary commands in a loop around the list of formats: a command is carried out, the
 * list is shown, and a waiting command that belongs to the summary starts the next round. The
 * formats are loaded on first need and kept in formats_, which the list and the saving rely on
 * being filled. Changes are offered for saving once, when the loop has ended.
 */
#include "allocation/summaries/summary_menu.h"

#include "allocation/commands.h"
#include "allocation/printing/print_menu.h"
#include "allocation/summaries/format_list.h"
#include "allocation/summaries/summary_print.h"
#include "data_format/header_records.h"
#include "data_format/summary_formats.h"
#include "framework/console.h"
#include "records/fields/field_editors.h"
#include "records/files/table_file.h"
#include "records/formats/messages.h"
#include "records/workspace.h"

namespace kadro::allocation {
namespace {

using records::LoadResult;
using records::RecordTable;

namespace msg {
constexpr int save_formats = 3209;
constexpr int format_not_found = 13115;
constexpr int class_positions = 13328;
}  // namespace msg

/// The file is not protected, so it must not carry the data file's key.
void access_key_blank(RecordTable& formats) {
    // A copy is changed and stored back in its place; a table without this record at the fixed
    // position stays as it is.
    DataRecord record = formats[file_access::position];
    if (record.is(file_access::code))
        formats.record_store(record.clear(file_access::key_digits).clear(file_access::scrambled),
                             file_access::position);
}

std::optional<int> class_positions_ask(Console& console) {
    constexpr int slot = 6;
    for (std::string digit = "5";;) {
        if (records::field_input_window(console, slot, digit, msg::class_positions).key ==
            Key::escape)
            return std::nullopt;
        // Asks again until the digit is in range: 0 gives 0 and a blank gives 32 - 48 = -16, so
        // both are refused.
        if (const int positions = digit.front() - '0'; positions >= 1 && positions <= key_width)
            return positions;
    }
}

}  // namespace

void SummaryMenu::summary_formats_run(int first_command) {
    if (!formats_load())
        return;
    Regrouping regrouping;
    SummaryFormatList list(workspace_, *formats_, regrouping);
    for (std::optional id = first_command; id; id = next_command()) {
        command_run(*id, regrouping);
        list.run();
    }
    summary_formats_save();
}

void SummaryMenu::summary_print(int id, const Regrouping& regrouping) {
    print_screen_show(workspace_);
    if (!formats_load())
        return;
    // The distance from the first command selects the format, so first_summary itself gives 0.
    const int head =
        formats_->record_find(summary_head::code, id - command::first_summary,
                              formats_->first_head(summary_format_kind), {.skip_separators = true});
    if (head == records::no_record)
        workspace_.console().message_show(msg::format_not_found, BoxKind::notice);
    else
        lesson_summary_print(workspace_, summary_format_load(*formats_, head), regrouping);
}

// Other commands, such as the one to resume, change nothing here and lead straight to the list.
void SummaryMenu::command_run(int id, Regrouping& regrouping) {
    if (id == command::first_summary || id == command::second_summary) {
        summary_print(id, regrouping);
    } else if (id == command::regroup_subjects) {
        regrouping.subjects = true;
    } else if (id == command::regroup_classes) {
        print_screen_show(workspace_);
        // Escape keeps the number chosen before.
        regrouping.class_positions =
            class_positions_ask(workspace_.console()).value_or(regrouping.class_positions);
    }
}

/// Takes a waiting command if it keeps the user in the summary, as a new size of the window does.
std::optional<int> SummaryMenu::next_command() {
    CommandQueue& commands = workspace_.console().commands();
    const int id = commands.pending;
    // The test by range relies on no foreign command having an id between these two.
    const bool stays =
        id == command::resume || (id >= command::summary_formats && id <= command::regroup_classes);
    // A foreign command is left pending here, not taken out of the queue.
    if (!commands.waiting || !stays)
        return std::nullopt;
    // The command was copied into id above, because pending is overwritten below.
    workspace_.console().main_menu_wait();
    commands.pending = command::resume;
    return id;
}

// Fills formats_ last, so a failed read leaves it empty and the next call tries again.
bool SummaryMenu::formats_load() {
    if (formats_)
        return true;
    const Path file(summary_format_file_name);
    RecordTable formats = workspace_.table_create(records::FileLetter::summary_formats);
    const LoadResult result = zosles(workspace_, formats, file);
    if (result == LoadResult::failed)
        return false;
    if (result == LoadResult::missing)
        formats.assign(summary_formats_default_create(workspace_.data()));
    // Comes before the save, so that a new file is written without the key.
    access_key_blank(formats);
    // The defaults serve even when they cannot be written; the user has been told.
    if (result == LoadResult::missing)
        static_cast<void>(table_save(workspace_, formats, file));
    formats_ = std::move(formats);
    return true;
}

void SummaryMenu::summary_formats_save() {
    Console& console = workspace_.console();
    int question = msg::save_formats;
    // After a failed write the question changes to the one about saving again. The loop ends with
    // a successful save, with an answer other than yes, or at once when nothing has changed.
    while (formats_->changed() &&
           console.message_show(question, BoxKind::yes_preset) == Answer::yes) {
        if (table_save(workspace_, *formats_, Path(summary_format_file_name)))
            return;
        question = records::format_msg::save_again;
    }
}

}  // namespace kadro::allocation
