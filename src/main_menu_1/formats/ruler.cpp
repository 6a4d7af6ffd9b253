#include "main_menu_1/formats/ruler.h"

#include "data_format/print_formats.h"
#include "data_format/text.h"
#include "framework/console.h"
#include "records/fields/help_relations.h"
#include "records/fields/small_form.h"
#include "records/workspace.h"

#include <algorithm>

namespace kadro::main_menu_1 {
namespace {

namespace msg {
constexpr int heading = 5581;
constexpr int ruler_hint = 5574;
constexpr int ruler_help = 6703;
}  // namespace msg

constexpr char field_mark = '#';
constexpr int longest_field = 18;
constexpr char free_text_letter = 'X';
constexpr int longest_free_text = 28;

constexpr int ruler_slot = 2;
constexpr int ruler_row = 18;
constexpr int help_row = 11;
constexpr int visible_length = 76;

std::string item_picture(const DataRecord& item) {
    const char kind = item.character(heading_item::kind);
    if (kind == heading_item::fixed_text)
        return std::string(trimmed_right(item.text(heading_item::text)));
    const int letters = std::max(item.number(heading_item::length) - 1, 1);
    return field_mark + std::string(static_cast<std::size_t>(letters), kind);
}

bool is_on_ruler(const DataRecord& record) {
    const int column = record.number(heading_item::column);
    return record.is(heading_item::code) && column >= 1 &&
           column + length_of(item_picture(record)) - 1 <= ruler_length;
}

/// The length of the item with which the text begins.
int item_length(std::string_view text, std::string_view ends, int longest) {
    const std::size_t end = std::min(text.find_first_of(ends, 1), text.size());
    return std::min(static_cast<int>(end), longest);
}

void ruler_edit(Console& console, std::string& ruler, int line_length) {
    const int length = std::clamp(line_length, 1, ruler_length);
    console.field_help_line_show(msg::ruler_hint, msg::ruler_help);
    const OpenWindow window(console.windows(), {.slot = ruler_slot,
                                                .row = ruler_row,
                                                .width = visible_length,
                                                .title = console.message_line(msg::heading)});
    records::help_window_show(console, msg::ruler_help, {}, help_row);
    records::SmallForm form{.fields = {{.row = 2, .text = padded(ruler, length)}},
                            .column = 2,
                            .visible_width = std::min(length, visible_length)};
    records::small_form_input(console, form);
    text_place(ruler, 1, form.fields.front().text);
}

}  // namespace

std::string menu1_records_to_ruler(std::span<const DataRecord> records) {
    std::string ruler(ruler_length, ' ');
    for (const DataRecord& item : records) {
        if (!is_on_ruler(item))
            continue;
        auto at = static_cast<std::size_t>(item.number(heading_item::column) - 1);
        for (const char character : item_picture(item)) {
            if (character != ' ')
                ruler[at] = character;
            ++at;
        }
    }
    return ruler;
}

std::vector<DataRecord> menu1_ruler_records_build(std::string_view ruler) {
    std::vector<DataRecord> items;
    for (int column = 1, length = 1; column <= length_of(ruler); column += length) {
        const std::string_view rest = columns_of(ruler, column, ruler_length);
        DataRecord item = DataRecord(heading_item::code).set_number(heading_item::column, column);
        if (rest.front() == ' ') {
            length = 1;
        } else if (rest.front() == field_mark) {
            const char letter = rest.size() > 1 ? rest[1] : ' ';
            length = item_length(rest, "# ",
                                 letter == free_text_letter ? longest_free_text : longest_field);
            if (length > 1)
                items.push_back(
                    item.set(heading_item::kind, letter).set_number(heading_item::length, length));
        } else {
            length = item_length(rest, "#", heading_item::text.width);
            items.push_back(item.set(heading_item::kind, heading_item::fixed_text)
                                .set(heading_item::text, columns_of(rest, 1, length)));
        }
    }
    return items;
}

void menu1_ruler_to_records(records::Workspace& workspace, records::RecordTable& formats,
                            int format, int line_length) {
    std::vector records = formats.entity_read(format);
    const std::string before = menu1_records_to_ruler(records);
    std::string ruler = before;
    ruler_edit(workspace.console(), ruler, line_length);
    if (ruler == before || workspace.change_refused())
        return;
    std::erase_if(records, is_on_ruler);
    const std::vector items = menu1_ruler_records_build(ruler);
    records.insert(records.end(), items.begin(), items.end());
    formats.entity_write(format, records);
}

}  // namespace kadro::main_menu_1
