/*
 * Turns one period of an element's timetable into the fixed-width text and the colour code that a
 * cell shows. `cell_lesson_at` finds the lesson, the display mode decides between keys, lesson
 * number and request weight, and the builders pad the result and look up its colour. For keys the
 * lesson is read as lines, of which `LineChoice` keeps those that concern the element. The
 * `timetable_cell_text` forms add marks for lessons that are not taught or have no text. The model
 * is only read.
 */
#include "timetable_screens/window/cell_text.h"

#include "data_format/letters.h"
#include "data_format/text.h"
#include "timetable_screens/program/workbench.h"
#include "timetable_screens/window/lesson_lines.h"

#include <algorithm>

namespace kadro::timetable_screens {
namespace {

using engine::CellLesson;
using engine::Model;

/// Gathers the lines of a lesson that concern the element of a timetable.
class LineChoice {
public:
    // Walks the lines once and looks for those that name the element. A class then gets the lines
    // that cover its position among the lesson's classes; a teacher or room gets the line itself,
    // or in the mode for classes the classes that this line covers. `class_position` counts the
    // lines with a class so far, so it is 1 at the first class and must be advanced before the
    // `continue`.
    LineChoice(const Model& model, CellPlace place, CellLesson lesson, CellDisplayMode mode)
        : lines_(lesson_lines_read(model, model[lesson.lesson])) {
        int class_position = 0;
        for (const LessonLine& own : lines_) {
            class_position += names_element(own.school_class) ? 1 : 0;
            if (!line_names(model, own, place.element, lesson.slot))
                continue;
            if (place.element.kind == ElementKind::school_class)
                lines_of_class_add(class_position, mode);
            else if (mode == CellDisplayMode::classes)
                classes_of_line_add(own);
            else if (mode != CellDisplayMode::teachers || names_element(own.teacher))
                chosen_.push_back(&own);
        }
    }

    const std::vector<const LessonLine*>& chosen() const { return chosen_; }

private:
    // Takes the lines that cover the class at `position`, wherever they stand in the lesson. Lines
    // that name nothing but a class are left out, and so are those without the key that the mode
    // shows.
    void lines_of_class_add(int position, CellDisplayMode mode) {
        for (const LessonLine& line : lines_) {
            const bool lacks_key =
                (mode == CellDisplayMode::classes && !names_element(line.school_class)) ||
                (mode == CellDisplayMode::teachers && !names_element(line.teacher));
            if (!lacks_key && !line.names_only_a_class() && line.covers_class(position))
                chosen_.push_back(&line);
        }
    }

    // `position` advances only on lines that name a class, because the test before it cuts the
    // condition short. The search keeps a class from appearing twice when two lines of the same
    // teacher or room both cover it.
    void classes_of_line_add(const LessonLine& own) {
        int position = 0;
        for (const LessonLine& line : lines_)
            if (names_element(line.school_class) && own.covers_class(++position) &&
                std::ranges::find(chosen_, &line) == chosen_.end())
                chosen_.push_back(&line);
    }

