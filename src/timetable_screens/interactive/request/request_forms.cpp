/*
 * Asks for the details of an optimisation run in two forms, one after the other, and posts the
 * request to the workbench when both are confirmed. The forms are tables of entries whose fields
 * are bound to the `RequestChoices` in the screen memory, which is why the user finds the earlier
 * input again. `request_of` then turns these choices and the count of unplaced hours into the
 * engine's request.
 */
#include "timetable_screens/interactive/request/request_forms.h"

#include "engine/optimiser/quality_summary.h"
#include "timetable_screens/interactive/request/request_choices.h"
#include "timetable_screens/program/screen_memory.h"
#include "timetable_screens/program/workbench.h"

namespace kadro::timetable_screens {

namespace msg {
namespace {
constexpr int range_from = 431;
constexpr int range_to = 432;
constexpr int classes = 601;
constexpr int subjects = 604;
constexpr int unplaced_count = 5411;
constexpr int hours_to_place = 5412;
constexpr int zero_skips_placing = 5413;
constexpr int selection = 5414;
constexpr int level = 5415;
constexpr int escape_cancels = 5416;
constexpr int request_buttons = 5417;
constexpr int free_days_may_move = 5418;
constexpr int other_classes_may_change = 5419;
constexpr int request_help = 11519;
constexpr int exchange_help = 9907;
constexpr int valuation_before = 9906;
constexpr int placement_title = 7643;
constexpr int exchange_title = 7730;
}  // namespace
}  // namespace msg

namespace {

// Both forms use this layout and slot, which works because the second opens after the first has
// been closed.
constexpr int form_layout = 3042;
constexpr int form_slot = 10;

/// True when it was confirmed.
bool form_ask(Console& console, int title, int help, std::span<const FieldFormEntry> form) {
    // Any key other than confirm that ends the form counts as a cancel. The window is a local
    // object, so it lasts until the function returns.
    const OpenWindow window(console.windows(), form_layout,
                            {.slot = form_slot,
                             .row = 3,
                             .column = 5,
                             .height = 16,
                             .width = 66,  // for the longest question
                             .title = console.message_line(title)});
    console.prompt_buttons_place(form_layout, 3, -3, {.confirm_text = msg::request_buttons});
    // Needs a name although nothing reads it: an unnamed result would be destroyed at the end of
    // this line, before the form runs.
    const auto lent = console.help_lend(help);
    const Key key = field_form_run(console, form);
    console.prompt_buttons_remove();
    return key == Key::confirm;
}

/// The valuation window after the run shows the same figures, so that the user sees what it did.
MessageArguments valuation_arguments(engine::Model& model) {
    // Computed once, while the form's table is being built, so the figures do not follow what is
    // typed into the form.
    const engine::Valuation now = engine::quality_summary_compute(model).valuation;
    return {.numbers = {now.points, now.unplaced, now.gaps, now.unmet_requests}};
}

// `unplaced` is the figure shown to the user; the same number later decides in `request_of`
// whether all hours were asked for.
bool placement_form_ask(Workbench& workbench, RequestChoices& choices, int unplaced) {
    Console& console = workbench.console();
    const auto class_field = [&](ElementChoice& choice) {
        return element_key_field(workbench, ElementKind::school_class, choice);
    };
    const auto subject_field = [&](ElementChoice& choice) {
        return element_key_field(workbench, ElementKind::subject, choice);
    };
    // Entries without a field are plain text. Those with one edit the member of `choices` that is
    // passed to it, so `choices` must outlive the form.
    const FieldFormEntry form[] = {
        {.label = msg::placement_title, .row = 2, .column = 20, .label_colour = Colour::highlight},
        {.label = msg::unplaced_count, .row = 4, .column = 3, .arguments = {.numbers = {unplaced}}},
        {.label = msg::valuation_before,
         .row = 5,
         .column = 3,
         .arguments = valuation_arguments(workbench.model())},
        {msg::hours_to_place, 6, 3, number_field(console, choices.hours_to_place, 3)},
        {msg::zero_skips_placing, 7, 6},
        {msg::selection, 9, 3},
        {msg::classes, 10, 6},
        {msg::range_from, 10, 20, class_field(choices.classes.first)},
        {msg::range_to, 10, 35, class_field(choices.classes.last)},
        {msg::subjects, 11, 6},
        {msg::range_from, 11, 20, subject_field(choices.subjects.first)},
        {msg::range_to, 11, 35, subject_field(choices.subjects.last)},
        {msg::level, 13, 3, number_field(console, choices.placement_level, 1)},
        {msg::escape_cancels, 16, 3},
    };
    return form_ask(console, msg::placement_title, msg::request_help, form);
}

// `exchange_level` must hold a value before the call, since the table dereferences it;
// `optimisation_request` sees to that.
bool exchange_form_ask(Workbench& workbench, RequestChoices& choices) {
    Console& console = workbench.console();
    const auto class_field = [&](ElementChoice& choice) {
        return element_key_field(workbench, ElementKind::school_class, choice);
    };
    const FieldFormEntry form[] = {
        {.label = msg::exchange_title, .row = 2, .column = 20, .label_colour = Colour::highlight},
        {msg::selection, 4, 3},
        {msg::classes, 5, 5},
        {msg::range_from, 5, 20, class_field(choices.exchange_classes.first)},
        {msg::range_to, 5, 35, class_field(choices.exchange_classes.last)},
        {msg::level, 8, 3, number_field(console, *choices.exchange_level, 1)},
        {msg::free_days_may_move, 9, 3, yes_no_field(console, choices.teachers_free_days_may_move),
         LabelPlace::behind},
        {msg::other_classes_may_change, 10, 3,
         yes_no_field(console, choices.other_classes_may_change), LabelPlace::behind},
        {msg::escape_cancels, 16, 3},
    };
    return form_ask(console, msg::exchange_title, msg::exchange_help, form);
}

// Takes the ids from the `element` of both ends. The typed `text` is not read here, so the
// elements must have been set by then.
template <class TypedId>
engine::IdRange<TypedId> range_of(const RangeChoice& choice) {
    return {choice.first.element.as<TypedId>(), choice.last.element.as<TypedId>()};
}

engine::OptimisationRequest request_of(const RequestChoices& choices, int unplaced) {
    // Whoever asks for all that is left gets one to spare, so that the rounds run until they are
    // dry.
    const bool all = choices.hours_to_place > 0 && choices.hours_to_place >= unplaced;
    return {.hours_to_place = choices.hours_to_place + (all ? 1 : 0),
            .classes = range_of<engine::ClassId>(choices.classes),
            .subjects = range_of<engine::SubjectId>(choices.subjects),
            .placement_level = choices.placement_level,
            .exchange_classes = range_of<engine::ClassId>(choices.exchange_classes),
            .exchange_level = *choices.exchange_level,
            .teachers_free_days_may_move = choices.teachers_free_days_may_move,
            .other_classes_may_change = choices.other_classes_may_change};
}

}  // namespace

// Does nothing while changes are refused. The choices are a reference into the screen memory, so
// input outlasts the call, even if the second form is cancelled.
void optimisation_request(Workbench& workbench) {
    if (workbench.change_refused())
        return;
    RequestChoices& choices = workbench.memory().request;
    // Filled from the settings once. After that the remembered level counts, even if the setting
    // changes.
    if (!choices.exchange_level)
        choices.exchange_level = workbench.model().settings.intensity;
    workbench.console().windows().text_window_close(window_slot::message);

    // Counted once for the form and the request alike, so that the number the user reads is the
    // one that the input is compared with.
    const int unplaced = engine::request_lessons_mark(workbench.model(), {});
    // The order matters: the second form opens after the first is confirmed, and cancelling either
    // one posts nothing.
    if (placement_form_ask(workbench, choices, unplaced) && exchange_form_ask(workbench, choices))
        workbench.optimisation_post(request_of(choices, unplaced));
}

}  // namespace kadro::timetable_screens
