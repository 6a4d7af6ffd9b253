/*
 * Shows, edits and prints the qualifications of teachers. For editing, the slots are read into a
 * list that is filled up to the size of the window, QualificationEditor changes this list in
 * place, and the list is written back once at the end if it differs. A value is checked when its
 * field is left, so that the list receives accepted values. Printing reads each teacher afresh and
 * does not use the window.
 */
#include "allocation/qualifications/qualification_window.h"

#include "allocation/qualifications/qualification.h"
#include "data_format/text.h"
#include "framework/console.h"
#include "framework/input/asked_field.h"
#include "framework/print/print_driver.h"
#include "framework/print/print_start.h"
#include "records/checks/value_check.h"
#include "records/dictionary/master_data.h"
#include "records/entry/entity_goto.h"
#include "records/entry/key_bars.h"
#include "records/entry/message_line.h"
#include "records/fields/number_text.h"
#include "records/workspace.h"

#include <algorithm>
#include <utility>

namespace kadro::allocation {
namespace {

namespace msg {
constexpr int window_heading = 3466;
constexpr int edit_bar = 3527;
constexpr int not_a_number = 10101;
constexpr int lowest_above_highest = 10107;
constexpr int print_heading = 13811;
}  // namespace msg

constexpr int window_layout = 1003;
constexpr int line_count = 12;
// The two heading lines take rows 2 and 3, below the frame. A change to `heading_lines` has to
// move this row too.
constexpr int first_row = 4;

struct Column {
    std::string Qualification::*text;
    int column;
};

// The order is shared with qualification_fields(), which is read with the same index, and with the
// editor's check, which takes index 0 for the subject and the others for grades. The level has no
// column here but stays in the slot and is written back with it.
constexpr Column columns[] = {{&Qualification::subject, 2},
                              {&Qualification::lowest_grade, 9},
                              {&Qualification::highest_grade, 13}};
constexpr int column_count = std::size(columns);
constexpr int heading_lines = 2;

/// Where the printed list puts each value.
namespace print_column {
constexpr int teacher_key = 1;
constexpr int teacher_name = 8;
constexpr int subject = 30;
constexpr int lowest_grade = 37;
constexpr int highest_grade = 41;
constexpr int level = 46;
}  // namespace print_column

void window_draw(Console& console, std::string_view teacher,
                 const std::vector<Qualification>& slots) {
    constexpr int width = 15;
    console.windows().window_layout_open(window_layout, {.slot = qualification_slot,
                                                         .row = 3,
                                                         .column = -3,
                                                         .height = line_count + 2,
                                                         .width = width,
                                                         .title = std::string(teacher)});
    for (int line = 1; line <= heading_lines; ++line)
        console.field_show(console.message_line(msg::window_heading, {}, line), line + 1, 2, width,
                           Colour::accent);
    // The list may be shorter than the window, as when it is only shown, or longer; slots from the
    // thirteenth on are not drawn.
    for (int line = 0; line < std::min<int>(line_count, std::ssize(slots)); ++line)
        for (const Column& column : columns)
            console.window_text_show(slots[line].*column.text, first_row + line, column.column);
}

// Moves a cursor over the 36 fields of the window and edits the slot beneath it. The caller's list
// is changed directly and must hold at least `line_count` slots, since each line of the window can
// be reached.
class QualificationEditor {
public:
    QualificationEditor(records::Workspace& workspace, std::vector<Qualification>& slots)
        : workspace_(workspace), console_(workspace.console()), slots_(slots) {}

    // Arrow keys and clicks inside the window are handled here. Any other key, including a click
    // elsewhere, ends the editing and is handed to the caller.
    Key run() {
        for (;;) {
            const Key key = field_enter();
            if (key == Key::right || key == Key::left)
                move(key == Key::right ? 1 : -1);
            else if (key == Key::down || key == Key::up)
                move(key == Key::down ? column_count : -column_count);
            else if (key == Key::click && console_.click().window == qualification_slot)
                click_follow();
            else
                return key;
        }
    }

private:
    int line() const { return field_ / column_count; }
    int column() const { return field_ % column_count; }

    void move(int fields) {
        // A step beyond either end leaves the cursor where it is. Right from the last column goes
        // on to the next line, as from field 2 to 3, while Right in field 35 does nothing.
        if (field_ + fields >= 0 && field_ + fields < line_count * column_count)
            field_ += fields;
    }

    void click_follow() {
        const MouseRequest& click = console_.click();
        const auto right_of_click = [&](const Column& candidate) {
            return candidate.column > click.column;
        };
        // Finds the first column that starts right of the click and takes the one before it. A
        // click in column 10 stops at the column starting in 13 and so selects the one at 9.
        // Starting the search at the second column keeps the result from falling below 0, and a
        // click far to the right gives the last column.
        const auto clicked =
            std::find_if(columns + 1, std::end(columns), right_of_click) - columns - 1;
        // Clicks on the heading count for the first line, and clicks below the last line for the
        // last.
        field_ = std::clamp(click.row - first_row, 0, line_count - 1) * column_count +
                 static_cast<int>(clicked);
    }

