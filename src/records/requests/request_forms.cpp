/*
 * Lets the user type one request, field by field, and writes it into a `TimeRequests`. The typed
 * text lives in one `DataRecord`, `values_`, on which the field entry, the checks and the apply
 * methods all work. `run` loops: `current_field_input` edits the current field, the key that ended
 * the input moves the cursor through `step`, and a step past the last field hands the record to
 * `request_apply`. The block form stops short of that, and its content is reached through
 * `values()`.
 */
#include "records/requests/request_forms.h"

#include <algorithm>

#include "data_format/elements.h"
#include "data_format/letters.h"
#include "data_format/text.h"
#include "framework/console.h"
#include "records/checks/messages.h"
#include "records/checks/value_check.h"
#include "records/dictionary/labels.h"
#include "records/entry/field_entry.h"
#include "records/entry/message_line.h"
#include "records/fields/character_input.h"
#include "records/fields/day_part_letter.h"
#include "records/fields/number_text.h"
#include "records/requests/messages.h"
#include "records/workspace.h"

namespace kadro::records {
namespace {

namespace msg = request_msg;

constexpr int heading_row = 2;
constexpr int field_row = 3;
constexpr int first_column = 3;
constexpr int column_step = 5;

/// The columns of the record in which a form keeps what is typed.
namespace typed {
constexpr std::string_view code = request_line::code;
constexpr Field weight{.column = 4, .width = 2};
constexpr Field day{.column = 6, .width = 2};
constexpr Field first_period{.column = 8, .width = 2};
constexpr Field last_period{.column = 10, .width = 2};
// `count` and `part` lie on the same columns 8 and 9 as `first_period`. This works because
// `fields_of` gives a form either the periods or the count and part, not both.
constexpr Field count{.column = 8, .width = 1};
constexpr Field part{.column = 9, .width = 1};
}  // namespace typed

constexpr FieldDescriptor period_field(std::string_view name, Field place, int label) {
    return field(name, typed::code, place, label).as(FieldKind::number).checked(CheckCode::period);
}

// Not of number kind, so `request_field_check` skips the numeric test and leaves the signed text
// to `CheckCode::request_weight`.
constexpr FieldDescriptor weight_field(std::string_view name, int label) {
    return field(name, typed::code, typed::weight, label).checked(CheckCode::request_weight);
}

constexpr FieldDescriptor count_field =
    field("ztat", typed::code, typed::count, msg::count_label).as(FieldKind::number);

// The order of the list is the order on the screen and of the cursor, as `column_of` and `step` go
// by index. In the day-part form the count has to stand between two other fields, because `step`
// jumps over it in either direction.
std::vector<FieldDescriptor> fields_of(RequestForm form, ElementKind kind) {
    if (form == RequestForm::periods)
        return {
            weight_field("zswg",
                         kind == ElementKind::zone ? msg::break_length_label : msg::weight_label),
            field("zstg", typed::code, typed::day, msg::day_label).checked(CheckCode::weekday),
            period_field("zssv", typed::first_period, msg::first_period_label),
            period_field("zssb", typed::last_period, msg::last_period_label),
        };
    if (form == RequestForm::block)
        return {
            period_field("zusv", free_block::first_period, label::free_block_first),
            period_field("zusb", free_block::last_period, label::free_block_last),
            field("zuat", typed::code, free_block::days, label::free_block_days)
                .as(FieldKind::number),
        };
    return {
        weight_field("ztwg", msg::weight_label),
        field("zttg", typed::code, typed::day,
              has_open_requests(kind) ? msg::optional_day_label : msg::day_label)
            .checked(CheckCode::weekday)
            .allowing(" "),
        count_field,
        field("zttt", typed::code, typed::part, msg::day_part_label).checked(CheckCode::day_part),
    };
}

// Text that is not numeric is turned down before the record is touched. Other text is put back in
// upper case before its value is checked, so it stays in the record even when there is a finding.
// A field with an `allowing` list may also be blank, which is how the day of an open request can
// be left out.
CheckResult request_field_check(const Workspace& workspace, ElementKind kind,
                                const FieldDescriptor& field, DataRecord& record) {
    std::string value = text_upper(record.text(field.place));
    if (field.kind == FieldKind::number && number_text_invalid(value))
        return Finding{check_msg::not_numeric};
    // A period is checked as it would be stored.
    std::string checked = value;
    if (field.check == CheckCode::period && !is_blank(value))
        checked = number_left_format(workspace.settings().period_stored(number_parse(value)), 3);
    record.set(field.place, value);
    return field_value_check(workspace, field.check, checked,
                             {.owner = letter_of(kind), .blank_allowed = !field.allowed.empty()});
}

int heading_of(RequestForm form) {
    if (form == RequestForm::block)
        return msg::block_form_heading;
    return form == RequestForm::periods ? msg::periods_form_heading : msg::day_parts_form_heading;
}

// Field 2, for example, starts at 3 + 2 * 5 = 13. `cursor_to_column` does the reverse.
int column_of(int field) {
    return first_column + field * column_step;
}

}  // namespace

RequestFormLine::RequestFormLine(Workspace& workspace, ElementKind kind, RequestForm form)
    : workspace_(workspace), kind_(kind), form_(form), fields_(fields_of(form, kind)) {}

// Resetting `typed_` matters as well: with it still set, moving off the right end would enter a
// request from the emptied fields.
void RequestFormLine::clear() {
    values_ = DataRecord();
    typed_ = false;
    cursor_to_start();
}

void RequestFormLine::draw() {
    Console& console = workspace_.console();
    console.window_text_show(console.message_line(heading_of(form_)), heading_row, first_column);
    for (int index = 0; index < std::ssize(fields_); ++index)
        console.window_text_show(values_.text(fields_[index].place), field_row, column_of(index));
}

void RequestFormLine::cursor_to_column(int column) {
    // Column 14 gives (14 - 3) / 5 = 2, the third field. Columns outside the form are clamped to
    // its first or last field.
    current_ = std::clamp<int>((column - first_column) / column_step, 0, std::ssize(fields_) - 1);
    if (fields_[current_].name == count_field.name && !takes_count())
        step(1);
}

Key RequestFormLine::run(TimeRequests& requests) {
    for (;;) {
        const Key key = current_field_input();
        if (key == Key::right || key == Key::down) {
            if (step(1))
                continue;
            // Nothing is applied here for the block form, whatever was typed.
            if (form_ == RequestForm::block || !typed_)
                return Key::right;
            // When the request is turned down, the loop goes on in the last field with the typed
            // values kept.
            if (request_apply(requests))
                return Key::enter;
        } else if (key == Key::left || key == Key::up) {
            if (!step(-1))
                return Key::left;
        } else if (key == Key::home) {
            cursor_to_start();
        } else if (key == Key::end) {
            current_ = static_cast<int>(fields_.size()) - 1;
        } else if (leaves_screen(key) || key == Key::click || key == Key::page_down ||
                   key == Key::page_up) {
            return key;
        }
    }
}

Key RequestFormLine::current_field_input() {
    const FieldDescriptor& field = fields_[current_];
    const LayoutEntry entry = form_field(field.name, field_row, column_of(current_));
    workspace_.console().field_help_line_show(field.label, field.help);
    const FieldOutcome outcome =
        field_enter(workspace_, {field, entry, entry.row, entry.column}, values_,
                    {.check = [&](DataRecord& record) {
                        return request_field_check(workspace_, kind_, field, record);
                    }});
    // Gathered over the fields, since the last one may be left unchanged after an earlier one was
    // typed.
    typed_ = typed_ || outcome.changed;
    return outcome.key;
}

// A weight of "-2" with a blank day asks for a number of days, so the count is open. With "+2", or
// with a day filled in, the cursor passes over it.
bool RequestFormLine::takes_count() const {
    return has_open_requests(kind_) && values_.is_blank(typed::day) &&
           values_.character(typed::weight) == '-';
}

bool RequestFormLine::step(int direction) {
    const int next = current_ + direction;
    if (next < 0 || next >= std::ssize(fields_))
        return false;
    current_ = next;
    if (fields_[next].name != count_field.name || takes_count())
        return true;
    // The field is being skipped, so a count typed earlier must go, or `day_part_apply` would pass
    // it on with a request for a fixed day.
    values_.clear(typed::count);
    draw();
    return step(direction);
}

bool RequestFormLine::request_apply(TimeRequests& requests) {
    // Only a request that takes a count can do without a weekday.
    const bool needs_day = form_ == RequestForm::periods || !takes_count();
    if (needs_day && day_abbreviation_parse(workspace_, values_.text(typed::day)) == no_weekday)
        field_message_show(workspace_.console(), check_msg::weekday_wrong);
    if (form_ == RequestForm::periods)
        range_apply(requests);
    else if (!day_part_apply(requests))
        return false;
    typed_ = false;
    cursor_to_start();
    return true;
}

// With a blank first period nothing is set, though `request_apply` still counts the form as
// entered.
void RequestFormLine::range_apply(TimeRequests& requests) const {
    if (values_.is_blank(typed::first_period))
        return;
    const SchoolSettings& settings = workspace_.settings();
    const int first = settings.period_stored(values_.number(typed::first_period));
    // Both ends are converted from the school's numbering first. A last period below the first is
    // raised to it, so stored periods 4 and 2 set just period 4.
    const int last = settings.period_stored(values_.number(typed::last_period));
    requests.time_request_range_set(number_parse(values_.text(typed::weight)),
                                    day_abbreviation_parse(workspace_, values_.text(typed::day)),
                                    first, std::max(first, last));
}

bool RequestFormLine::day_part_apply(TimeRequests& requests) const {
    // A letter that stands for no day part is taken as the whole day.
    const DayPart part = day_part_of_letter(workspace_.console(), values_.character(typed::part))
                             .value_or(DayPart::whole_day);
    // Half a day, with no word on which half, is accepted only for days that are not fixed.
    if (part == DayPart::half_day && !takes_count()) {
        field_message_show(workspace_.console(), msg::invalid_day_part);
        return false;
    }
    const int day =
        takes_count() ? no_fixed_day : day_abbreviation_parse(workspace_, values_.text(typed::day));
    requests.day_part_request_set(number_parse(values_.text(typed::weight)), day,
                                  values_.number(typed::count), part);
    return true;
}

}  // namespace kadro::records
