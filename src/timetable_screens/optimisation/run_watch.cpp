/*
 * Lets the user choose a timetable to follow, and draws it at the steps of a run. `element_ask`
 * stores the choice as a kind and a key; `progress_element_show` looks the key up afresh at each
 * call and, if nothing is found, falls back on what the step names.
 */
#include "timetable_screens/optimisation/run_watch.h"

#include "timetable_screens/forms/field_form.h"
#include "timetable_screens/program/workbench.h"
#include "timetable_screens/window/timetable_window.h"

namespace kadro::timetable_screens {
namespace {

namespace msg {
constexpr int kind_question = 7392;
constexpr int key_question = 7692;
}  // namespace msg

constexpr WindowPlace watch_place{.layout = 3101, .row = 3, .column = -1, .slot = 4};

// Every character gives a kind: '1' and anything below it a class, '2' a teacher, '3' and anything
// above it a room.
ElementKind kind_of(char digit) {
    return digit < '2'    ? ElementKind::school_class
           : digit == '2' ? ElementKind::teacher
                          : ElementKind::room;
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
    // The members are set only below, so Escape keeps the earlier choice and its mode.
    if (field_form_run(console, form) == Key::escape)
        return;
    kind_ = kind_of(digit.front());
    key_ = key;
    update = Update::continuously;
}

void RunWatch::window_close(Workbench& workbench) {
    workbench.console().windows().text_window_close(watch_place.slot);
}

bool RunWatch::progress_element_show(Workbench& workbench,
                                     const engine::MessageValues& step) const {
    const engine::Model& model = workbench.model();
    engine::ElementRef shown = engine::element_search(model, kind_, key_).element;
    // Fills `shown` only while it is empty, so an element found by key wins, and otherwise the
    // first match in the order lesson, element, class.
    const auto consider = [&](engine::ElementRef element) {
        if (!shown && element.kind == kind_)
            shown = element;
    };
    // A step may name no lesson, and an empty id must not be used to index the model.
    if (step.lesson)
        engine::for_each_element(model[step.lesson], consider);
    consider(step.element);
    consider(step.school_class);
    if (shown)
        timetable_snapshot_show(workbench, watch_place, shown);
    return static_cast<bool>(shown);
}

}  // namespace kadro::timetable_screens
