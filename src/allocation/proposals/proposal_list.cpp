/*
 * Runs two selection lists: one proposes teachers for a lesson line and writes the chosen one into
 * it, the other shows what still has lessons without a teacher. For the first, a temporary
 * ProposalList keeps the loads, the ranked candidates and the typed text, and the selection list
 * drives it through callbacks for counting, drawing, editing and jumping. The marks on the key bar
 * are shared state: editing a line flips them, and the next pass reads them to decide which
 * windows appear beside the list. Those windows are closed before the marks are reset and the
 * teacher is written.
 */
#include "allocation/proposals/proposal_list.h"

#include "allocation/lessons/lesson_functions.h"
#include "allocation/lessons/lesson_lines.h"
#include "allocation/loads/load_displays.h"
#include "allocation/program/screen_functions.h"
#include "allocation/proposals/teacher_candidates.h"
#include "allocation/proposals/teacher_panels.h"
#include "allocation/timetables/element_view.h"
#include "data_format/text.h"
#include "framework/console.h"
#include "framework/keybar/function_key_list.h"
#include "framework/lists/selection_list.h"
#include "records/checks/element_lookup.h"
#include "records/fields/number_text.h"
#include "records/lessons/lesson_queries.h"
#include "records/workspace.h"

namespace kadro::allocation {
namespace {

using records::no_record;

namespace msg {
constexpr int free_classes_heading = 3458;
constexpr int free_subjects_heading = 3459;
constexpr int free_elements_title = 3460;
constexpr int proposal_heading = 3465;
constexpr int proposal_bar = 3511;
constexpr int proposal_title = 3553;
}  // namespace msg

// F4 and F5 have to agree with the keys in `panels`: line_edit flips the mark of the key that was
// pressed, and panels_draw looks up the mark of the panel's own key.
constexpr KeyFunction proposal_functions[] = {
    function_list_function, {Key::f2, 3579, 4579}, {Key::f4, 3563, 4563},
    {Key::f5, 3574, 4574},  timetable_function,
};

// Windows are closed and reopened by slot number, so the list (3), the panels (10 and 11) and the
// week (12) need different ones.
constexpr int list_slot = 3;
constexpr int week_slot = 12;
constexpr int list_width = 34;
constexpr int key_column = 5;
constexpr int amount_width = 7;
/// The first columns of a candidate stand out when he already shares a lesson with the lesson's
/// other teachers, or has many couplings with other colleagues.
constexpr int partner_mark_width = 2;
constexpr Colour same_partners_colour = Colour::normal.coded('2');
constexpr Colour many_others_colour = Colour::normal.coded('1');

/// A breakdown of the hours of the teacher under the cursor, which a key switches on and off.
struct Panel {
    Key key;
    int slot;
    int row;
    int height;
    int label_width;
    std::vector<PanelRow> (*rows)(const RecordTable&, const TeachingLoads&, std::string_view);
};

// A further panel needs an entry here, a key in proposal_functions and a place in the key test of
// line_edit. The height of 8 in the second entry matches the eight rows at which
// hours_by_statistic stops.
constexpr Panel panels[] = {
    {Key::f4, 10, 3, 12, 5, hours_by_subject},
    // From row 12, so that its frame ends above the help line of the list.
    {Key::f5, 11, 12, 8, 1, hours_by_statistic},
};

/// Its label, the hours in six columns, and the frame on either side.
constexpr int framed_width(const Panel& panel) {
    return panel.label_width + 6 + 2;
}

/// The panels stand side by side beside the list, each in a place of its own whether the others
/// show or not, so that none covers another; the teacher's week comes after them. The columns
/// between the list and a panel, counted from the list.
constexpr int panel_offset(const Panel& panel) {
    // Adds up the widths of the panels before this one. The end is found by address, so the
    // argument must be an element of `panels` itself; with a copy the loop would run through and
    // return the sum of all widths.
    int offset = 0;
    for (const Panel& nearer : panels) {
        if (&nearer == &panel)
            break;
        offset += framed_width(nearer);
    }
    return offset;
}

// The offset of the last panel plus its own width: 13 for the first (5 + 6 + 2) and 9 for the
// second (1 + 6 + 2) make 22 columns, which week_draw leaves free even when no panel is shown.
constexpr int room_for_panels =
    panel_offset(panels[std::size(panels) - 1]) + framed_width(panels[std::size(panels) - 1]);

/// Right of the list when a window of that width fits there after `offset`, else left of it.
int beside_list(const CellArea& list, int offset, int framed, int screen_columns) {
    // With the list ending in column 40 of 80, an offset of 13 and a width of 9 need column 62, so
    // the window starts in column 54. With a list that starts in column 48 and leaves no room at
    // its right, the same window starts in column 48 - 13 - 9 = 26. The lower bound of 1 keeps it
    // on the screen, where it may then overlap its neighbour.
    return list.last_column() + offset + framed <= screen_columns
               ? list.last_column() + 1 + offset
               : std::max(list.column - offset - framed, 1);
}

/// In the list, Shift and Ctrl make no difference to a function key.
Key unshifted(Key key) {
    // Key numbers run on from one row of the key bar to the next, so the remainder leads back to
    // the first row: the key one full row after F2 becomes F2. The shift by one before and after
    // keeps the last key of a row from becoming 0.
    return is_function_key(key)
               ? function_key((function_number(key) - 1) % FunctionKeyBar::keys_per_row + 1)
               : key;
}

/// The entries of a list are the numbers below a count.
auto numbers_below(std::function<std::size_t()> count) {
    // With three entries, index 1 gives 2 and index 2 gives no_entry. The count is asked anew on
    // each call, because F2 can lengthen the candidate list while the selection list is running.
    return [count](int index) {
        return index + 1 < static_cast<int>(count()) ? index + 1 : SelectionList::no_entry;
    };
}

// The callbacks of the selection list work on the members of this object. `candidates_` refers to
// `loads_` inside the same object, so a copy would still point into the original.
class ProposalList {
public:
    ProposalList(Workspace& workspace, int line, int subject)
        : workspace_(workspace), console_(workspace.console()), data_(workspace.data()),
          loads_(workspace), candidates_(data_, loads_, line, subject),
          lesson_number_(data_[data_.entity_head(line)].text(lesson_head::number)) {}

