#include "timetable_screens/optimisation/run_watch.h"

#include "timetable_screens/forms/field_form.h"
#include "timetable_screens/program/workbench.h"

namespace kadro::timetable_screens {
namespace {

namespace msg {
constexpr int kind_question = 7392;
constexpr int key_question = 7692;
}  // namespace msg

constexpr int watch_layout = 3101;
constexpr int watch_slot = 4;

ElementKind kind_of(char digit) {
    return digit < '2'    ? ElementKind::school_class
           : digit == '2' ? ElementKind::teacher
                          : ElementKind::room;
}

/// A class sees its subjects; a teacher and a room see their classes.
std::string cell_text(const engine::Model& model, const engine::GridElement& element,
                      engine::PeriodIndex period) {
    const engine::TimetableCell& cell = element.cell(period);
    if (cell.empty())
        return cell.open() ? "." : "/";
    const engine::LessonRecord& lesson = model[cell.lesson];
    if (element.kind != ElementKind::school_class && !lesson.classes.empty())
        return model[lesson.classes.front()].key;
    return lesson.subjects.empty() ? std::to_string(lesson.number)
                                   : model[lesson.subjects.front()].key;
}

void week_show(Console& console, const engine::Model& model, const engine::GridElement& element) {
    constexpr int first_day_column = 5;
    constexpr int day_width = key_width + 1;
    const WindowScope scope(console.windows());
    console.windows().window_layout_open(
        watch_layout,
        {.slot = watch_slot,
         .row = 3,
         .column = -1,
         .height = model.periods.periods_per_day + 1,
         .width = first_day_column - 2 + day_width * static_cast<int>(model.periods.days.size()),
         .title = element.key});
    for (const engine::PeriodEntry& period : model.periods) {
        const int row = 2 + period.number_in_day;
        const int column = first_day_column + day_width * period.day_index;
        console.window_text_show(period.day_label, 2, column, Colour::highlight);
        console.window_text_show(period.period_label, row, 2, Colour::highlight);
        console.window_text_show(cell_text(model, element, period.index), row, column);
    }
}

}  // namespace

void RunWatch::element_ask(Workbench& workbench) {
    Console& console = workbench.console();
    std::string digit = "1";
    std::string key;
    FieldFormEntry form[] = {
        {msg::kind_question, 2, 3, text_field(console, digit, 1, {.auto_exit = true}),
         LabelPlace::behind},
        {msg::key_question, 3, 3, text_field(console, key, key_width, {.lower_case = true}),
         LabelPlace::behind},
    };
    form[1].field.enter_ends_form = true;
    const OpenWindow window(console.windows(),
                            {.slot = window_slot::prompt, .height = 2, .width = 54});
    if (field_form_run(console, form) == Key::escape)
        return;
    kind_ = kind_of(digit.front());
    key_ = key;
    update = Update::continuously;
}

void RunWatch::window_close(Workbench& workbench) {
    workbench.console().windows().text_window_close(watch_slot);
}

bool RunWatch::progress_element_show(Workbench& workbench,
                                     const engine::MessageValues& step) const {
    const engine::Model& model = workbench.model();
    engine::ElementRef shown = engine::element_search(model, kind_, key_).element;
    const auto consider = [&](engine::ElementRef element) {
        if (!shown && element.kind == kind_)
            shown = element;
    };
    if (step.lesson)
        engine::for_each_element(model[step.lesson], consider);
    consider(step.element);
    consider(step.school_class);
    if (shown)
        week_show(workbench.console(), model, *model.grid_element(shown));
    return static_cast<bool>(shown);
}

}  // namespace kadro::timetable_screens
