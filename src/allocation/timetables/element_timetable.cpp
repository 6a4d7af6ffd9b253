/*
 * Runs the timetable windows from opening to closing. A record first passes the refusal tests; a
 * class, teacher or room then gets one window in the editor, while a lesson gets four views that
 * share one cursor and one current line. For a lesson, control goes round between the editor,
 * which gives back a key, and a loop that changes the active view or its element and calls the
 * editor again. Records may move meanwhile, so the lesson is kept by its number and not by its
 * position.
 */
#include "allocation/timetables/element_timetable.h"

#include "allocation/lessons/lesson_lines.h"
#include "allocation/lessons/lesson_numbers.h"
#include "allocation/timetables/placing.h"
#include "allocation/timetables/timetable_editor.h"
#include "data_format/elements.h"
#include "data_format/text.h"
#include "framework/console.h"
#include "records/entry/chosen_day.h"
#include "records/entry/entity_goto.h"
#include "records/lessons/lesson_queries.h"
#include "records/lessons/placement_table.h"
#include "records/workspace.h"

#include <algorithm>

namespace kadro::allocation {
namespace {

using records::no_record;
using records::Workspace;

namespace msg {
constexpr int no_attendees = 3110;
constexpr int outside_week = 3111;
constexpr int excluded = 3112;
constexpr int room_title = 603;
}  // namespace msg

constexpr int supervision_layout = 1034;
constexpr int element_layout = 1035;

/// The four windows of a lesson.
class LessonTimetable {
public:
    // The lesson's placement table must have at least one entry, as front() is taken untested;
    // refusal_of turns away lessons without periods beforehand. The keys of teacher, class and
    // room stay empty until line_show or room_open fills them, and a view with an empty key is not
    // drawn.
    LessonTimetable(Workspace& workspace, int lesson)
        : workspace_(workspace), console_(workspace.console()), data_(workspace.data()),
          editor_(workspace, TimetableEditor::Purpose::lesson) {
        constexpr int first_layout = 1030;
        constexpr ElementKind kinds[] = {ElementKind::lesson, ElementKind::teacher,
                                         ElementKind::school_class, ElementKind::room};
        // Counted in window widths from the right edge, in the order of `kinds`. With 80 columns
        // and 6 periods a window takes 11, which gives the columns 46, 68, 57 and 35. The lower
        // limit of 1 also keeps the result off 0, which would send the window to the right of the
        // screen.
        constexpr int places_from_right[] = {3, 1, 2, 4};
        const int width = workspace.week_grid().periods + 5;
        const std::string number(data_[lesson].text(lesson_head::number));
        for (int index = 0; index < view_count; ++index)
            views_[index] = {
                .element = {kinds[index], index == of_lesson ? number : ""},
                .slot = timetable_slot + index,
                .layout = first_layout + index,
                .column = std::max(console_.columns() - 1 - places_from_right[index] * width, 1),
                .current_lesson = number};
        const records::Placement first =
            lesson_placements_unpack(data_, lesson)->placements.front();
        // placement_change keeps placed entries in front, so an empty first one means that the
        // lesson has no period yet. The editor's own starting cursor then stands.
        if (first.placed() && workspace.week_grid().part(first.day, first.period) != DayPart::none)
            editor_.cursor = {first.day, first.period};
    }

    ~LessonTimetable() {
        for (const ElementView& view : views_)
            console_.windows().text_window_close(view.slot);
    }

    // Escape ends the loop from any window, but a page key only from the lesson's; in the
    // teacher's and class's windows it steps through the lines, and in the room's through the
    // rooms.
    Key lesson_timetable_show() {
        line_show(0);
        for (;;) {
            others_draw();
            // The editor works on the active view alone, so it is handed others_draw to bring the
            // rest up to date while it holds control.
            const Key key =
                editor_.element_timetable_edit(views_[active_], [this] { others_draw(); });
            const bool pages = key == Key::page_down || key == Key::page_up;
            if (key == Key::escape || (pages && active_ == of_lesson))
                return key;
            // Slots follow the view indices: a click in window 9 gives 9 - 7 = 2, the class. It is
            // tested before the room's keys, so that a click can also leave the room.
            if (key == Key::click)
                view_activate(console_.click().window - timetable_slot);
            else if (active_ == of_room)
                room_key_handle(key);
            else if (pages)
                line_step(key == Key::page_down ? 1 : -1);
            else if (key == Key::control_right || key == Key::control_left)
                view_cycle(key == Key::control_right ? 1 : -1);
            else if (key == Key::f9)
                room_open();
        }
    }

private:
    // The order must match `kinds` and the layouts, and the room must stay last: view_cycle uses
    // its index as the number of views to go round.
    enum { of_lesson, of_teacher, of_class, of_room, view_count };

    // Looked up on each call, because positions held from before an edit could point at other
    // records.
    std::vector<int> lines() const {
        return records::lesson_lines(data_, lesson_find(data_, views_[of_lesson].element.key));
    }
    bool is_shown(int index) const { return !records::key_blank_test(views_[index].element.key); }

    /// A line without a teacher or a class keeps the window of the line before it.
    void line_show(int index) {
        const DataRecord line = data_[lines().at(index)];
        for (ElementView& view : views_)
            view.current_line_index = index;
        if (!line.is_blank(lesson_line::teacher))
            views_[of_teacher].element.key = teacher_key_grouped(line.text(lesson_line::teacher));
        if (!line.is_blank(lesson_line::school_class))
            views_[of_class].element.key = line.text(lesson_line::school_class);
        if (!is_shown(active_))
            active_ = of_lesson;
    }