    // Panels and week stay open from one line to the next, so they are closed here, when the run
    // is over. Closing goes by slot and does not ask whether the window was shown.
    ~ProposalList() {
        console_.windows().text_window_close(week_slot);
        for (const Panel& panel : panels)
            console_.windows().text_window_close(panel.slot);
    }

    /// The key of the chosen teacher.
    std::optional<std::string> teacher_load_list(int column) {
        console_.key_bar().function_key_bar_show({msg::proposal_bar}, proposal_functions);
        // The callbacks capture `this` and are used during the run only. The result is an index
        // into the candidates, so it is turned into a key while they still exist.
        const ListResult result = selection_list_run(
            console_,
            {.window = {.slot = list_slot,
                        .row = column == 0 ? 6 : 4,
                        .column = column == 0 ? 48 : column,
                        .height = 12,
                        .width = list_width,
                        .title = console_.message_line(msg::proposal_title)},
             .header_text = msg::proposal_heading,
             .header_lines = 1,
             .next = numbers_below([this] { return candidates_.list().size(); }),
             .jump_target = [this] { return typed_candidate(); },
             .draw = [this](int index, int row) { line_draw(index, row, Colour::normal); },
             .edit = [this](int index, int row) { return line_edit(index, row); }});
        return result.chosen() ? std::optional(key_of(result.entry)) : std::nullopt;
    }

private:
    std::string key_of(int index) const {
        return std::string(data_[candidates_.list()[index].teacher].text(entity_head::key));
    }

    int typed_candidate() const {
        // Typing "Ab" searches for "Ab*" and takes the first match in list order, which is the
        // best placed candidate and not the first by alphabet. Blank input leaves "*", which leads
        // to the first entry.
        const std::string pattern = std::string(trimmed(typed_)) + '*';
        for (int index = 0; index < std::ssize(candidates_.list()); ++index)
            if (key_matches(pattern, key_of(index), records::Compare::wildcards_any_case))
                return index;
        return SelectionList::no_entry;
    }

