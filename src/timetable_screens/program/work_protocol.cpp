/*
 * Keeps the time spent under each screen title and shows it as a table of durations. A change of
 * title calls work_protocol_account, which books the interval just ended to the title being left
 * and starts the next one. work_protocol_show lists the entries in the order of their first
 * booking, with the total below them. The class reads no clock itself; the caller passes the time
 * in.
 */
#include "timetable_screens/program/work_protocol.h"

#include "data_format/text.h"
#include "timetable_screens/program/messages.h"
#include "timetable_screens/program/screen_memory.h"
#include "timetable_screens/program/workbench.h"

#include <algorithm>

namespace kadro::timetable_screens {
namespace {

constexpr std::size_t max_entries = 14;
constexpr int protocol_layout = 3080;
constexpr int first_diagnosis_overview = 9323;
constexpr int last_diagnosis_overview = 9326;

constexpr int seconds_per_minute = 60;
constexpr int minutes_per_hour = 60;
constexpr int seconds_per_hour = seconds_per_minute * minutes_per_hour;
/// The clock of the protocol turns over after a day.
constexpr int hours_per_day = 24;

namespace place {
constexpr int header_row = 2;
constexpr int counter_column = 43;
constexpr int version_column = 47;
constexpr int duration_row = 3;
constexpr int duration_column = 10;
constexpr int prompt_row = 22;
constexpr int prompt_column = 26;
constexpr int cursor_column = 25;
}  // namespace place

/// The window of entries, and the columns in it.
namespace protocol_window {
constexpr int row = 4;
constexpr int column = 10;
constexpr int width = 60;
constexpr int first_entry_row = 2;
constexpr int time_column = 2;
/// Right behind the duration, whose "01.05.09." ends at column 10.
constexpr int title_column = 11;
}  // namespace protocol_window

/// Menus and overviews are ways to a function, not functions.
bool is_timed(int title) {
    // Zero is the title held before the first change, so the time until then is not booked. Both
    // bounds of the overview range belong to it.
    return title != 0 && title != msg::main_menu_title && title != msg::work_protocol_title &&
           (title < first_diagnosis_overview || title > last_diagnosis_overview);
}

/// "01.05.09."; a field that is zero stays blank, and so does the zero that would then lead the
/// minutes.
std::string duration_text(std::chrono::milliseconds time) {
    constexpr int digits = 2;
    constexpr std::size_t minutes_lead = digits + 1;  ///< after the field of the hours and its dot
    const auto seconds =
        static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(time).count());
    // The remainder drops whole days: 25 hours show as 01, and exactly 24 as a blank hour field.
    const int hours = seconds / seconds_per_hour % hours_per_day;
    std::string text;
    // 3909 seconds give the fields 1, 5 and 9. A zero field becomes three blanks, as wide as two
    // digits and a dot, so the rows stay aligned. With 309 seconds the hours are blank, and the 0
    // of "05." at index 3 is then blanked below.
    for (const int field :
         {hours, seconds / seconds_per_minute % minutes_per_hour, seconds % seconds_per_minute})
        text += field == 0 ? std::string(minutes_lead, ' ') : decimal_format(field, digits) + '.';
    if (hours == 0 && text[minutes_lead] == '0')
        text[minutes_lead] = ' ';
    return text;
}

}  // namespace

void WorkProtocol::work_protocol_account(int title, std::chrono::milliseconds now) {
    // Drawing the same screen again must not end the interval, so since_ is left alone.
    if (title == timed_title_)
        return;
    if (is_timed(timed_title_)) {
        // The total grows whether or not the title gets an entry: once 14 are taken, a fifteenth
        // title counts only here.
        total_ += now - since_;
        const auto entry = std::ranges::find(entries_, timed_title_, &Entry::title);
        if (entry != entries_.end())
            entry->time += now - since_;
        else if (entries_.size() < max_entries)
            entries_.push_back({timed_title_, now - since_});
    }
    // Done for untimed titles as well; otherwise the time spent in a menu would go to the function
    // before it.
    timed_title_ = title;
    since_ = now;
}

void work_protocol_show(Workbench& workbench) {
    Console& console = workbench.console();
    // Has to come before the entries are read: showing the header books the interval still
    // running, so the table includes it.
    workbench.menu2_header_show(msg::work_protocol_title);
    console.window_text_show(
        workbench.model().store.header(module_request::code).text(module_request::counter),
        place::header_row, place::counter_column);
    console.window_message_show(msg::timetable_version, place::header_row, place::version_column);
    console.window_message_show(msg::work_duration, place::duration_row, place::duration_column);
    console.window_message_show(msg::press_enter, place::prompt_row, place::prompt_column);

    const WorkProtocol& protocol = workbench.memory().work_protocol;
    // One row more for the total: 3 entries give a height of 4, with the entries in rows 2 to 4
    // and the total in row 5.
    const int height = static_cast<int>(protocol.entries().size()) + 1;
    const OpenWindow window(console.windows(), protocol_layout,
                            {.row = protocol_window::row,
                             .column = protocol_window::column,
                             .height = height,
                             .width = protocol_window::width});
    int row = protocol_window::first_entry_row;
    for (const WorkProtocol::Entry& entry : protocol.entries()) {
        console.window_text_show(duration_text(entry.time), row, protocol_window::time_column);
        console.window_text_show(workbench.status().text(entry.title), row++,
                                 protocol_window::title_column, Colour::normal, TextFlow::prose);
    }
    console.window_text_show(duration_text(protocol.total()), row, protocol_window::time_column,
                             Colour::highlight);

    // The cursor position is meant for the whole screen, as the prompt was written before the
    // window opened. Which key ends the wait does not matter.
    const WindowScope screen(console.windows(), whole_screen);
    console.key_read(place::prompt_row, place::cursor_column);
}

}  // namespace kadro::timetable_screens
