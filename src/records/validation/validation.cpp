/*
 * Runs the validation in one pass: it tidies the header region, sees to the required kinds, then
 * walks the table in file order and hands the remarks on each entity to the report. The checks
 * share the record table and may change it, so repairs come before the checks that read their
 * result. The walk ends early when the user stops it or gives up on the report, or when the table
 * refuses an insert; such a run returns at least 1. With no errors, the header is stamped at the
 * end.
 */
#include "records/validation/validation.h"

#include "data_format/elements.h"
#include "data_format/placements.h"
#include "data_format/text.h"
#include "data_format/usable_values.h"
#include "framework/console.h"
#include "framework/files/file_damage.h"
#include "framework/input/stop_button.h"
#include "framework/program/signals.h"
#include "records/checks/field_check.h"
#include "records/dictionary/letter_table.h"
#include "records/dictionary/master_data.h"
#include "records/entry/kind_chooser.h"
#include "records/entry/list_columns.h"
#include "records/lessons/placement_table.h"
#include "records/validation/clean_up.h"
#include "records/validation/lesson_checks.h"
#include "records/validation/messages.h"
#include "records/validation/record_order.h"
#include "records/validation/validation_report.h"
#include "records/workspace.h"

#include <algorithm>
#include <array>

namespace kadro::records {
namespace {

namespace msg = validation_msg;

// A kind that the table holds no record of gives the error beside it. Rooms are not listed,
// because a missing room is made up by a placeholder instead of being reported.
constexpr std::array required_kinds{
    std::pair{ElementKind::school_class, msg::no_classes},
    std::pair{ElementKind::teacher, msg::no_teachers},
    std::pair{ElementKind::subject, msg::no_subjects},
    std::pair{ElementKind::lesson, msg::no_lessons},
};

constexpr CellPosition key_place{5, 2};
constexpr CellPosition activity_place{18, 60};
constexpr CellPosition kind_place{19, 60};
constexpr int kind_width = 20;

// Only the character '1' switches an option on; a blank or another character counts as off.
bool is_set(const RecordTable& data, Field option) {
    return data[optimisation_settings::position].character(option) == '1';
}

/// A supervision of a teacher who no longer exists counts for nobody, and its break looks taken.
Remarks supervision_teachers_check(const RecordTable& data, int zone) {
    Remarks remarks;
    for (int at = zone + 1, end = data.entity_end(zone); at < end; ++at) {
        if (!data[at].is(supervision_line::code))
            continue;
        for (int slot = 0; slot < supervision_line::slot_count; ++slot) {
            const std::string_view teacher = data[at].text(supervision_line::teacher(slot));
            // A blank slot names nobody and is passed over. An unknown teacher who stands in two
            // slots gets two warnings.
            if (!key_blank_test(teacher) &&
                data.element_find(ElementKind::teacher, teacher) == no_record)
                remarks.push_back({.message = msg::supervision_of_unknown_teacher,
                                   .is_error = false,
                                   .arguments = {.teacher_key = std::string(trimmed(teacher))}});
        }
    }
    return remarks;
}

// Whatever is not a yes counts as a no.
bool asked(Workspace& workspace, std::initializer_list<int> question) {
    return workspace.console().message_show(question, BoxKind::no_preset) == Answer::yes;
}

bool report_is_printed(Workspace& workspace) {
    // In allocation the printout is offered whatever the setting says. The && below keeps the
    // question off the screen when there is no offer.
    const bool offered =
        workspace.in_allocation() || is_set(workspace.data(), optimisation_settings::print_errors);
    return offered && asked(workspace, {msg::print_report, msg::print_report_question});
}

// An object serves one run: the current kind with its field map, the usable values and full_ carry
// over from one head to the next, and nothing sets them back for a second run.
class Validation {
public:
    // Members are initialised in the order of their declaration: report_ before options_, so the
    // question about printing comes before the one about missing rooms. data_ must stay declared
    // ahead of options_, which reads a setting from it.
    Validation(Workspace& workspace, CleanResult clean)
        : clean_(clean), workspace_(workspace), console_(workspace.console()),
          data_(workspace.data()), report_(workspace, report_is_printed(workspace)),
          options_{.warn_of_missing_rooms = asked(workspace, {msg::warn_of_missing_rooms}),
                   .room_capacities = is_set(data_, optimisation_settings::room_capacities)} {}

