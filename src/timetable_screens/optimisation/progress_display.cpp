/*
 * Shows a computation while it runs and reads the user's keys between its steps. Reports arrive
 * through `progress_show`: outside a run only warnings get through, as boxes, while during a run
 * separate deadlines decide when text is drawn, keys are polled and the watched timetable is
 * renewed. A `LongRun` brackets the work: its constructor sets the running flag and builds the
 * screen, its destructor clears both flags and the watch. F10 interrupts nothing by itself; it
 * sets `stopped` in the model.
 */
#include "timetable_screens/optimisation/progress_display.h"

#include "data_format/letters.h"
#include "engine/optimiser/messages.h"
#include "framework/calendar/school_day_field.h"
#include "timetable_screens/help/key_help_page.h"
#include "timetable_screens/printing/summary/summary_print.h"
#include "timetable_screens/program/messages.h"
#include "timetable_screens/program/workbench.h"

namespace kadro::timetable_screens {

namespace msg {
namespace {
/// The page of help on the keys of a run; the helps of F3 to F10 follow it.
constexpr int run_key_help = 6830;
/// The line of F2 in the list of functions; those of F3, F4, F5 and F10 follow it.
constexpr int run_key_label = 7694;
constexpr int stop_optimisation = 7301;
constexpr int run_key_bar = 7688;
constexpr int run_cancelled = 8404;
constexpr int placement_level = 8410;
constexpr int exchange_level = 8411;
constexpr int messages_printed = 9930;
}  // namespace
}  // namespace msg

namespace {

using namespace std::chrono_literals;

/// Often enough for the window to stay alive, seldom enough to cost the run nothing.
constexpr auto poll_interval = 100ms;
// An ordinary step drawn at 10 s keeps the following ones off the screen until 12 s, unless a key
// clears the deadline before that.
constexpr auto display_interval = 2s;
/// Drawing a whole timetable takes long enough to slow the run, unless the user asks for it.
constexpr auto watch_interval = 9s;

constexpr int level_row = 2;
constexpr int reason_row = level_row + 1;
constexpr int status_row = -5;

// Labels and helps are numbered in the same order, so one place selects both: place 4, which is
// F10, gives label 7698 and help 6834.
constexpr KeyFunction run_function(int place, Key key) {
    return {key, msg::run_key_label + place, msg::run_key_help + place};
}

constexpr KeyFunction run_functions[] = {
    run_function(0, Key::f2), run_function(1, Key::f3),  run_function(2, Key::f4),
    run_function(3, Key::f5), run_function(4, Key::f10),
};

// A 'Z' in this setting makes each step urgent and polls the keys at each one, so neither interval
// holds anything back.
bool traces_every_step(const engine::Model& model) {
    return model.settings.trace.character(trace_settings::sweeps) == 'Z';
}

/// With a trace switched on, its lines stand out like warnings.
bool marks_every_message(const engine::Model& model) {
    // Any character from '0' upwards switches the trace on; a blank sorts below '0' and leaves it
    // off.
    const DataRecord& trace = model.settings.trace;
    return trace.character(trace_settings::level) >= '0' ||
           trace.character(trace_settings::placement_level) >= '0';
}

}  // namespace

ProgressDisplay::ProgressDisplay(Workbench& workbench)
    : workbench_(workbench), warnings_(workbench.console()) {}

void ProgressDisplay::progress_show(engine::Model& model, int message,
                                    const engine::MessageValues& values,
                                    engine::Severity severity) {
    if (!running_) {
        // Either the severity or the message number can make a report a warning.
        if (severity == engine::Severity::warning || is_warning(message))
            workbench_.status().message_box_warn(message, values);
        return;
    }
    const std::chrono::milliseconds now = workbench_.console().platform().clock().elapsed();
    const bool urgent = severity != engine::Severity::step || traces_every_step(model);
    const bool due = now >= next_display_;
    if (urgent || due)
        message_display(model, message, values,
                        severity == engine::Severity::warning || is_warning(message));
    // Only a drawing that was due moves the deadline. Urgent messages in between leave it alone,
    // so a burst of them does not postpone the next ordinary step.
    if (due)
        next_display_ = now + display_interval;
    // A report of warning severity polls at once instead of waiting out the 100 ms, so the user
    // can answer it with F10 as soon as it has been shown.
    if (now >= next_poll_ || severity == engine::Severity::warning || traces_every_step(model)) {
        next_poll_ = now + poll_interval;
        keys_poll(model);
    }
    // Once an update is due it stays due through steps that name nothing to show. If it falls due
    // at 9 s and the first matching step comes at 11 s, that step draws it, and the next is due at
    // 20 s.
    watch_due_ |= watch_.update == RunWatch::Update::continuously && now >= next_watch_;
    if (watch_due_ && watch_.progress_element_show(workbench_, values)) {
        watch_due_ = false;
        next_watch_ = now + watch_interval;
    }
}

void ProgressDisplay::keys_poll(engine::Model& model) {
    const Key key = workbench_.console().key_poll().key;
    if (key == Key::none)
        return;
    const WindowScope scope(workbench_.console().windows(), whole_screen);
    key_handle(model, key);
    // A deadline of zero has passed already, so the next report is drawn without waiting for the
    // interval.
    next_display_ = {};
    // Any key makes an update due, even one without a function of its own, unless the watch is
    // off. In the `on_key` mode nothing else does.
    watch_due_ = watch_.update != RunWatch::Update::never;
}

void ProgressDisplay::key_handle(engine::Model& model, Key key) {
    Console& console = workbench_.console();
    switch (key) {
    case Key::f2: key_help_page_show(console, msg::run_key_help, msg::run_key_help); break;
    case Key::f3: watch_.update = RunWatch::Update::continuously; break;
    case Key::f4: watch_.update = RunWatch::Update::on_key; break;
    case Key::f5: watch_.element_ask(workbench_); break;
    case Key::f10:
        // `exchange` returns the old value, so pressing F10 again before the run has ended does
        // not repeat the notice.
        if (!std::exchange(model.stopped, true))
            console.message_show(msg::run_cancelled, BoxKind::notice);
        break;
    default: break;
    }
}

// Sends the text to the printout if the run prints its messages, then either to the log of
// warnings or to the status row, and renews the level row. Steps that the display interval holds
// back never get here, so they are missing from the printout too.
void ProgressDisplay::message_display(engine::Model& model, int message,
                                      const engine::MessageValues& values, bool warning) {
    Console& console = workbench_.console();
    const WindowScope scope(console.windows(), whole_screen);
    const std::string text = workbench_.status().text(message, values);
    if (model.settings.optimising() && model.settings.print_messages) {
        // The print's start comes before the run has shown anything, and would not say why. Its
        // menus and windows stand in the middle and at the foot, so the reason goes above them.
        if (!printout_.asked())
            console.field_show(console.message_line(msg::messages_printed), reason_row, 1,
                               console.columns(), Colour::highlight, TextFlow::prose);
        // The leading blank is the carriage control that the printout expects at the start of a
        // line.
        print_line_send(model, ' ' + text);
    }
    // The test has to come before the add below: only the warning that enters an empty log beeps,
    // not each one after it.
    if (warning && warnings_.empty())
        workbench_.status().warning_beep();
    // Only the message about an impossible lesson is logged with its lesson. Others get an empty
    // id, even if their values name one.
    if (warning)
        warnings_.add(text, message == engine::optimiser_msg::lesson_impossible
                                ? values.lesson
                                : engine::LessonId{});
    else
        console.field_show(text, status_row, 1, console.columns(),
                           marks_every_message(model) ? Colour::selected : Colour::normal,
                           TextFlow::prose);
    level_show(model);
}

/// From the load on, until the exchange sweeps begin, an optimisation is in its first part.
void ProgressDisplay::level_show(const engine::Model& model) {
    if (!model.settings.optimising())
        return;
    const int message =
        model.run.phase < engine::Phase::exchanging ? msg::placement_level : msg::exchange_level;
    workbench_.status().status_line_show(message, {.numbers = {model.run.round, model.run.sweeps}},
                                         level_row, 2);
}

void ProgressDisplay::title_show(engine::Model&, int message) {
    workbench_.title_set(message);
}

void ProgressDisplay::notice_show(engine::Model&, std::initializer_list<int> messages,
                                  const engine::MessageValues& values) {
    workbench_.status().ask(messages, BoxKind::notice, values);
}

// Trace lines from the engine and the messages of `message_display` share one printout, and so one
// question where to print.
void ProgressDisplay::print_line_send(engine::Model&, std::string_view line) {
    printout_.print_line_send(workbench_.printer(), line);
}

void ProgressDisplay::timetable_summary_line(engine::Model&, engine::ElementRef element,
                                             int day_index) {
    // The lesson stands first among the lines of a day.
    if (element.kind == ElementKind::lesson)
        summary_trace_line_print(workbench_, summary_day_heading(workbench_, day_index));
    // The qualified name reaches the free function that builds the line; without it the name would
    // find this method, which hides the other.
    summary_trace_line_print(
        workbench_, timetable_screens::timetable_summary_line(workbench_, element, day_index));
}

void ProgressDisplay::class_group_summary_line(engine::Model& model, engine::ClassId school_class,
                                               int day_index) {
    if (model[school_class].class_group)
        summary_trace_line_print(workbench_, timetable_screens::class_group_summary_line(
                                                 workbench_, school_class, day_index));
}

void ProgressDisplay::room_summary_print(engine::Model&) {
    summary_trace_print(workbench_, std::array{ElementKind::room}, SummaryForm::compressed);
}

std::string ProgressDisplay::day_label(int weekday) {
    const std::string label = weekday_abbreviation(workbench_.console(), weekday);
    return workbench_.console().configuration().capitalises_words ? words_capitalise(label) : label;
}

void ProgressDisplay::run_screen_show(int title) {
    workbench_.menu2_header_show(title);
    run_key_bar_show();
    warnings_.window_open();
    stop_button_.emplace(workbench_.console(), msg::stop_optimisation, Key::f10);
    // With all deadlines at zero the first report of the run is drawn and polls the keys at once.
    // The watch still waits until the user asks for it.
    next_poll_ = next_display_ = next_watch_ = {};
}

// Takes down the display of the run but leaves `running_` set, because the `LongRun` is still
// alive and clears the flag itself.
void ProgressDisplay::run_end_show() {
    RunWatch::window_close(workbench_);
    warnings_.empty_window_close();
    Console& console = workbench_.console();
    const WindowScope scope(console.windows(), whole_screen);
    stop_button_remove();
    workbench_.title_set(msg::main_menu_title);
    console.key_bar().function_key_bar_show({});
    console.field_show({}, level_row, 1, console.columns());
    console.field_show({}, status_row, 1, console.columns());
}

void ProgressDisplay::run_key_bar_show() {
    FunctionKeyBar& bar = workbench_.console().key_bar();
    bar.function_key_marks_reset();
    bar.function_key_bar_show({msg::run_key_bar}, run_functions);
}

void ProgressDisplay::diagnosis_output_end() {
    printout_.diagnosis_output_end(workbench_.printer());
}

void ProgressDisplay::warnings_review() {
    // Comes before the test for emptiness: if no warning is left after it, the screen is not
    // touched and the user is not asked to read anything.
    warnings_.placed_lessons_drop(workbench_.model());
    if (warnings_.empty())
        return;
    workbench_.menu2_header_show(msg::main_menu_title);
    warnings_.review();
}

LongRun::LongRun(Workbench& workbench, int title) : workbench_(workbench) {
    // A stop left from earlier is cleared before the running flag lets reports poll the keys, so
    // an F10 pressed during this run cannot be wiped out here.
    workbench.model().stopped = false;
    workbench.progress().running_ = true;
    workbench.progress().run_screen_show(title);
}

// Clears up even if `run_end_show` was never reached. If it was, the stop button is already gone,
// and resetting an empty optional does nothing.
LongRun::~LongRun() {
    ProgressDisplay& progress = workbench_.progress();
    // Whoever needs to know whether the run was cancelled must read `stopped` before the `LongRun`
    // ends.
    workbench_.model().stopped = false;
    progress.running_ = false;
    // A fresh watch is in the mode `never` with an empty key, so the next run starts without the
    // timetable chosen in this one.
    progress.watch_ = {};
    progress.watch_due_ = false;
    progress.stop_button_remove();
    workbench_.console().key_bar().function_key_bar_show({});
}

}  // namespace kadro::timetable_screens
