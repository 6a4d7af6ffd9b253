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

/// Where a long run shows its messages.
constexpr int progress_row = -5;
/// Painting the field for every record would take a thousand times as long as the comparison.
constexpr std::chrono::milliseconds paint_interval{100};

/// Names, in a field of the width of a key, what the comparison takes up, so that a long one is
/// seen to go on.
class ComparisonField : public engine::ComparisonWatch {
public:
    explicit ComparisonField(Console& console) : console_(console) {}
    ~ComparisonField() override { console_.field_show({}, progress_row, 1, key_width); }

    void key_show(std::string_view key) override {
        const std::chrono::milliseconds now = console_.platform().clock().elapsed();
        if (painted_ && now < next_paint_)
            return;
        console_.field_show(key, progress_row, 1, key_width);
        console_.screen_refresh();
        painted_ = true;
        next_paint_ = now + paint_interval;
    }

private:
    Console& console_;
    bool painted_ = false;
    std::chrono::milliseconds next_paint_{};
};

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
    ComparisonField field(console);
    engine::timetable_compare(workbench.model(), *saved,
                              with_rooms ? engine::RoomsCompared::yes : engine::RoomsCompared::no,
                              field);
    compared = true;
    console.commands().post(command::changed_classes);
}

}  // namespace kadro::timetable_screens
