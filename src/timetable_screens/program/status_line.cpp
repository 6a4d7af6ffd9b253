#include "timetable_screens/program/status_line.h"

#include "data_format/text.h"
#include "framework/program/signals.h"
#include "timetable_screens/program/messages.h"
#include "timetable_screens/program/workbench.h"
#include "timetable_screens/window/messages.h"

#include <utility>

namespace kadro::timetable_screens {
namespace {

/// The framework takes an empty value for "use the general text".
constexpr std::string_view no_value = " ";

std::string name_of(const engine::Model& model, engine::ElementRef ref) {
    if (const auto lesson = ref.as<engine::LessonId>())
        return std::to_string(model[lesson].number);
    const engine::ElementRecord* element = model.element(ref);
    return element != nullptr ? element->key : std::string(no_value);
}

std::string name_of_period(const engine::Model& model, engine::PeriodIndex period) {
    return period == engine::no_period ? std::string(no_value) : model.periods[period].name();
}

/// Two placeholders are main menu II's own: the count *N, which the framework knows as its fourth
/// number, and the second period *Z1.
std::string own_placeholders_replace(std::string text, const std::string& second_period) {
    if (const auto at = text.find("*N"); at != std::string::npos)
        for (auto next = at + 1; text[next] == 'N'; ++next)
            text[next] = '4';
    if (const auto at = text.find("*Z1"); at != std::string::npos)
        text.replace(at, text.find_first_not_of('1', at + 2) - at, second_period);
    return text;
}

}  // namespace

MessageArguments StatusLine::message_values_set(const engine::MessageValues& values) const {
    const engine::Model& model = workbench_.model();
    return {.text = std::string(values.text),
            .numbers = {values.numbers[0], values.numbers[1], values.numbers[2], values.count},
            .class_key = name_of(model, values.school_class),
            .teacher_key = name_of(model, values.teacher),
            .subject_key = name_of(model, values.subject),
            .room_key = name_of(model, values.room),
            .lesson = values.lesson ? name_of(model, values.lesson) : "0",
            .element = name_of(model, values.element),
            .period = name_of_period(model, values.period),
            .text_a = {values.letter_a},
            .text_b = {values.letter_b}};
}

std::string StatusLine::text(int message, const engine::MessageValues& values, int line,
                             Spacing spacing) const {
    const std::string stored =
        own_placeholders_replace(workbench_.console().message_text_copy(message, line),
                                 name_of_period(workbench_.model(), values.second_period));
    return message_placeholders_expand(underscores_blanked(stored), message_values_set(values),
                                       stored.starts_with("  ") ? Spacing::kept : spacing);
}

void StatusLine::status_line_show(int message, const engine::MessageValues& values, int row,
                                  int column) {
    Console& console = workbench_.console();
    const int width =
        console.windows().text_window_record_get(console.windows().current()).area.width;
    console.field_show(text(message, values), row, column, width - column + 1,
                       is_warning(message) ? Colour::selected : Colour::normal, TextFlow::prose);
    if (is_warning(message))
        warning_beep();
}

Answer StatusLine::ask(std::initializer_list<int> messages, BoxKind kind,
                       const engine::MessageValues& values) {
    return workbench_.console().message_show(messages, kind, message_values_set(values));
}

void StatusLine::message_box_warn(int message, const engine::MessageValues& values) {
    if (message == 0 || message == msg::blank_line)
        return;
    Console& console = workbench_.console();
    const bool urgent = is_urgent(message);
    const bool repeated = std::exchange(last_boxed_, message) == message;
    if (repeated && !urgent && console.windows().text_window_is_open(window_slot::message))
        return;
    if (urgent)
        warning_beep();
    console.message_show({.messages = {message},
                          .kind = BoxKind::show_only,
                          .arguments = message_values_set(values),
                          .row = -3,
                          .column = -4});
}

void StatusLine::prompt_show(int message) {
    if (message == 0)
        return;
    last_boxed_ = message;
    workbench_.console().message_show({.messages = {message},
                                       .kind = BoxKind::show_only,
                                       .row = -6,
                                       .column = -2,
                                       .title = window_msg::info_title});
}

void StatusLine::warning_beep() {
    constexpr int duration = 3;
    for (const int note : {0, 5})
        speaker_beep(workbench_.console(), note, duration);
}

}  // namespace kadro::timetable_screens
