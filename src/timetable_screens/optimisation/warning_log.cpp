/*
 * Keeps the warnings of a run as a list without repeated texts and shows the last few in a small
 * window. A new text comes in through add, which refreshes the window or opens it. In a series of
 * runs, run_begin empties the list, while a second list holds the warnings of the best run until
 * best_run_restore copies them back. The review shows the whole list to the user and leaves both
 * lists empty.
 */
#include "timetable_screens/optimisation/warning_log.h"

#include "engine/model/model.h"
#include "framework/console.h"
#include "framework/lists/pick_list.h"
#include "timetable_screens/program/messages.h"

#include <algorithm>

namespace kadro::timetable_screens {
namespace {

constexpr int log_layout = 3100;
constexpr int review_layout = 3102;
constexpr int log_slot = 2;
constexpr int log_rows = 5;
constexpr int most_review_rows = 15;

WindowRequest log_window(Console& console, int row, int height) {
    return {.slot = log_slot,
            .row = row,
            .column = 1,
            .height = height,
            .width = console.columns() - 2,
            .title = console.message_line(BoxRequest::errors_and_warnings)};
}

}  // namespace

void WarningLog::window_open() {
    const WindowScope scope(console_.windows());
    console_.windows().window_layout_open(log_layout, log_window(console_, -7, log_rows));
    latest_show();
}

void WarningLog::empty_window_close() {
    if (warnings_.empty())
        console_.windows().text_window_close(log_slot);
}

void WarningLog::add(const std::string& warning, engine::LessonId unplaced) {
    // Texts alone are compared, so a repeated text keeps the lesson of its first entry, whatever
    // `unplaced` says now.
    if (std::ranges::find(warnings_, warning, &Warning::text) != warnings_.end())
        return;
    warnings_.push_back({warning, unplaced});
    if (console_.windows().text_window_is_open(log_slot))
        latest_show();
    else
        window_open();
}

void WarningLog::latest_show() {
    const WindowScope scope(console_.windows(), log_slot);
    const int count = static_cast<int>(warnings_.size());
    // With 8 warnings first is 3, and entries 3 to 7 go to rows 2 to 6. With 3 warnings it stays
    // 0.
    const int first = std::max(count - log_rows, 0);
    for (int index = first; index < count; ++index)
        console_.field_show(warnings_[index].text, 2 + index - first, 2, console_.columns() - 2,
                            Colour::normal, TextFlow::prose);
}

void WarningLog::placed_lessons_drop(const engine::Model& model) {
    std::erase_if(warnings_, [&](const Warning& warning) {
        // The index test has to come before the lookup, which it guards against an id beyond the
        // lessons of this model.
        return warning.unplaced && warning.unplaced.index() < model.lessons.size() &&
               model[warning.unplaced].periods_to_place == 0;
    });
}

void WarningLog::run_begin() {
    warnings_.clear();
    console_.windows().text_window_close(log_slot);
}

void WarningLog::best_run_restore() {
    warnings_ = best_run_;
    // An open window would still show the warnings of the other run. The next new warning opens it
    // again.
    console_.windows().text_window_close(log_slot);
}

void WarningLog::review() {
    // Stands before the early return, so that the best run is forgotten even when there is nothing
    // to show.
    best_run_.clear();
    if (warnings_.empty())
        return;
    const CommandHold hold(console_.commands());
    const WindowScope scope(console_.windows(), whole_screen);
    const int count = static_cast<int>(warnings_.size());
    WindowRequest window = log_window(console_, 3, std::min(count, most_review_rows));
    // 20 warnings give 15 rows and a scroll bar, 15 warnings give 15 rows without one.
    window.scroll_bar = count > window.height;
    console_.window_message_show(msg::press_enter, -4, 2, Colour::highlight);
    console_.windows().window_layout_define(review_layout, window);
    pick_list_run(console_, {.layout = review_layout,
                             .count = count,
                             .text = [&](int index) { return warnings_[index].text; },
                             .flow = TextFlow::prose});
    // The text callback reads warnings_ by index, so the list must stay whole until pick_list_run
    // has returned.
    warnings_.clear();
}

}  // namespace kadro::timetable_screens
