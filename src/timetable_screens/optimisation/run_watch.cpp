#include "timetable_screens/optimisation/run_watch.h"

#include "timetable_screens/forms/field_form.h"
#include "timetable_screens/program/workbench.h"

namespace kadro::timetable_screens {
namespace {

namespace msg {
constexpr int kind_question = 7392;
constexpr int key_question = 7692;
}  // namespace msg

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
    if (field_form_run(console, form) == Key::escape)
        return;
    kind_ = kind_of(digit.front());
    key_ = key;
    update = Update::continuously;
}

engine::ElementRef RunWatch::element_for(const Workbench& workbench,
                                         engine::LessonId lesson) const {
    const engine::Model& model = workbench.model();
    engine::ElementRef found = engine::element_search(model, kind_, key_).element;
    if (lesson)
        engine::for_each_element(model[lesson], [&](engine::ElementRef element) {
            if (!found && element.kind == kind_)
                found = element;
        });
    return found;
}

}  // namespace kadro::timetable_screens