    void line_draw(int index, int row, Colour colour) {
        const TeacherCandidate& candidate = candidates_.list()[index];
        const auto amount = [this](std::int64_t value) {
            return amount_text(value, amount_width, loads_.annual());
        };
        // The text starts in column 2 with the statistic code and a blank; column 4 holds a blank
        // or the opening bracket of an unqualified teacher, so the key begins in column 5. That
        // has to stay equal to `key_column`, where line_edit places the input field over it. The
        // last amount is load minus obligation: 1800 against 2000 gives -200, a teacher with hours
        // to spare.
        const std::string text =
            std::string{records::element_statistic_code(data_, candidate.teacher), ' '} +
            (candidate.qualified ? ' ' + key_of(index) + ' ' : '(' + key_of(index) + ')') +
            amount(candidate.obligation) + amount(candidate.load) + "  " +
            amount(candidate.load - candidate.obligation);
        console_.field_show(text, row, 2, list_width, colour, TextFlow::cells);
        // Draws the start of the same text again in another colour, so it must follow the full
        // line, which would otherwise paint over it.
        if (candidate.partners != TeacherCandidate::Partners::unremarkable)
            console_.field_show(text, row, 2, partner_mark_width,
                                candidate.partners == TeacherCandidate::Partners::same
                                    ? same_partners_colour
                                    : many_others_colour);
    }

    // One pass for the line under the cursor: it draws the line and its side windows, reads the
    // key field and returns the key by which the list goes on. Marks changed at the end take
    // effect on the next pass, when the windows are drawn again.
    Key line_edit(int index, int row) {
        line_draw(index, row, Colour::selected);
        panels_draw(index);
        week_draw(index);
        // The field starts with the key of this line, so anything typed shows up as a change.
        // `typed_` is a member because typed_candidate reads it after this method has returned.
        typed_ = key_of(index);
        const FieldResult result = console_.field_input(
            typed_, row, key_column, {.colour = Colour::selected, .passes_help_keys = true});
        // Typed text comes before the key that ended the input: F4 after typing jumps to the match
        // and switches no panel. With Escape the text is dropped and the key goes on to the list.
        if (result.changed() && result.raw_key != Key::escape)
            return Key::jump;

        Key key = unshifted(result.raw_key);
        // The key picked from the function list replaces F1 and then runs through the tests below
        // as if it had been pressed.
        if (key == Key::f1)
            key = function_key_list_show(console_);
        // The numbers_below callback sees the longer list at its next call.
        if (key == Key::f2)
            candidates_.others_add();
        if (key == Key::f4 || key == Key::f5 || key == Key::f9)
            console_.key_bar().function_key_mark_set(key, !console_.key_bar().is_marked(key));
        return key;
    }

    void week_draw(int index) {
        TextWindows& windows = console_.windows();
        const WindowScope scope(windows);
        // Closed before the mark is tested, so that switching F9 off removes the week and a move
        // to another teacher does not leave the old one standing.
        windows.text_window_close(week_slot);
        if (!console_.key_bar().is_marked(Key::f9))
            return;
        const CellArea list = windows.text_window_record_get(list_slot).area;
        const int width = workspace_.week_grid().periods + 5;
        ElementWeek(workspace_,
                    {.element = {ElementKind::teacher, key_of(index)},
                     .slot = week_slot,
                     .column = beside_list(list, room_for_panels, width, console_.columns()),
                     .current_lesson = lesson_number_,
                     .tries_current_lesson = true})
            .draw();
    }