    void line_step(int direction) {
        const int count = static_cast<int>(lines().size());
        line_show((views_[active_].current_line_index + direction + count) % count);
    }

    void others_draw() {
        const WindowScope scope(console_.windows());
        for (int index = 0; index < view_count; ++index) {
            if (!is_shown(index))
                console_.windows().text_window_close(views_[index].slot);
            else if (index != active_)
                ElementWeek(workspace_, views_[index]).draw();
        }
    }

    void view_activate(int index) {
        if (index >= 0 && index < view_count && is_shown(index))
            active_ = index;
    }

    /// To the right stand the class, and then the teacher.
    void view_cycle(int direction) {
        // From the lesson, right gives (0 - 1 + 3) % 3 = 2, the class, then 1, the teacher, then 0
        // again. Hidden views are passed over, and the loop ends at the latest at the lesson,
        // whose key is its number.
        do
            active_ = (active_ - direction + of_room) % of_room;
        while (!is_shown(active_));
    }

    // Takes the room stored for the current line at the cursor, or the wanted one if the lesson is
    // not placed there or has no room. If both are blank, view_activate refuses and the active
    // window stays.
    void room_open() {
        const std::size_t index = views_[active_].current_line_index;
        const int line = lines().at(index);
        const records::PlacementTable table = lesson_placements_unpack(data_, line).value();
        const records::Placement* const placement =
            table.find(editor_.cursor.day, editor_.cursor.period);
        const std::string placed =
            placement && index < placement->rooms.size() ? placement->rooms[index] : "";
        views_[of_room].element.key = is_blank(placed) ? wanted_room(data_[line]) : placed;
        view_activate(of_room);
    }

    void room_key_handle(Key key) {
        std::string& room = views_[of_room].element.key;
        const int head = data_.element_find(ElementKind::room, room);
        int next = no_record;
        if (key == Key::page_down || key == Key::page_up) {
            const bool forward = key == Key::page_down;
            // A step that gives back the same head has reached the end of the rooms, and paging
            // goes on from the other end.
            next = records::entity_goto(data_, ElementKind::room, forward ? "+1" : "-1", head);
            if (next == head)
                next = records::entity_goto(data_, ElementKind::room, forward ? "#1" : "#9999");
        } else if (key == Key::f4) {
            const OpenWindow window(
                console_.windows(),
                {.slot = 5, .width = 12, .title = console_.message_line(msg::room_title)});
            next = records::entity_goto_input(console_, data_, ElementKind::room, head, 2, 3).head;
        } else if (key == Key::f5) {
            next = data_.element_find(ElementKind::room, data_[head].text(room_head::alternative));
        } else if (key == Key::control_right || key == Key::control_left) {
            // The room's key is kept, so its window stays on the screen beside the others.
            active_ = of_lesson;
        }
        // With no room found the old one stays, so the view never loses its key here.
        if (next != no_record && !data_[next].is_blank(room_head::key))
            room = data_[next].text(room_head::key);
    }

    Workspace& workspace_;
    Console& console_;
    const RecordTable& data_;
    TimetableEditor editor_;
    std::array<ElementView, view_count> views_;
    int active_ = of_lesson;
};

// Gives the number of the message that explains the refusal, or 0 to go on. The flags are rebuilt
// first, as the test for exclusion reads one of them.
int refusal_of(Workspace& workspace, int head) {
    const RecordTable& data = workspace.data();
    workspace.record_flags_rebuild();
    if (has_flag(data[head], records::RecordFlag::excluded))
        return msg::excluded;
    if (!data[head].is(lesson_head::code))
        return 0;
    // The last test catches a number used twice: the windows find their lesson by number, so they
    // would show the first match instead of this record.
    if (lesson_attendees(data, head).empty() || lesson_periods(data, head) == 0 ||
        lesson_find(data, data[head].text(lesson_head::number)) != head)
        return msg::no_attendees;
    return lesson_outside_week_test(workspace, head) ? msg::outside_week : 0;
}

}  // namespace

Key element_timetable_open(Workspace& workspace, int head) {
    const DataRecord record = workspace.data()[head];
    if (records::is_separator(record))
        return Key::escape;
    if (const int refusal = refusal_of(workspace, head)) {
        workspace.console().message_show(refusal, BoxKind::notice);
        return Key::escape;
    }
    const auto kind = static_cast<ElementKind>(record.letter());
    if (kind == ElementKind::lesson)
        return LessonTimetable(workspace, head).lesson_timetable_show();

    ElementView view{.element = {kind, std::string(record.text(entity_head::key))},
                     .slot = timetable_slot,
                     .layout = element_layout,
                     .format = cell_format_load(workspace, kind)};
    const Key key =
        TimetableEditor(workspace, TimetableEditor::Purpose::element).element_timetable_edit(view);
    // The editor leaves its window open; for a lesson the destructor of LessonTimetable does this
    // closing.
    workspace.console().windows().text_window_close(timetable_slot);
    return key;
}

void teacher_supervision_timetable_show(Workspace& workspace, std::string_view teacher,
                                        ViewMode mode) {
    ElementView view{.element = {ElementKind::teacher, std::string(teacher)},
                     .slot = timetable_slot,
                     .layout = supervision_layout,
                     .shows_supervision = true};
    const WindowScope scope(workspace.console().windows());
    if (mode == ViewMode::edit)
        TimetableEditor(workspace, TimetableEditor::Purpose::supervision)
            .element_timetable_edit(view);
    else
        ElementWeek(workspace, view).draw();
}

}  // namespace kadro::allocation
