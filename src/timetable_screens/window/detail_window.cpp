/*
 * Shows what lies behind one timetable cell: the lesson with its classes, teachers, subjects and
 * rooms, the names of lesson and element, and the request weight. `detail_window_open` sets the
 * number of text lines, and `lesson_detail_show` then fills the window for each new place until it
 * is closed. The content is gathered as blocks of items that share the width, and is drawn after
 * the old text has been cleared. A strip of the cell's lessons and a message about periods without
 * school appear in windows of their own, which close together with this one.
 */
#include "timetable_screens/window/detail_window.h"

#include "data_format/text.h"
#include "engine/grid/cell_queries.h"
#include "engine/model/queries.h"
#include "timetable_screens/program/workbench.h"
#include "timetable_screens/window/element_texts.h"
#include "timetable_screens/window/lesson_lines.h"
#include "timetable_screens/window/lesson_strip.h"
#include "timetable_screens/window/messages.h"
#include "timetable_screens/window/text_blocks.h"

#include <algorithm>

namespace kadro::timetable_screens {
namespace {

using engine::CellLesson;
using engine::Model;
using Items = std::vector<BlockItem>;

constexpr int detail_layout = 3003;
constexpr int no_school_slot = 9;
constexpr int request_width = 3;
constexpr int fewest_text_columns = 6;

/// The lines of a lesson as items, those highlighted that concern the cell's element.
class LessonItems {
public:
    LessonItems(const Workbench& workbench, CellPlace place, CellLesson lesson)
        : workbench_(workbench), model_(workbench.model()), place_(place), lesson_(lesson),
          lines_(lesson_lines_read(model_, model_[lesson.lesson])) {}

    // In a class timetable only that class is highlighted; for a teacher or room it is the classes
    // that the cell itself would list. The comparison uses the keys as stored, before `as_shown`
    // may change their capitals.
    Items classes() const {
        const std::vector<std::string> shown =
            place_.element.kind == ElementKind::school_class
                ? std::vector{model_.element(place_.element)->key}
                : cell_keys_collect(model_, place_, lesson_, CellDisplayMode::classes);
        Items items;
        for (const LessonLine& line : lines_)
            if (!line.school_class.empty())
                items.push_back({as_shown(workbench_, line.school_class),
                                 std::ranges::find(shown, line.school_class) != shown.end()});
        return items;
    }

    /// "teacher/subject/room"
    Items triples() const {
        // Neighbouring lines with the same text become one item, which is highlighted if any of
        // them concerns the element. Two lines that differ only in their class thus appear once.
        // Lines with neither teacher, subject nor slot are skipped, since their class is already
        // listed by `classes`.
        Items items;
        for (const LessonLine& line : lines_) {
            if (line.teacher.empty() && line.subject.empty() && line.slot == 0)
                continue;
            const std::string text = triple_text(line);
            if (items.empty() || items.back().text != text)
                items.push_back({text});
            items.back().highlighted |=
                line_concerns(model_, lines_, line, place_.element, lesson_.slot);
        }
        return items;
    }

private:
    // The planned room follows in brackets when it differs from the placed one: teacher AB,
    // subject MA, placed room 12 and planned room 14 give "AB/MA/12/(14)", and without a placed
    // room "AB/MA/(14)".
    std::string triple_text(const LessonLine& line) const {
        const std::string_view room = placed_room_key(model_, lesson_.lesson, line, place_.period);
        std::string text = std::string(line.teacher).append("/").append(line.subject);
        if (!room.empty())
            text.append("/").append(room);
        if (names_element(line.planned_room()) && line.planned_room() != room)
            text.append("/(").append(line.planned_room()).append(")");
        return as_shown(workbench_, text);
    }

