#include "records/table/memory_figures.h"

#include "data_format/text.h"
#include "framework/console.h"
#include "records/table/record_table.h"

namespace kadro::records {
namespace {

namespace msg {
constexpr int memory_low = 10156;
constexpr int memory_state = 10157;
}  // namespace msg

constexpr int low_kilobytes = 41;
constexpr int first_row = -7;
constexpr int first_column = 45;

int kilobytes(int records) {
    return records * DataRecord::file_size / 1024;
}

}  // namespace

int memory_free_compute(const RecordTable& data) {
    return kilobytes(max_record_count - data.count());
}

void memory_state_show(Console& console, const RecordTable& data) {
    int line = 0;
    for (const int figure : {kilobytes(max_record_count), memory_free_compute(data)}) {
        const std::string text =
            console.message_line(msg::memory_state, {.text = decimal_format_blanked(figure, 4)},
                                 line + 1, Spacing::kept);
        console.window_text_show(text, first_row + line++, first_column, Colour::normal,
                                 TextFlow::prose);
    }
}

void MemoryWatch::memory_low_warn(Console& console, const RecordTable& data) {
    const int free = memory_free_compute(data);
    if (free >= low_kilobytes || free >= last_shown_)
        return;
    last_shown_ = free;
    console.message_show(msg::memory_low, BoxKind::notice, {.text = std::to_string(free)});
}

}  // namespace kadro::records