    /// The number of errors.
    int run() {
        // Deletions move the records behind them, so they are done before the walk begins to count
        // positions.
        surplus_header_records_delete();
        required_kinds_check();
        // When the placeholder room found no space, the walk is skipped and the run counts as
        // incomplete.
        const bool complete = !full_ && records_check();
        console_.field_show("", key_place.row, key_place.column, key_width);
        tone_play(console_, Tone::brief);
        // An incomplete run must not announce a clean result, even if the user asked for one to be
        // shown.
        report_.finish(complete && clean_ == CleanResult::shown);
        // A run stopped before its first error still returns 1, so the caller doesn't stamp the
        // header; one stopped after 3 errors returns 3.
        return std::max(report_.errors(), complete ? 0 : 1);
    }

private:
    CleanResult clean_;
    /// The table refused an insert and has said so: the validation cannot pass, and a message for
    /// every further lesson would only repeat it.
    bool full_ = false;

    void surplus_header_records_delete() {
        // Goes backwards, so that a deletion shifts only records that were already looked at. The
        // header records proper, below header_record_count, are not touched.
        for (int at = data_.count() - 1; at >= header_record_count; --at) {
            if (data_[at].letter() >= 'A' && data_[at].letter() <= 'C')
                data_.records_delete(at);
        }
    }

    void required_kinds_check() {
        for (const auto& [kind, message] : required_kinds) {
            if (data_.record_type_count(kind) == 0)
                report_.add({{.message = message}});
        }
        // Main menu II needs a table of rooms, even in a school that plans without any.
        const std::array placeholder{DataRecord(room_head::code).set(room_head::key, '.'),
                                     DataRecord(room_data::code)};
        // The insert is tried only when there is no room at all. The placeholder is a head with
        // the key "." and its data record, placed where the region of rooms ends.
        if (data_.record_type_count(ElementKind::room) == 0 &&
            !data_.records_insert(data_.region_end(ElementKind::room), placeholder))
            full_ = true;
    }

    /// False when the user stopped it.
    bool records_check() {
        StopButton stop(console_, msg::stop);
        RecordOrder order;
        // The count is read afresh at each step, because placements_check can insert records
        // during the walk.
        for (int at = 0; at < data_.count(); ++at) {
            // The order check comes before the filter below, as it must see continuations, header
            // records and separators too in order to know the current region.
            if (const std::string_view fault = order.record_order_check(data_[at]); !fault.empty())
                internal_error_show(console_, fault, at);
            if (at < header_record_count || !data_[at].is_head() || is_separator(data_[at]))
                continue;
            // Asked between two entities, so a stop leaves none half checked. The report may have
            // been abandoned while the remarks on the previous entity were shown.
            if (stop.stop_button_poll() || report_.abandoned())
                return false;
            entity_check(at);
            if (full_)
                return false;
        }
        return true;
    }

    // Called when the kind changes, so the map and the screen text are not renewed for each head.
    // Zones and curricula get a map only in allocation; without one, map_ is empty and
    // entity_check passes over the heads of that kind.
    void validation_kind_switch(ElementKind kind) {
        kind_ = kind;
        const bool planned_here = kind != ElementKind::zone && kind != ElementKind::curriculum;
        map_ = planned_here || workspace_.in_allocation() ? master_field_map(letter_of(kind))
                                                          : std::nullopt;
        if (!map_)
            return;
        console_.window_message_show(msg::title, activity_place.row, activity_place.column);
        console_.field_show(console_.message_line(kind_title(kind)), kind_place.row,
                            kind_place.column, kind_width);
    }

    // Collects the remarks on one entity from the checks that suit its kind, then reports them
    // together under its letter and key.
    void entity_check(int head) {
        const auto kind = static_cast<ElementKind>(data_[head].letter());
        if (kind != kind_)
            validation_kind_switch(kind);
        if (!map_)
            return;
        // Copied out of the record, because the checks below may change the table before the key
        // is used for the report.
        const std::string key(data_[head].text(data_.key_field(kind)));
        console_.field_show(key, key_place.row, key_place.column, key_width);

        Remarks remarks;
        // A finding that refuses its value becomes an error, another one a warning.
        for (const Finding& finding : entity_fields_check(workspace_, *map_, head))
            remarks.push_back(
                {finding.message, finding.refuses(), {.text = finding.key}, field_named(finding)});
        const auto append = [&](const Remarks& more) {
            remarks.insert(remarks.end(), more.begin(), more.end());
        };
        if (kind == ElementKind::room)
            append(alternative_room_check(data_, head));
        // Supervisions outside the week go first, so that the search for unknown teachers sees
        // what is left.
        if (kind == ElementKind::zone) {
            append(supervisions_outside_week_check(head));
            append(supervision_teachers_check(data_, head));
        }
        // Placements outside the week are cleared before placements_check reads the lesson. If
        // that check fails, the lesson gets no further checks, but the remarks gathered so far
        // still reach the report.
        if (kind == ElementKind::lesson) {
            append(placements_outside_week_check(head));
            full_ = !placements_check(data_, head);
        }
        if (kind == ElementKind::lesson && !full_) {
            // This may itself add errors, so the test for errors below must come after it.
            // Warnings don't hold back the check for unusable values.
            append(lesson_checks(data_, head, options_));
            // What the checks above let through must be what main menu II can use, or it would
            // leave out a lesson that passed.
            if (std::ranges::none_of(remarks, &Remark::is_error))
                append(unusable_values_check(head));
        }
        // The parentheses join the blank to the key first, which gives a string; without them the
        // two characters would be added as numbers. Letter U and key 5A give "U 5A".
        if (!remarks.empty())
            report_.add(remarks, kind_letter(kind) + (' ' + key));
    }

