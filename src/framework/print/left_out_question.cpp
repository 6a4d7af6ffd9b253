#include "framework/print/left_out_question.h"

#include "framework/console.h"
#include "framework/print/messages.h"

namespace kadro {

std::string left_out_text(const std::vector<LeftOutPeriod>& periods) {
    std::string text;
    for (std::size_t at = 0; at < periods.size();) {
        const std::string& day = periods[at].day_label;
        text += (text.empty() ? "" : "; ") + day + ' ';
        // Periods that follow one another are named as a run.
        for (bool first_run = true; at < periods.size() && periods[at].day_label == day;
             first_run = false) {
            const int from = periods[at].period;
            int until = from;
            while (++at < periods.size() && periods[at].day_label == day &&
                   periods[at].period == until + 1)
                ++until;
            text += (first_run ? "" : ",") + std::to_string(from) +
                    (until > from ? '-' + std::to_string(until) : "");
        }
    }
    return text;
}

bool left_out_accepted(Console& console, std::string_view format_number,
                       const std::vector<LeftOutPeriod>& periods) {
    if (periods.empty())
        return true;
    return console.message_show(
               {.messages = {print_msg::periods_left_out},
                .kind = BoxKind::yes_preset,
                .arguments = {.text = std::string(format_number)},
                .lines = {left_out_text(periods), console.message_line(print_msg::widen_the_format),
                          console.message_line(print_msg::print_anyway)}}) == Answer::yes;
}

}  // namespace kadro