    void panels_draw(int index) {
        TextWindows& windows = console_.windows();
        const WindowScope scope(windows);
        const CellArea list = windows.text_window_record_get(list_slot).area;
        for (const Panel& panel : panels) {
            windows.text_window_close(panel.slot);
            if (!console_.key_bar().is_marked(panel.key))
                continue;
            windows.window_open_at({.slot = panel.slot,
                                    .row = panel.row,
                                    .column = beside_list(list, panel_offset(panel),
                                                          framed_width(panel), console_.columns()),
                                    .height = panel.height,
                                    .width = framed_width(panel) - 2,
                                    .title = key_of(index)});
            // Row 1 is the frame, so text fills rows 2 to height + 1; with a height of 12 these
            // are rows 2 to 13, and further subjects are left out.
            for (int row = 2; const PanelRow& entry : panel.rows(data_, loads_, key_of(index)))
                if (row <= panel.height + 1)
                    console_.window_text_show(padded(entry.label, panel.label_width) +
                                                  load_text(entry.hours, 6),
                                              row++, 2, Colour::normal, TextFlow::cells);
        }
    }

    Workspace& workspace_;
    Console& console_;
    const RecordTable& data_;
    // Has to be declared before `candidates_`, whose constructor already computes loads through
    // it. Members are set up in the order of declaration.
    TeachingLoads loads_;
    TeacherCandidates candidates_;
    std::string lesson_number_;
    std::string typed_;
};

}  // namespace

void lesson_teacher_choose(Workspace& workspace, int line, int column) {
    const DataRecord record = workspace.data()[line];
    const char first = record.character(lesson_line::subject);
    // Lines of another kind, and lines whose subject field starts with a blank, a dot or a digit,
    // get no proposals. This returns before the key bar is touched.
    if (!record.is(lesson_line::code) || first == ' ' || first == '.' || is_digit(first))
        return;
    const int subject =
        workspace.data().element_find(ElementKind::subject, record.text(lesson_line::subject));
    if (subject == no_record) {
        workspace.console().message_show(records::undefined_key_message(ElementKind::subject),
                                         BoxKind::notice);
        return;
    }

    FunctionKeyBar& bar = workspace.console().key_bar();
    // The marks are cleared before the run so that it starts without side windows, and after it so
    // that none of them stays on the bar.
    bar.function_key_marks_reset();
    // The ProposalList is a temporary that ends with this statement, so its windows are closed
    // before the line is changed below.
    const std::optional<std::string> teacher =
        ProposalList(workspace, line, subject).teacher_load_list(column);
    bar.function_key_marks_reset();
    if (teacher)
        line_teacher_set(workspace, line, *teacher);
}

void free_element_list(Workspace& workspace, ElementKind kind) {
    Console& console = workspace.console();
    const bool subjects = kind == ElementKind::subject;
    // The classes' heading ends in "Turma  Professor", which takes 16 columns.
    const int width = subjects ? 28 : 16;
    // The loads are needed just for this call. The entries own their keys and amounts, so the
    // callbacks below can use them until the list closes.
    const std::vector<FreeElementEntry> entries =
        free_elements_collect(workspace.data(), TeachingLoads(workspace), kind);
    const auto draw = [&](int index, int row, Colour colour) {
        const FreeElementEntry& entry = entries[index];
        std::string text = entry.key + amount_text(entry.open, amount_width);
        if (subjects)
            text += amount_text(entry.free, amount_width) + padded("", 2) +
                    records::number_right_format(entry.spare_percentage, 6);
        console.field_show(text, row, 2, width, colour, TextFlow::cells);
    };
    selection_list_run(
        console, {.window = {.slot = list_slot,
                             .row = 7,
                             .column = subjects ? 50 : 62,
                             .height = 10,
                             .width = width,
                             .title = console.message_line(msg::free_elements_title)},
                  .header_text = subjects ? msg::free_subjects_heading : msg::free_classes_heading,
                  .header_lines = 3,
                  .next = numbers_below([&] { return entries.size(); }),
                  .draw = [&](int index, int row) { draw(index, row, Colour::normal); },
                  .edit =
                      [&](int index, int row) {
                          // Nothing can be typed here: the line is highlighted, and the key read
                          // goes straight back to the list. The result of the run is not used.
                          draw(index, row, Colour::selected);
                          return console.key_read(row, 2).key;
                      }});
}

}  // namespace kadro::allocation
