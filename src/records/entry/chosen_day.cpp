/*
 * Relates the chosen day of the school year to the validity periods of lessons and to printouts.
 * In both, 0 stands for no restriction: no chosen day, or a lesson valid all year.
 */
#include "records/entry/chosen_day.h"

#include "data_format/header_records.h"
#include "data_format/lesson.h"
#include "framework/console.h"
#include "records/entry/field_text.h"
#include "records/entry/message_line.h"
#include "records/entry/messages.h"
#include "records/workspace.h"

namespace kadro::records {

int lesson_period_select(const RecordTable& data, int record) {
    if (!has_flag(data[data.entity_head(record)], RecordFlag::dated))
        return 0;
    return data.entity_record(record, lesson_line::code).count;
}

bool lesson_outside_week_test(const Workspace& workspace, int record) {
    // Any record of the lesson will do, since the period is looked up through its entity. The day
    // set is asked only when neither number is 0.
    const int period = lesson_period_select(workspace.data(), record);
    return workspace.chosen_day() != 0 && period != 0 &&
           !workspace.day_sets().day_set_contains(workspace.chosen_day(), period);
}

int print_day_confirm(Workspace& workspace) {
    const int day = workspace.chosen_day();
    if (day == 0)
        return 0;
    const Answer answer =
        workspace.console().message_show(entry_msg::holds_for_day, BoxKind::yes_preset,
                                         text_argument(print_day_text(workspace, day)));
    return answer == Answer::yes ? day : 0;
}

std::string print_day_text(const Workspace& workspace, int print_day) {
    if (print_day == 0)
        return {};
    // The number only tells whether a day applies; the date itself comes from the school year
    // record, so another day's number would give the same text.
    return short_date_text_format(
        workspace.data()[school_year::position].text(school_year::chosen_day));
}

}  // namespace kadro::records