    /// The rule is gathered from the elements once, when the first lesson comes; the lessons come
    /// after every element, and their checks change no element's key.
    const UsableValues& usable_values() {
        if (!usable_values_)
            usable_values_.emplace(data_.records());
        return *usable_values_;
    }

    Remarks placements_outside_week_check(int head) {
        const WeekBounds& week = usable_values().week();
        // A week of 0 days gives no bounds to measure by, so nothing is cleared.
        if (week.days == 0)
            return {};
        const int cleared = lesson_placements_outside_week_clear(data_, head, week);
        if (cleared == 0)
            return {};
        // The head keeps a count of unplaced periods. It is worked out again from the placements
        // that remain, or it would still take the cleared ones as placed.
        data_.count_byte_set(head, lesson_placements_unpack(data_, head)->unplaced());
        return {{.message = msg::placements_outside_week,
                 .is_error = false,
                 .arguments = {.numbers = {cleared}}}};
    }

    /// A break that a shorter week lost is no break: its supervisions go, as the week grid takes
    /// them off.
    Remarks supervisions_outside_week_check(int zone) {
        // The bounds come straight from the records and not from usable_values(), which would
        // gather its rule here, before the first lesson is reached.
        const int cleared =
            zone_supervisions_outside_week_clear(data_, zone, week_bounds_find(data_.records()));
        if (cleared == 0)
            return {};
        return {{.message = msg::supervisions_outside_week,
                 .is_error = false,
                 .arguments = {.numbers = {cleared}}}};
    }

    Remarks unusable_values_check(int head) {
        Remarks remarks;
        // These remarks keep the default is_error, so a single unusable value makes the validation
        // fail.
        for (const DamagedField& field : usable_values().entity_damage(data_.entity(head), head))
            remarks.push_back({.message = msg::unusable_value,
                               .arguments = {.text = damaged_value_text(console_, field)}});
        return remarks;
    }

    /// A value that the lists would refuse but the file holds is only warned of; its field is
    /// named as it heads its column, so that the user finds what to mend.
    std::string field_named(const Finding& finding) const {
        // An empty result makes the report leave out the field name in brackets.
        if (finding.severity != Severity::refused_when_typed || finding.field_label == 0)
            return {};
        return field_heading_words(console_.texts(), finding.field_label);
    }

    char kind_letter(ElementKind kind) const {
        return letter_localize(console_.texts(), letter_of(kind), LetterClass::element_kind);
    }

    Workspace& workspace_;
    Console& console_;
    RecordTable& data_;
    ValidationReport report_;
    LessonCheckOptions options_;
    std::optional<ElementKind> kind_;
    std::optional<FieldMap> map_;
    std::optional<UsableValues> usable_values_;
};

}  // namespace

int records_check_all(Workspace& workspace, CleanResult clean) {
    workspace.console().key_bar().function_key_bar_show({});
    workspace.screen_heading_show(msg::title);
    // The header must be in order before Validation is built, as its constructor already reads
    // options from the settings.
    workspace.header_records_normalise(Normalise::afresh);
    workspace.record_flags_rebuild();
    // Marked before the run, since the checks repair records as they go and a stopped run may have
    // changed some too.
    workspace.data_change_mark();
    const int errors = Validation(workspace, clean).run();
    // Warnings don't prevent the stamp. It records the program under which the validation passed.
    if (errors == 0) {
        header_stamp(workspace.data(), module_request::position, module_request::validated_by,
                     static_cast<char>(workspace.program()));
    }
    return errors;
}

}  // namespace kadro::records
