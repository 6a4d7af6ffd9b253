#include "records/formats/print_format_file.h"

#include "framework/console.h"
#include "records/files/table_file.h"
#include "records/formats/messages.h"
#include "records/formats/print_format.h"
#include "records/workspace.h"

namespace kadro::records {
namespace {

/// A file of no more records than this is taken as it is.
constexpr int untrimmed_record_count = 10;

/// Older programs left remains of the end-of-file mark behind the last record.
void remains_trim(RecordTable& formats) {
    while (formats.count() > untrimmed_record_count) {
        const char letter = formats[formats.count() - 1].letter();
        if (letter >= 'A' && letter <= 'Z')
            return;
        formats.records_delete(formats.count() - 1);
    }
}

/// A school whose week is not yet entered gets the usual one.
DefaultWeek week_of(const Workspace& workspace) {
    const WeekGrid& week = workspace.week_grid();
    if (week.days < 1 || week.periods < 1)
        return {};
    return {.days = week.days,
            .periods_per_day = week.periods,
            .first_period_number = workspace.settings().first_period_number};
}

}  // namespace

std::optional<RecordTable> print_formats_load(Workspace& workspace) {
    RecordTable formats = workspace.table_create(FileLetter::print_formats);
    switch (zosles(workspace, formats, Path(print_format_file_name))) {
    case LoadResult::failed: return std::nullopt;
    case LoadResult::missing:
        formats.assign(print_formats_default_create(week_of(workspace)));
        break;
    case LoadResult::loaded: remains_trim(formats); break;
    }
    return formats;
}

bool print_formats_save(Workspace& workspace, RecordTable& formats) {
    while (!table_save(workspace, formats, Path(print_format_file_name)))
        if (workspace.console().message_show(format_msg::save_again, BoxKind::yes_preset) !=
            Answer::yes)
            return false;
    return true;
}

}  // namespace kadro::records
