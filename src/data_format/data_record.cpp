/*
 * Reads and writes fixed columns of a 30-character line. The constructor and the other setters all
 * end in the text `set`, which pads whatever the text leaves over. Readers go through `text`,
 * except `character`, which checks the column itself.
 */
#include "data_format/data_record.h"

#include "data_format/text.h"

#include <algorithm>
#include <cstring>

namespace kadro {

// The field spans all 30 columns, so the padding leaves no character of `text_` unset.
DataRecord::DataRecord(std::string_view line) {
    set({.column = 1, .width = width}, line);
}

std::string_view DataRecord::text(Field field) const {
    return columns_of(line(), field.column, field.width);
}

char DataRecord::character(Field field) const {
    return field.column >= 1 && field.column <= width ? text_[field.column - 1] : ' ';
}

int DataRecord::number(Field field) const {
    return decimal_parse(text(field));
}

bool DataRecord::is_blank(Field field) const {
    return kadro::is_blank(text(field));
}

DataRecord& DataRecord::set(Field field, std::string_view text) {
    const std::size_t room = this->text(field).size();
    if (room == 0)
        return *this;
    char* const first = &text_[field.column - 1];
    const std::size_t given = std::min(room, text.size());
    if (given > 0)
        std::memmove(first, text.data(), given);  // The text may be another field of this record.
    // "K0" in five columns gets three blanks behind it; an empty text blanks the whole field.
    std::fill(first + given, first + room, ' ');
    return *this;
}

DataRecord& DataRecord::set(Field field, char character) {
    return set(field, std::string_view(&character, 1));
}

DataRecord& DataRecord::set_number(Field field, int value) {
    return set(field, decimal_format(value, field.width));
}

DataRecord& DataRecord::set_number_blanked(Field field, int value) {
    return set(field, decimal_format_blanked(value, field.width));
}

}  // namespace kadro
