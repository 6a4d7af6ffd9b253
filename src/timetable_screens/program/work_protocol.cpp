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

/// Menus and overviews are ways to a function, not functions.
bool is_timed(int title) {
    return title != 0 && title != msg::main_menu_title && title != msg::work_protocol_title &&
           (title < first_diagnosis_overview || title > last_diagnosis_overview);
}

/// "01.05.09."; a field that is zero stays blank, and so does the zero that would then lead the
/// minutes.
std::string duration_text(std::chrono::milliseconds time) {
    const auto seconds =
        static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(time).count());
    const int hours = seconds / 3600 % 24;
    std::string text;
    for (const int field : {hours, seconds / 60 % 60, seconds % 60})
        text += field == 0 ? "   " : decimal_format(field, 2) + '.';
    if (hours == 0 && text[3] == '0')
        text[3] = ' ';
    return text;
}

}  // namespace

void WorkProtocol::work_protocol_account(int title, std::chrono::milliseconds now) {
    if (title == timed_title_)
        return;
    if (is_timed(timed_title_)) {
        total_ += now - since_;
        const auto entry = std::ranges::find(entries_, timed_title_, &Entry::title);
        if (entry != entries_.end())
            entry->time += now - since_;
        else if (entries_.size() < max_entries)
            entries_.push_back({timed_title_, now - since_});
    }
    timed_title_ = title;
    since_ = now;
}

void work_protocol_show(Workbench& workbench) {
    Console& console = workbench.console();
    workbench.menu2_header_show(msg::work_protocol_title);
    console.window_text_show(
        workbench.model().store.header(module_request::code).text(module_request::counter), 2, 43);
    console.window_message_show(msg::timetable_version, 2, 47);
    console.window_message_show(msg::work_duration, 3, 10);
    console.window_message_show(msg::press_enter, 22, 26);

    const WorkProtocol& protocol = workbench.memory().work_protocol;
    const int height = static_cast<int>(protocol.entries().size()) + 1;
    const OpenWindow window(console.windows(), protocol_layout,
                            {.row = 4, .column = 10, .height = height, .width = 60});
    int row = 2;
    for (const WorkProtocol::Entry& entry : protocol.entries()) {
        console.window_text_show(duration_text(entry.time), row, 2);
        console.window_text_show(workbench.status().text(entry.title), row++, 12, Colour::normal,
                                 TextFlow::prose);
    }
    console.window_text_show(duration_text(protocol.total()), row, 2, Colour::highlight);

    const WindowScope screen(console.windows(), whole_screen);
    console.key_read(22, 25);
}

}  // namespace kadro::timetable_screens