    /// The grades of a slot may be blank, each alone or both; "de" may not lie above "até".
    records::CheckResult check(std::string& text) const {
        if (column() > 0) {
            if (records::number_text_invalid(text))
                return records::Finding{msg::not_a_number};
            // The new text is tried in a copy of the slot, so the comparison sees it together with
            // the other grade while the list still holds the old value.
            Qualification slot = slots_[line()];
            slot.*columns[column()].text = text;
            const bool both = !is_blank(slot.lowest_grade) && !is_blank(slot.highest_grade);
            // Compared as numbers, since as text "9" would lie above "10". A single bound needs no
            // comparison.
            if (both && decimal_parse(slot.lowest_grade) > decimal_parse(slot.highest_grade))
                return records::Finding{msg::lowest_above_highest};
            return std::nullopt;
        }
        // A pattern with '*' or '?' need not name an existing subject or group, and a blank clears
        // the field; neither is looked up.
        if (is_blank(text) || text.find_first_of("*?") != std::string::npos)
            return std::nullopt;
        return field_value_check(workspace_, records::CheckCode::subject_or_group, text);
    }

    /// A refused value stays to be corrected; Escape gives it up.
    Key field_enter() {
        const records::FieldDescriptor& descriptor = records::qualification_fields()[column()];
        console_.field_help_line_show(descriptor.label, descriptor.help);
        // A reference into the list, so accepted input lands in the slot without a further step.
        std::string& stored = slots_[line()].*columns[column()].text;
        const int row = first_row + line();
        const Key key = field_asked_until_right(console_, stored, row, columns[column()].column, {},
                                                [&](std::string& typed, Key) {
                                                    // Removes the message of the previous attempt, which
                                                    // would otherwise stand beside a value that has
                                                    // since been corrected.
                                                    records::message_line_clear(console_);
                                                    const records::CheckResult finding =
                                                        check(typed);
                                                    if (finding)
                                                        field_message_show(console_, *finding);
                                                    return !finding;
                                                })
                            .key;
        records::message_line_clear(console_);
        // Draws what the list now holds, so that text given up with Escape does not remain on the
        // screen.
        console_.window_text_show(stored, row, columns[column()].column);
        return key;
    }

    records::Workspace& workspace_;
    Console& console_;
    std::vector<Qualification>& slots_;
    int field_ = 0;
};

void qualification_print_line(PrintLine& line, const Qualification& slot) {
    line.put(print_column::subject, slot.subject)
        .put(print_column::lowest_grade, slot.lowest_grade)
        .put(print_column::highest_grade, slot.highest_grade)
        .put(print_column::level, slot.level);
}

}  // namespace

void qualifications_show(records::Workspace& workspace, int teacher) {
    const records::RecordTable& data = workspace.data();
    TextWindows& windows = workspace.console().windows();
    const WindowScope scope(windows);
    window_draw(workspace.console(), data[teacher].text(entity_head::key),
                qualifications_read(data, teacher));
}

Key qualifications_edit(records::Workspace& workspace, int teacher) {
    records::RecordTable& data = workspace.data();
    std::vector<Qualification> slots = qualifications_read(data, teacher);
    // Fills up with blank slots so that each line can be edited, and never shortens:
    // qualifications beyond the twelfth cannot be reached in the window but are still written
    // back.
    slots.resize(std::max<std::size_t>(slots.size(), line_count));
    // Copied after the resize; otherwise the added blank slots alone would count as a change.
    const std::vector<Qualification> before = slots;

    workspace.console().key_bar().function_key_bar_show({msg::edit_bar},
                                                        records::help_key_functions());
    const WindowScope scope(workspace.console().windows());
    window_draw(workspace.console(), data[teacher].text(entity_head::key), slots);
    const Key key = QualificationEditor(workspace, slots).run();
    // Unchanged slots are not written at all, and the workspace is marked as changed only when the
    // write succeeds. With a full data file the key is returned just the same.
    if (slots != before && qualifications_write(data, teacher, slots))
        workspace.data_change_mark();
    return key;
}

void qualifications_print(records::Workspace& workspace) {
    const records::RecordTable& data = workspace.data();
    PrintDriver& printer = workspace.printer();
    const auto range = records::range_select(workspace.console(), data, ElementKind::teacher);
    // The order of the test means that printing does not start when no range was chosen.
    if (!range || !print_start(printer, {.heading_text = msg::print_heading,
                                         .widest_line = usual_line_width}))
        return;

    for (const int teacher : data.heads(ElementKind::teacher)) {
        // After a stop the remaining teachers are passed over rather than the function left, so
        // that print_close below is still reached.
        if (!range->holds(data, teacher) || records::is_separator(data[teacher]) ||
            printer.stopped())
            continue;
        std::vector<Qualification> slots = qualifications_read(data, teacher);
        // A teacher without qualifications gets one blank slot and thus still a line with key and
        // name.
        slots.resize(std::max<std::size_t>(slots.size(), 1));
        PrintLine line;
        line.put(print_column::teacher_key, data[teacher].text(entity_head::key))
            .put(print_column::teacher_name, data[teacher].text(entity_head::name));
        for (const Qualification& slot : slots) {
            qualification_print_line(line, slot);
            // The exchange hands over the line and leaves an empty one, so key and name stand in
            // the first line of a teacher and the following lines carry just their slots.
            printer.print_line_emit(std::exchange(line, {}));
        }
    }
    printer.print_line_emit({});
    printer.print_close();
}

}  // namespace kadro::allocation
