/*
 * Turns a module's status file into a ScreenStatus and back, as records told apart by their codes.
 * Loading goes through them in file order and hands each to a function that changes the status;
 * whatever no record sets keeps its default. The screen record must come before the window places,
 * because it carries the generation that admits them, and saving writes it first. Reading and
 * writing share the field constants, so a moved column misreads files already written.
 */
#include "framework/settings/settings_files.h"

#include <algorithm>

#include "data_format/text.h"
#include "framework/files/record_file.h"

namespace kadro {
namespace {

/// Window places written by a version with other layouts are not applied.
constexpr int layout_generation = 13;
constexpr std::size_t most_window_places = 100;
constexpr int heaviest_weight = 1000;

namespace screen_record {
// The fonts' weights and character sets lie in this record too, in columns 6 to 13 and 16 to 17,
// as font_fields says. A new field must keep clear of them.
constexpr std::string_view code = "D0";
constexpr Field columns{.column = 3, .width = 3};
constexpr Field generation{.column = 14, .width = 2};
}  // namespace screen_record

/// A record of its own for the face, and two fields of the screen record.
struct FontFields {
    ScreenFont ScreenStatus::*font;
    std::string_view face_code;
    Field weight;
    Field character_set;
};

constexpr std::array font_fields{
    FontFields{&ScreenStatus::variable_font, "D1", {.column = 6, .width = 4}, {.column = 16}},
    FontFields{&ScreenStatus::fixed_font, "D2", {.column = 10, .width = 4}, {.column = 17}},
};

/// Not blank in a screen or face record that holds anything.
constexpr Field first_columns{.column = 3, .width = 2};

namespace place_record {
constexpr std::string_view code = "F0";
constexpr Field layout{.column = 3, .width = 4};
constexpr Field row{.column = 7, .width = 4};  ///< three digits and the sign
constexpr Field column{.column = 11, .width = 4};
}  // namespace place_record

namespace buttons_record {
constexpr std::string_view code = "K0";
constexpr int slots = 4;
// Slots start at columns 3, 9, 15 and 21; a width of 5 leaves one column between neighbours.
constexpr Field slot(int index) {
    return {.column = 3 + 6 * index, .width = 5};
}
}  // namespace buttons_record

// The sign stands last: in a field of width 4, "012-" gives -12, and any last character but '-'
// gives a positive number.
int signed_number(const DataRecord& record, Field field) {
    const std::string_view text = record.text(field);
    const int magnitude = decimal_parse(text.substr(0, field.width - 1));
    return text.back() == '-' ? -magnitude : magnitude;
}

// A record that is blank in its first columns leaves width and fonts as they were. The width ends
// up as 80 or within 81 to 120: 79 becomes 81, and 200 becomes 120.
void screen_apply(const DataRecord& record, ScreenStatus& status) {
    if (!record.is_blank(first_columns)) {
        status.columns = record.number(screen_record::columns);
        for (const FontFields& fields : font_fields) {
            ScreenFont& font = status.*fields.font;
            font.weight = std::min(record.number(fields.weight), heaviest_weight);
            const char character_set = record.character(fields.character_set);
            // A blank stands for 0, as screen_write stores it. The assignment to unsigned char
            // brings codes above 127 back even where char is signed.
            font.character_set = character_set == ' ' ? 0 : character_set;
        }
    }
    // The standard width reads back as itself, so that the next start has the same screen.
    if (status.columns != ScreenStatus::standard_columns)
        status.columns =
            std::clamp(status.columns, ScreenStatus::fewest_columns, ScreenStatus::most_columns);
}

// status_load sends every record here that it has not placed elsewhere, so the code is compared
// again and a stranger changes nothing. A blank face leaves the default.
void face_apply(const DataRecord& record, ScreenStatus& status) {
    for (const FontFields& fields : font_fields)
        if (record.is(fields.face_code) && !record.is_blank(first_columns))
            (status.*fields.font).face = trimmed_right(record.text(DataRecord::body));
}

void place_apply(const DataRecord& record, std::vector<WindowPlace>& places) {
    WindowPlace place{.layout = record.number(place_record::layout),
                      .row = signed_number(record, place_record::row),
                      .column = signed_number(record, place_record::column)};
    if (place.row == 1)  // the row that shows as the title
        place.row = 2;
    // A later record for the same layout overwrites the earlier one even when the list is full;
    // only a new layout is held to the limit, and layout 0 is not kept.
    const auto known = std::ranges::find(places, place.layout, &WindowPlace::layout);
    if (known != places.end())
        *known = place;
    else if (place.layout != 0 && places.size() < most_window_places)
        places.push_back(place);
}

void suppressed_buttons_read(const DataRecord& record, std::vector<int>& buttons) {
    for (int slot = 0; slot < buttons_record::slots; ++slot) {
        const int function = record.number(buttons_record::slot(slot));
        if (function > 0 && std::ranges::find(buttons, function) == buttons.end())
            buttons.push_back(function);
    }
}

void screen_write(const ScreenStatus& status, std::vector<DataRecord>& records) {
    DataRecord screen(screen_record::code);
    screen.set_number(screen_record::columns, status.columns)
        .set_number(screen_record::generation, layout_generation);
    for (const FontFields& fields : font_fields) {
        const ScreenFont& font = status.*fields.font;
        // The lowest code stored is a blank, which keeps control characters out of the record; 0
        // goes out as a blank and is read back as 0.
        const auto character_set = std::max<unsigned char>(font.character_set, ' ');
        screen.set_number(fields.weight, font.weight)
            .set(fields.character_set, static_cast<char>(character_set));
    }
    records.push_back(screen);
    for (const FontFields& fields : font_fields)
        records.emplace_back(fields.face_code).set(DataRecord::body, (status.*fields.font).face);
}

void places_write(const std::vector<WindowPlace>& places, std::vector<DataRecord>& records) {
    // The digits get three of the four columns, which keeps the last one for the sign that
    // signed_number looks for.
    for (const WindowPlace& place : places)
        records.emplace_back(place_record::code)
            .set_number(place_record::layout, place.layout)
            .set(place_record::row, decimal_format(place.row, place_record::row.width - 1))
            .set(place_record::column,
                 decimal_format(place.column, place_record::column.width - 1));
}

void suppressed_buttons_write(const std::vector<int>& buttons, std::vector<DataRecord>& records) {
    int slot = 0;
    for (const int function : buttons) {
        // A record is begun whenever slot is back at 0, so records.back() is one of this
        // function's own: six buttons fill one record and two slots of the next.
        if (slot == 0)
            records.emplace_back(buttons_record::code);
        records.back().set_number(buttons_record::slot(slot), function);
        slot = (slot + 1) % buttons_record::slots;
    }
}

}  // namespace

Path status_file(char module_letter) {
    return std::string("STATUS") + module_letter + ".ZO";
}

ScreenStatus status_load(Files& files, char module_letter, UnreadFiles& unread) {
    ScreenStatus status;
    int generation = 0;
    // No value means that the reading failed: the file is then named in unread, and the loop runs
    // over nothing, which leaves the defaults.
    const auto records = settings_file_read(files, status_file(module_letter));
    if (!records)
        unread.push_back(status_file(module_letter));
    for (const DataRecord& record : records.value_or(std::vector<DataRecord>{})) {
        if (record.is(screen_record::code)) {
            screen_apply(record, status);
            generation = record.number(screen_record::generation);
        } else if (record.is(place_record::code) && generation == layout_generation) {
            place_apply(record, status.window_places);
        } else if (record.is(buttons_record::code)) {
            suppressed_buttons_read(record, status.suppressed_buttons);
        } else {
            face_apply(record, status);
        }
    }
    return status;
}

bool status_save(Files& files, char module_letter, const ScreenStatus& status) {
    std::vector<DataRecord> records;
    screen_write(status, records);
    places_write(status.window_places, records);
    suppressed_buttons_write(status.suppressed_buttons, records);
    return record_file_write(files, status_file(module_letter), records, {.end_mark = false});
}

}  // namespace kadro