    // `chosen_` points into `lines_`, so the lines must not change after construction, and a copy
    // of the object would still point into the original.
    std::vector<LessonLine> lines_;
    std::vector<const LessonLine*> chosen_;
};

// A text that does not override fills an empty place but leaves an earlier weight standing.
struct WeightText {
    engine::Request bit;
    std::string_view text;
    bool overrides;  ///< the weight of a longer span of time
};

// The order is the precedence: the first entry whose bit is set decides, so a request with both
// `forbidden` and `wanted` gives "-3".
constexpr WeightText weight_texts[] = {
    {engine::request::forbidden, "-3", true},
    {engine::request::strongly_wanted, "+3", true},
    {engine::request::wanted, "+2", true},
    {engine::request::slightly_wanted, "+1", true},
    {engine::request::strongly_unwanted, "-2", false},
    {engine::request::unwanted, "-1", false},
    {engine::request::kept_free, "--", false},
};

// Joins the weight found so far with a further request. After "+2", `unwanted` leaves "+2" and
// `forbidden` gives "-3"; after an empty text, `unwanted` gives "-1". A request without a known
// bit changes nothing.
std::string_view weight_merge(std::string_view earlier, engine::Request request) {
    for (const auto& [bit, text, overrides] : weight_texts)
        if ((request & bit) != 0)
            return overrides || earlier.empty() ? text : earlier;
    return earlier;
}

// The whole day goes first and the half day second, so an overriding weight of the half day
// replaces that of the day.
std::string_view day_weight_text(const engine::Attendee& attendee,
                                 const engine::PeriodEntry& period) {
    const engine::DayBlock& day = attendee.day_of(period);
    return weight_merge(weight_merge({}, day.whole_day), day.half(period.morning));
}

// `line` counts from 1. A line beyond the last key gives an empty text, which the callers pad to a
// blank cell.
std::string lesson_text(const Model& model, CellPlace place, CellLesson lesson,
                        CellDisplayMode mode, int line) {
    if (mode == CellDisplayMode::requests)
        return request_weight_text(model, place);
    if (!lesson.lesson)
        return {};
    if (mode == CellDisplayMode::lesson_number)
        return lesson_number_text(model[lesson.lesson], place.period);
    std::vector<std::string> keys = cell_keys_collect(model, place, lesson, mode);
    return line <= std::ssize(keys) ? std::move(keys[static_cast<std::size_t>(line - 1)]) : "";
}

// A blank, which stands for no colour, lies below '0' in the character set.
bool is_colour(char code) {
    return code >= '0';
}

/// Only a lesson with a colour is coloured; that of the element named in the cell then comes first.
char cell_colour(const Model& model, const engine::LessonRecord& lesson, CellDisplayMode mode,
                 std::string_view text) {
    if (!is_colour(lesson.colour) || is_blank(text))
        return ' ';
    // The text serves as a search key here, so it has to be in the spelling of the model. When no
    // element is found, or it has no colour, the lesson's own colour remains.
    const engine::ElementRecord* const named =
        model.element(engine::element_search(model, kind_shown_by(mode), text).element);
    return named != nullptr && is_colour(named->colour) ? named->colour : lesson.colour;
}

}  // namespace

CellLesson cell_lesson_at(const Model& model, CellPlace place) {
    const engine::GridElement* const element = model.grid_element(place.element);
    if (element == nullptr || place.period == engine::no_period)
        return {};
    const engine::TimetableCell& cell = element->cell(place.period);
    // The slot tells which of the lesson's rooms the cell belongs to, so it is read for rooms
    // alone; classes and teachers get 0.
    return {cell.lesson, element->kind == ElementKind::room && !cell.empty() ? cell.slot() : 0};
}

CellText cell_text_build(const Workbench& workbench, CellPlace place, CellDisplayMode mode,
                         int line) {
    return cell_text_build(workbench, place, cell_lesson_at(workbench.model(), place), mode, line);
}

CellText cell_text_build(const Workbench& workbench, CellPlace place, CellLesson lesson,
                         CellDisplayMode mode, int line) {
    const Model& model = workbench.model();
    // The unconverted text is kept for the colour search; capitals are applied to the displayed
    // copy alone.
    const std::string text = lesson_text(model, place, lesson, mode, line);
    return {.text = padded(as_shown(workbench, text), key_width),
            .colour = lesson.lesson ? cell_colour(model, model[lesson.lesson], mode, text) : ' '};
}

CellText timetable_cell_text(const Workbench& workbench, CellPlace place, CellDisplayMode mode,
                             int line) {
    return timetable_cell_text(workbench, place, cell_lesson_at(workbench.model(), place), mode,
                               line);
}

CellText timetable_cell_text(const Workbench& workbench, CellPlace place, CellLesson lesson,
                             CellDisplayMode mode, int line) {
    const Model& model = workbench.model();
    CellText cell = cell_text_build(workbench, place, lesson, mode, line);
    // Without a lesson the cell stays as built, which keeps the weight in the mode for requests.
    if (!lesson.lesson)
        return cell;
    // Tested before the blank text, so a lesson that is not taught shows ".." whether or not it
    // has a key.
    if (!is_taught_at(model, model[lesson.lesson], place.period))
        cell.text = padded("..", key_width);
    else if (is_blank(cell.text))
        cell.text = textless_lesson_text;
    return cell;
}

std::vector<std::string> cell_keys_collect(const Model& model, CellPlace place, CellLesson lesson,
                                           CellDisplayMode mode) {
    if (!lesson.lesson || model.grid_element(place.element) == nullptr)
        return {};
    const engine::LessonRecord& record = model[lesson.lesson];
    // A lesson without any class or teacher gets a visible dot, whereas one without rooms gives no
    // lines at all.
    if ((mode == CellDisplayMode::classes && record.classes.empty()) ||
        (mode == CellDisplayMode::teachers && record.teachers.empty()))
        return {"."};
    if (mode == CellDisplayMode::rooms && record.rooms.empty())
        return {};

    const auto key_of = [&](const LessonLine& line) {
        switch (mode) {
        case CellDisplayMode::classes: return line.school_class;
        case CellDisplayMode::teachers: return line.teacher;
        case CellDisplayMode::subjects: return line.subject;
        // A line with slot 0 has no placed room to look up, so its planned room is shown; other
        // lines show the room that they have at this period.
        default:
            return line.slot == 0 ? line.planned_room()
                                  : placed_room_key(model, record.id, line, place.period);
        }
    };
    const LineChoice choice(model, place, lesson, mode);
    std::vector<std::string> keys;
    for (const LessonLine* line : choice.chosen())
        keys.emplace_back(key_of(*line));
    return keys;
}

// The flag for the whole lesson always gives the star. Otherwise the position at `period` decides,
// and where there is none, whether the lesson is fully fixed. Number 7 becomes "07" and a fixed
// 123 becomes "*123", both padded to the key width.
std::string lesson_number_text(const engine::LessonRecord& lesson, engine::PeriodIndex period) {
    const engine::PositionEntry* const position =
        period == engine::no_period ? nullptr : lesson.position_at(period);
    const bool fixed =
        lesson.has(engine::LessonFlag::fixed) ||
        (position != nullptr ? position->fixed : lesson.has(engine::LessonFlag::fully_fixed));
    const int digits = std::max(length_of(std::to_string(lesson.number)), 2);
    return padded((fixed ? "*" : "") + decimal_format(lesson.number, digits), key_width);
}

std::string request_weight_text(const Model& model, CellPlace place) {
    if (!place.element || place.period == engine::no_period)
        return {};
    const engine::PeriodEntry& period = model.periods[place.period];
    std::string_view text;
    if (const auto school_class = place.element.as<engine::ClassId>())
        text = day_weight_text(model[school_class], period);
    else if (const auto teacher = place.element.as<engine::TeacherId>())
        text = day_weight_text(model[teacher], period);

    // Lessons keep their requests in their own record, other elements in the common one, which
    // must exist for `place.element`.
    const auto lesson = place.element.as<engine::LessonId>();
    const engine::TimeRequestRow& row =
        lesson ? model[lesson].requests : model.element(place.element)->requests;
    // The period's own request counts only where the day left no text or a mild refusal. A day of
    // "-1" with `wanted` at the period gives "+2", while a day of "-3" or "+1" stands whatever the
    // period says.
    if (!row.empty() && (text.empty() || text == "-2" || text == "-1"))
        text = weight_merge(text, row[static_cast<std::size_t>(place.period)]);
    return std::string(text);
}

// With undated weeks each period counts as taught. Otherwise the lesson's weeks and the selected
// weeks must share a teaching day on the period's weekday, and the period must not be marked as
// free of school.
bool is_taught_at(const Model& model, const engine::LessonRecord& lesson,
                  engine::PeriodIndex period) {
    if (!model.weeks.dated)
        return true;
    const engine::PeriodEntry& entry = model.periods[period];
    const DaySet days = day_set_intersect(model.descriptor(lesson).weeks, model.weeks.selected);
    return entry.no_school == engine::NoSchool::no &&
           model.calendar.weekday_teaching_check(days, entry.day);
}

std::string as_shown(const Workbench& workbench, std::string_view text) {
    return workbench.console().configuration().capitalises_words ? words_capitalise(text)
                                                                 : std::string(text);
}

}  // namespace kadro::timetable_screens
