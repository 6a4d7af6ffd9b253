/*
 * Runs the input of one field, from the stored value through its shown text to a checked record.
 * field_enter repeats entry_field_input until the value is unchanged, dropped or accepted. That
 * function adds the pick list and hands over to value_input, which selects the editor for the
 * field's display. Two kinds of refusal are kept apart: text that cannot be read is asked again
 * inside the editor, while a readable value that breaks a rule comes back to field_enter. The
 * record is replaced only after the check has let the value pass.
 */
#include "records/entry/field_entry.h"

#include <algorithm>

#include "data_format/header_records.h"
#include "data_format/text.h"
#include "framework/calendar/school_day_field.h"
#include "framework/console.h"
#include "framework/input/asked_field.h"
#include "records/checks/messages.h"
#include "records/entry/field_text.h"
#include "records/entry/key_pick_list.h"
#include "records/entry/message_line.h"
#include "records/entry/messages.h"
#include "records/fields/field_editors.h"
#include "records/fields/help_relations.h"
#include "records/workspace.h"

namespace kadro::records {

namespace {

/// Names, keys and texts keep their case; symbols and option letters are capitals.
bool keeps_case(const FieldDescriptor& field) {
    const bool symbol = field.place.width <= 2 || field.kind == FieldKind::options ||
                        field.kind == FieldKind::choice;
    return !symbol;
}

// Decimals and full dates have editors of their own, so besides short dates and weekdays only
// periods can be unreadable here.
int unreadable_message(Display display) {
    switch (display) {
    case Display::date: return entry_msg::date_wrong;
    case Display::weekday: return check_msg::weekday_wrong;
    default: return check_msg::period_wrong;
    }
}

// The result is held within the school year: seven days back from day 3 would be day -4 and
// becomes day 1. Call it only after steps_days has agreed, which ensures that the year has at
// least one day.
std::string day_moved(const SchoolCalendar& calendar, std::string_view mmdd, int days) {
    const int day = std::clamp(calendar.date_to_school_day(mmdd) + days, 1, calendar.day_count());
    return date_key(calendar.school_day(day).date.value());
}

/// Asks until the text can be read as a value, also when Escape ends the input; a day moved with
/// the arrows is kept as a typed one is. A menu command chosen meanwhile keeps the value as it was.
Key text_input(Workspace& workspace, const FieldSite& site, std::string& value,
               const FieldOptions& options) {
    Console& console = workspace.console();
    const auto text_of = [&](std::string_view stored) {
        return field_text(workspace, site.field, site.entry, stored);
    };
    FieldOptions asked_again = options;
    // Taken once before the loop, so that the text to put back is still the first one after
    // several moves by a day.
    asked_again.earlier = options.earlier.value_or(text_of(value));
    for (std::string offered = value;;) {
        std::string text = text_of(offered);
        bool typed_in = false;
        const Key key =
            field_asked_until_right(
                console, text, site.row, site.column, asked_again,
                [&](std::string& typed, Key) {
                    const auto parsed = field_text_parse(workspace, site.field, site.entry, typed);
                    if (parsed) {
                        // The parsed value goes into offered and not yet into value, which must
                        // stay untouched if a menu command turns out to be waiting.
                        offered = *parsed;
                        typed_in = true;
                    } else
                        field_message_show(console, unreadable_message(site.entry.display));
                    return parsed.has_value();
                })
                .key;
        // An arrow key moves the day only if no text was read in this round. After a typed date
        // the same key ends the input and is passed on.
        const bool moves_day = !typed_in && days_moved_by(key) != 0 &&
                               steps_days(workspace, site.field, site.entry, offered);
        if (!moves_day) {
            if (!console.commands().waiting)
                value = offered;
            return key;
        }
        offered = day_moved(workspace.calendar(), offered, days_moved_by(key));
    }
}

Key value_input(Workspace& workspace, const FieldSite& site, std::string& value,
                const FieldOptions& options) {
    Console& console = workspace.console();
    if (site.entry.display == Display::decimals)
        return fraction_field_input(console, value, site.row, site.column, site.entry.decimals,
                                    options)
            .key;
    if (is_full_date(site.field, site.entry)) {
        const std::string year_begin(
            workspace.data()[school_year::position].text(school_year::first_day));
        return date_field_input(console, value, site.row, site.column, year_begin, options).key;
    }
    return text_input(workspace, site, value, options);
}

/// F6 leaves an untouched field for the deletion of its line.
bool gives_up(Key key) {
    return key == Key::f6;
}

}  // namespace

bool steps_days(const Workspace& workspace, const FieldDescriptor& field, const LayoutEntry& entry,
                std::string_view value) {
    if (entry.display != Display::date || is_full_date(field, entry) || field.line_count > 1 ||
        workspace.view_only())
        return false;
    const SchoolCalendar& calendar = workspace.calendar();
    const int number = calendar.date_to_school_day(value);
    if (number < 1 || number > calendar.day_count())
        return false;
    // The day number is turned back into a date and must give the same text, so a value that
    // merely yields some number in range does not step.
    const std::optional<Date> date = calendar.school_day(number).date;
    return date && date_key(*date) == value;
}

Key entry_field_input(Workspace& workspace, const FieldSite& site, std::string& value,
                      const std::optional<std::string>& earlier) {
    FieldOptions options;
    options.colour = site.colour;
    options.lower_case = keeps_case(site.field);
    if (earlier)
        options.earlier = field_text(workspace, site.field, site.entry, *earlier);

    std::optional<std::string> picked;
    if (const std::optional<ElementKind> kind = pick_list_kind(site.field)) {
        // The kind is captured by copy because it ends with the if statement, while the help
        // function is called later, during value_input.
        options.help = [&, kind] {
            help_window_show(workspace.console(), site.field.help);
            picked = key_pick_list_run(workspace, *kind);
            return picked.has_value();
        };
    }
    const Key key = value_input(workspace, site, value, options);
    // Applied after the input, which writes value itself and would otherwise overwrite the picked
    // key. Padding brings the key to the stored width.
    if (picked)
        value = padded(*picked, site.field.place.width);
    message_line_clear(workspace.console());
    return key;
}

void entry_field_show(const Workspace& workspace, const FieldSite& site, std::string_view value) {
    workspace.console().field_show(field_text(workspace, site.field, site.entry, value), site.row,
                                   site.column, field_text_width(site.field, site.entry),
                                   site.colour, field_text_flow(site.field));
}

// Suppose the field holds 05 and a typed 07 is refused. The next round offers 07, with 05 as the
// earlier value. F6 on the untouched 07, or typing 05 again, ends with 05 in the record and
// nothing reported as changed.
FieldOutcome field_enter(Workspace& workspace, const FieldSite& site, DataRecord& record,
                         const FieldRules& rules) {
    const Field place = site.field.place;
    const std::string old_value(record.text(place));
    // Shows the field from the record and not from the typed value, so a dropped or refused text
    // disappears from the screen.
    const auto finish = [&](Key key) {
        entry_field_show(workspace, site, record.text(place));
        return FieldOutcome{key, record.text(place) != old_value};
    };

    bool permitted = false;
    for (std::string value = old_value;;) {
        const std::string offered = value;
        const Key key = entry_field_input(
            workspace, site, value, value == old_value ? std::nullopt : std::optional(old_value));
        // A menu command chosen while a refused value was asked again leaves the old value.
        if (value == old_value || key == rules.discarding_key ||
            workspace.console().commands().waiting || site.entry.has(LayoutFlag::keeps_value) ||
            (value == offered && gives_up(key)))
            return finish(key);

        // Permission is asked for at the first real change and only once, however often the value
        // is refused afterwards.
        if (!permitted) {
            if (workspace.change_refused() || (rules.change_allowed && !rules.change_allowed()))
                return finish(Key::enter);
            permitted = true;
        }
        // The check may alter the record it is given, so it works on a copy. A blank input is
        // replaced by the field's preset before it is checked.
        DataRecord candidate = record;
        candidate.set(place, is_blank(value) ? site.field.preset : std::string_view(value));
        const CheckResult finding = rules.check(candidate);
        if (finding)
            field_message_show(workspace.console(), *finding);
        // A finding that does not refuse the value is only shown, and the record takes over the
        // candidate with whatever the check tidied in it.
        if (!finding || !finding->refuses_typed()) {
            record = candidate;
            return finish(key);
        }
        // The refused value is offered again as the check left it.
        value = candidate.text(place);
    }
}

}  // namespace kadro::records
