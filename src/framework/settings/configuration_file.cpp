/*
 * Builds the configuration from the records of one settings file. They are applied in file order
 * to a configuration that starts with its defaults, each record being sent by its letter and
 * number to the code for its group of fields. A later record replaces what an earlier one set,
 * except for a few letters where the first one given holds. When the file cannot be read, its name
 * goes into the caller's list and the defaults are returned.
 */
#include "framework/settings/settings_files.h"

#include <algorithm>
#include <span>

#include "data_format/text.h"
#include "framework/files/record_file.h"

namespace kadro {
namespace {

constexpr std::string_view configuration_file = "CONFIG.ZO";

/// D0; the last two fields count in any D record.
namespace printing {
constexpr Field status_not_asked{.column = 3};
constexpr Field printer_letter{.column = 4};
constexpr Field option_letter{.column = 5};
constexpr Field destination{.column = 6, .width = 12};
}  // namespace printing

/// S0 and S1 hold colour pairs, S2 the letters.
namespace screen {
// S0 fills the first 12 pairs from 24 characters, two for each pair; S1 fills the rest.
constexpr std::size_t pairs_in_first_record = 12;
constexpr Field mode_letter{.column = 3};
constexpr Field window_colour_letter{.column = 4};
}  // namespace screen

/// T0.
namespace operation {
constexpr Field beeps{.column = 3};
constexpr Field lower_case{.column = 4};
constexpr Field view_only{.column = 5};
constexpr Field capitalisation{.column = 6};
constexpr Field autosave_minutes{.column = 8, .width = 2};
constexpr Field save_copies{.column = 10};
constexpr int most_save_copies = 9;
/// Of the three switches.
constexpr char switched_on = '1';
/// The beeps letters; any other one keeps the normal beeps.
constexpr char brief_beeps = '2';
constexpr char no_beeps = '3';
}  // namespace operation

/// X0.
constexpr Field exempt_school_code{.column = 5, .width = 6};

/// Of some letters, the first one given holds.
void first_letter_keep(char& letter, char candidate) {
    // A blank and '0' both sort at or below '0' and count as not given. Of ' ', '0', '2' and '3'
    // in turn, '2' is kept.
    if (letter <= '0')
        letter = candidate;
}

std::optional<int> colour_of(char character) {
    // The digit picks a place in this table, and a letter the same place in its bright half: '3'
    // gives 6, 'D' gives 6 + 8 = 14.
    constexpr std::array colour_order{0, 4, 2, 6, 1, 3, 5, 7};
    constexpr int bright = 8;
    if (character >= '0' && character <= '7')
        return colour_order[character - '0'];
    if (character >= 'A' && character <= 'H')
        return colour_order[character - 'A'] + bright;
    return std::nullopt;
}

void colour_pairs_apply(const DataRecord& record, std::span<ColourPair> pairs) {
    std::string_view letters = record.text(DataRecord::body);
    for (ColourPair& pair : pairs) {
        // A character that names no colour leaves the pair as it was, so a record can change the
        // ink alone.
        if (const auto ink = colour_of(letters[0]))
            pair.ink = ink;
        if (const auto paper = colour_of(letters[1]))
            pair.paper = paper;
        // The characters are taken without a check of the length, so the body must hold two for
        // each pair in the span.
        letters.remove_prefix(2);
    }
}

class ConfigurationReader {
public:
    void config_record_apply(const DataRecord& record) {
        const std::span pairs = configuration_.attributes;
        if (record.letter() == 'D')
            printing_apply(record);
        else if (record.is("S0"))
            colour_pairs_apply(record, pairs.first(screen::pairs_in_first_record));
        else if (record.is("S1"))
            colour_pairs_apply(record, pairs.subspan(screen::pairs_in_first_record));
        else if (record.is("S2"))
            screen_letters_apply(record);
        else if (record.is("T0"))
            operation_apply(record);
        else if (record.is("X0"))
            configuration_.exempt_school_code = trimmed(record.text(exempt_school_code));
        else if (record.is("P0") || record.is("PX"))
            configuration_.printer_sequences.push_back(record);
    }

    const Configuration& configuration() const { return configuration_; }

private:
    void printing_apply(const DataRecord& record) {
        if (record.is("D0")) {
            // The letter is held in the reader, because the configuration keeps only the answer
            // drawn from it. The status is asked unless the letter held is '1'.
            first_letter_keep(status_letter_, record.character(printing::status_not_asked));
            configuration_.printer_status_asked = status_letter_ != '1';
            configuration_.printer_letter = record.character(printing::printer_letter);
        }
        // Set by each D record, so the last one in the file decides, even when it leaves the
        // destination blank.
        configuration_.print_option_letter = record.character(printing::option_letter);
        configuration_.print_highlighting = configuration_.print_option_letter != '1';
        configuration_.print_destination = trimmed(record.text(printing::destination));
    }

    void screen_letters_apply(const DataRecord& record) {
        // Another letter leaves the mode as it is.
        if (const char mode = record.character(screen::mode_letter); mode == 'S' || mode == 'T')
            configuration_.mode_letter = mode;
        first_letter_keep(configuration_.window_colour_letter,
                          record.character(screen::window_colour_letter));
    }

    void operation_apply(const DataRecord& record) {
        using namespace operation;
        // Only the beeps go by the first letter given; the three switches below are set anew by
        // each T0 record, and anything but '1' turns them off.
        first_letter_keep(beep_letter_, record.character(beeps));
        configuration_.beeps = beep_letter_ == brief_beeps ? Beeps::brief
                               : beep_letter_ == no_beeps  ? Beeps::silent
                                                           : Beeps::normal;
        configuration_.lower_case_input = record.character(lower_case) == switched_on;
        configuration_.view_only = record.character(view_only) == switched_on;
        configuration_.capitalises_words = record.character(capitalisation) == switched_on;
        // Blank keeps the earlier value, while a written 0 turns the autosave off in
        // `Autosave::autosave_check`.
        if (!record.is_blank(autosave_minutes))
            configuration_.autosave_minutes = record.number(autosave_minutes);
        // A blank sorts below '0' and changes nothing. The low four bits of a digit are its value,
        // so '3' (0x33) gives 3. Other characters can give up to 15 and are cut to 9: ':' (0x3A)
        // gives 10 and so 9.
        if (const char copies = record.character(save_copies); copies >= '0')
            configuration_.save_copies = std::min(copies & 0x0F, most_save_copies);
    }

    Configuration configuration_;
    char status_letter_ = ' ';
    char beep_letter_ = ' ';
};

}  // namespace

Configuration config_load(Files& files, UnreadFiles& unread) {
    ConfigurationReader reader;
    const auto records = settings_file_read(files, configuration_file);
    // An unread file does not stop the start: the loop below gets an empty list, and the caller
    // learns of it through `unread`.
    if (!records)
        unread.emplace_back(configuration_file);
    for (const DataRecord& record : records.value_or(std::vector<DataRecord>{}))
        reader.config_record_apply(record);
    return reader.configuration();
}

}  // namespace kadro
