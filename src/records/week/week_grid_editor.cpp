#include "records/week/week_grid_editor.h"

#include <algorithm>

#include "framework/console.h"
#include "records/entry/key_bars.h"
#include "records/entry/record_form.h"
#include "records/lessons/placement_table.h"
#include "records/validation/clean_up.h"
#include "records/week/messages.h"
#include "records/week/week_cells.h"
#include "records/week/week_records.h"
#include "records/workspace.h"

namespace kadro::records {
namespace {

namespace week = week_settings;

constexpr FieldDescriptor number_field(std::string_view name, Field place, int label,
                                       CheckCode check) {
    return field(name, week::code, place, label).as(FieldKind::number).checked(check);
}

constexpr FieldDescriptor week_fields[] = {
    number_field("atag", week::days_digit, 7330, CheckCode::days_per_week),
    number_field("astd", week::periods_per_day, 7331, CheckCode::periods_per_day),
    number_field("astn", week::afternoon_periods, 7332, CheckCode::afternoon_periods),
    number_field("ast1", week::first_period_number, 7333, CheckCode::none),
    number_field("ampa", week::first_lunch_period, 7334, CheckCode::period),
    number_field("ampe", week::last_lunch_period, 7335, CheckCode::period),
    field("adps", week::code, week::travel_in_breaks, 7336).as(FieldKind::yes_no),
};

constexpr LayoutEntry week_layout[] = {
    form_field("atag", 2, 2).value_first(),
    form_field("astd", 3, 2).value_first(),
    form_field("astn", 4, 2).value_first(),
    form_field("ast1", 5, 2).value_first(),
    form_field("ampa", 6, 2).value_first().shown_as(Display::period),
    form_field("ampe", 7, 2).value_first().shown_as(Display::period),
    form_field("adps", 8, 2).value_first(),
};

/// Brings the header records and the settings up to the grid, and the grid to what they can hold.
void week_store(Workspace& workspace) {
    if (workspace.view_only())
        return;
    week_grid_record_build(workspace.data(), workspace.week_grid());
    workspace.week_grid() = week_grid_load(workspace.data());
    workspace.header_records_normalise(Normalise::keep_request);
}

/// A new length of the day or of the afternoon divides every day anew.
void settings_apply(Workspace& workspace, const FieldDescriptor& changed) {
    const SchoolSettings settings = school_settings_read(workspace.data());
    WeekGrid& grid = workspace.week_grid();
    grid.days = settings.days;
    grid.periods = settings.periods_per_day;
    if (changed.check == CheckCode::periods_per_day ||
        changed.check == CheckCode::afternoon_periods)
        for (int day = 1; day <= grid.days; ++day)
            grid.day_divide(day, std::min(settings.afternoon_periods, grid.periods));
    week_store(workspace);
    week_grid_draw(workspace);
}

Key form_key_handle(Workspace& workspace, Key key) {
    const bool clicked = key == Key::click;
    if (key != Key::f9 && !(clicked && workspace.console().click().window == week_grid_window))
        return clicked ? Key::escape : key;
    if (!workspace.view_only()) {
        week_grid_edit_loop(workspace);
        week_store(workspace);
        week_grid_draw(workspace);
    }
    return Key::enter;
}

void key_bar_show(FunctionKeyBar& bar) {
    bar.function_key_bar_show({week_msg::key_bar}, help_key_functions());
    bar.function_set({Key::f9, week_msg::details_function, week_msg::details_help});
    bar.function_key_label_set(Key::f9, week_msg::details_label);
}

/// A lesson placed in a day or a period that is gone would lie nowhere, and main menu II would
/// leave it out of the timetable; a break before a period that is gone is no break.
void leftovers_take_off(Workspace& workspace) {
    const WeekBounds week = week_bounds_find(workspace.data().records());
    const PlacementsTakenOff lessons = placements_outside_week_clear(workspace.data(), week);
    const int supervisions = supervisions_outside_week_clear(workspace.data(), week);
    if (lessons.lessons == 0 && supervisions == 0)
        return;
    workspace.console().message_show(
        {week_msg::week_shortened, lessons.lessons > 0 ? week_msg::lessons_taken_off : 0,
         supervisions > 0 ? week_msg::supervisions_taken_off : 0},
        BoxKind::notice, {.numbers = {lessons.lessons, lessons.periods, supervisions}});
}

}  // namespace

void week_grid_edit(Workspace& workspace) {
    Console& console = workspace.console();
    workspace.screen_heading_show(week_msg::screen_title);
    key_bar_show(console.key_bar());
    workspace.header_records_normalise(Normalise::keep_request);
    week_grid_draw(workspace);

    const FormHooks hooks{
        .key_handle = [&](RecordForm&, Key key) { return form_key_handle(workspace, key); },
        .changed = [&](RecordForm&,
                       const FieldDescriptor& field) { settings_apply(workspace, field); },
    };
    RecordForm(workspace, FieldMap({}, week_fields, week_layout), {.hooks = hooks})
        .record_form_run();

    week_store(workspace);
    if (workspace.week_grid().week_periods_count() > max_week_periods)
        console.message_show(week_msg::too_many_periods, BoxKind::notice);
    if (!workspace.view_only())
        leftovers_take_off(workspace);
    console.windows().text_window_close(week_grid_window);
}

}  // namespace kadro::records
