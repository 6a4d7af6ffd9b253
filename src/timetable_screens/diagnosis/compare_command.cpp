#include "timetable_screens/diagnosis/compare_command.h"

#include "engine/diagnosis/comparison.h"
#include "framework/console.h"
#include "framework/files/access_key.h"
#include "framework/files/data_file_dialogs.h"
#include "framework/files/file_name.h"
#include "timetable_screens/diagnosis/diagnosis_commands.h"
#include "timetable_screens/diagnosis/week_choice.h"
#include "timetable_screens/program/data_file.h"
#include "timetable_screens/program/messages.h"
#include "timetable_screens/program/screen_memory.h"
#include "timetable_screens/program/workbench.h"

namespace kadro::timetable_screens {
namespace {

namespace compare_msg {
constexpr int which_file = 5307;
constexpr int with_rooms = 10605;
}  // namespace compare_msg

/// Nothing, after a message, unless the file is a whole data file.
std::optional<engine::RecordStore> saved_store_read(Workbench& workbench, const Path& file) {
    std::optional<std::vector<DataRecord>> records = workbench.data_file().record_store_read(file);
    if (!records)
        return std::nullopt;
    engine::RecordStore store(std::move(*records));
    if (store.has_header_block())
        return access_key_given(workbench.console(), store.header(file_access::code))
                   ? std::optional(std::move(store))
                   : std::nullopt;
    workbench.console().message_show(msg::file_error, BoxKind::notice,
                                     {.text = path_text(file.filename())});
    return std::nullopt;
}

}  // namespace

void compare_command_run(Workbench& workbench) {
    Console& console = workbench.console();
    bool& compared = workbench.memory().diagnosis.compared;
    if (!weeks_ask(workbench))
        return;
    compared = false;
    engine::comparison_marks_clear(workbench.model());

    const std::optional<Path> file = data_file_dialog_run(
        console, {.title = compare_msg::which_file, .preset = standard_data_file});
    if (!file)
        return;
    const bool with_rooms =
        console.message_show(compare_msg::with_rooms, BoxKind::yes_preset) == Answer::yes;
    const std::optional<engine::RecordStore> saved = saved_store_read(workbench, *file);
    if (!saved)
        return;
    engine::timetable_compare(workbench.model(), *saved,
                              with_rooms ? engine::RoomsCompared::yes : engine::RoomsCompared::no);
    compared = true;
    console.commands().post(command::changed_classes);
}

}  // namespace kadro::timetable_screens