    // `model_` and `lesson_` have to stay above `lines_`: members are initialised in the order of
    // their declaration, and reading the lines uses `model_`.
    const Workbench& workbench_;
    const Model& model_;
    CellPlace place_;
    CellLesson lesson_;
    std::vector<LessonLine> lines_;
};

void lesson_lines_add(TextBlocks& blocks, const Workbench& workbench, CellPlace place,
                      CellLesson lesson) {
    const std::string number = lesson_number_text(workbench.model()[lesson.lesson], place.period);
    const LessonItems items(workbench, place, lesson);
    // The number comes padded to the width of a cell, so it is trimmed before the colon is added.
    blocks.block_add(Items{{std::string(trimmed(number)) + ':'}});
    blocks.block_add(items.classes());
    blocks.columns_skip(1);
    blocks.block_add(items.triples());
    blocks.columns_skip(1);
}

/// What describes the lesson, if there is one, and then the element.
Items text_items(Workbench& workbench, engine::ElementRef element, CellLesson lesson) {
    Model& model = workbench.model();
    Items items;
    // Trimming the joined pair removes the blank that a missing half would leave, and a pair
    // without any text adds no item.
    const auto add = [&](const std::string& first, const std::string& second = {}) {
        if (const std::string both = first + ' ' + second; !is_blank(both))
            items.push_back({std::string(trimmed(both))});
    };
    const ElementTexts own = element_texts_collect(model, element);
    if (lesson.lesson) {
        const ElementTexts texts = element_texts_collect(model, lesson, element);
        const engine::LessonGroupInfo group = engine::lesson_group_info_get(model, lesson.lesson);
        // Showing the lesson's group tells its lines without a teacher apart, as its block does.
        engine::teacherless_lines_number(model, lesson.lesson);
        add(texts.title);
        add(texts.short_name, texts.long_name);
        add(group.key, group.name);
    } else {
        add(own.short_name, own.long_name);
    }
    const engine::ElementRecord& record = *model.element(element);
    // An element without a name goes by its key. A name equal to the key would add nothing, so it
    // gets an item only together with a title.
    const std::string& name = record.name.empty() ? record.key : record.name;
    if (name != record.key || !own.title.empty())
        add(name, own.title);
    return items;
}

/// Empty unless the element is a class whose class group uses the period.
std::string class_group_marker(const Model& model, CellPlace place) {
    const auto school_class = place.element.as<engine::ClassId>();
    if (!school_class)
        return {};
    return std::string(
        trimmed(engine::cell_request_marker_get(model, model[school_class], place.period)));
}

/// 0 when lessons are taught at the period.
int no_school_message(const Model& model, engine::PeriodIndex period, engine::LessonId lesson) {
    // A reason from the calendar goes before the lesson's own, so a lesson during the holidays
    // reports the holidays. The last message needs a lesson; an empty cell on a school day gives
    // 0.
    switch (model.periods[period].no_school) {
    case engine::NoSchool::before_year: return window_msg::before_school_year;
    case engine::NoSchool::after_year: return window_msg::after_school_year;
    case engine::NoSchool::holidays: return window_msg::holidays;
    case engine::NoSchool::no: break;
    }
    return lesson && !is_taught_at(model, model[lesson], period) ? window_msg::not_taught : 0;
}

void no_school_show(Console& console, int message) {
    // Closing first also removes the message of the previous place when the new one has none.
    console.windows().text_window_close(no_school_slot);
    if (message != 0)
        console.message_show({.messages = {message},
                              .kind = BoxKind::show_only,
                              .slot = no_school_slot,
                              .row = -6,
                              .column = 40,
                              .title = window_msg::info_title});
}

/// Into the bottom line of the frame.
void validity_show(Workbench& workbench, engine::LessonId lesson, int row) {
    const Model& model = workbench.model();
    const std::string rule = lesson_validity_rule(model, model[lesson]);
    if (rule.empty())
        return;
    Console& console = workbench.console();
    const std::string label(trimmed_right(console.message_line(window_msg::validity)));
    console.window_text_show(label + ": " + rule, row, 5);
}

}  // namespace

void DetailWindow::detail_window_open(int lines) {
    Console& console = workbench_.console();
    const WindowScope scope(console.windows());
    // A count above 0 marks the window as open for the other methods; closing sets it back to 0.
    // Calls still held from an earlier use are dropped.
    lines_ = lines;
    held_calls_ = 0;
    WindowRequest request = place(lines, console.columns());
    request.title = console.message_line(window_msg::detail_title);
    console.windows().window_layout_open(detail_layout, request);
}

void DetailWindow::detail_window_close() {
    // Makes a second call harmless: the windows are closed once for each opening.
    if (lines_ == 0)
        return;
    lines_ = 0;
    for (const int window : {slot, lesson_strip_slot, no_school_slot})
        workbench_.console().windows().text_window_close(window);
}

void DetailWindow::detail_lines_clear() {
    if (lines_ > 0)
        workbench_.console().windows().text_window_blank(slot);
}

// Returns true only when the window was drawn anew. It does nothing while the window is closed or
// the place has no period.
bool DetailWindow::lesson_detail_show(CellPlace place) {
    Console& console = workbench_.console();
    const Model& model = workbench_.model();
    if (lines_ == 0 || place.period == engine::no_period)
        return false;
    // Drawing selects the detail window; the scope gives the caller its own current window back on
    // each return.
    const WindowScope scope(console.windows());
    const CellLesson lesson = cell_lesson_at(model, place);
    no_school_show(console, no_school_message(model, place.period, lesson.lesson));
    // Each held call uses up one count and leaves the strip and the text as they are: with a count
    // of 2, two calls are skipped and the third draws. The message about school days is handled
    // above and so stays up to date even then.
    if (held_calls_ > 0) {
        --held_calls_;
        return false;
    }
    cell_lessons_strip_show(workbench_, place);
    if (model.element(place.element) == nullptr)
        return false;

    const std::string group_marker = class_group_marker(model, place);
    TextBlocks blocks(lines_, console.columns() - 2);
    // Without a lesson or a class group marker, 4 columns stay free: 3 for the request weight that
    // is written into the last line below, and 1 as a gap.
    if (lesson.lesson)
        lesson_lines_add(blocks, workbench_, place, lesson);
    else if (!group_marker.empty())
        blocks.block_add(Items{{console.message_line(window_msg::class_group)}});
    else
        blocks.columns_skip(request_width + 1);
    // With fewer than 6 columns left the descriptive texts are dropped altogether.
    if (blocks.columns_left() >= fewest_text_columns)
        blocks.block_add(text_items(workbench_, place.element, lesson));
    if (lesson.lesson)
        blocks.last_line_fit(lesson_counters_text(workbench_, model[lesson.lesson]));

    // Selecting the window must come before the output, because the field and the validity line go
    // to the current window.
    detail_lines_clear();
    console.windows().select(slot);
    blocks.show(console);
    // The marker of the class group takes the place of the weight, as both use the same field at
    // the start of the last line.
    console.field_show(group_marker.empty() ? request_weight_text(model, place) : group_marker,
                       lines_, 2, request_width);
    if (lesson.lesson)
        validity_show(workbench_, lesson.lesson, lines_ + 2);
    return true;
}

}  // namespace kadro::timetable_screens
