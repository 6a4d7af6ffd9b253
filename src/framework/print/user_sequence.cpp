/*
 * Gathers the P0 and PX records of one printer letter into `UserSequence` objects, finds one by
 * name and interprets its lines. The lines stay as raw records until then, because the same PX
 * record can be read in two ways: `bytes` scans it as quoted text and numbers, `page_setup_apply`
 * reads it by fixed columns. The caller must pick the one that suits the printer.
 */
#include "framework/print/user_sequence.h"

#include <utility>

#include "data_format/letters.h"
#include "data_format/text.h"

namespace kadro {
namespace {

namespace sequence_head {
constexpr std::string_view code = "P0";
constexpr Field name{.column = 3, .width = 5};
constexpr Field printer_letter{.column = 8, .width = 1};
constexpr Field left_margin{.column = 9, .width = 2};
}  // namespace sequence_head

namespace sequence_line {
constexpr std::string_view code = "PX";
constexpr Field pitch{.column = 3, .width = 1};
constexpr Field graphic_symbols{.column = 4, .width = 1};
constexpr Field landscape{.column = 5, .width = 1};
constexpr Field on_screen{.column = 6, .width = 1};
constexpr Field colour{.column = 7, .width = 1};
constexpr Field left_margin{.column = 8, .width = 2};
constexpr Field right_margin{.column = 11, .width = 2};
constexpr Field top_margin{.column = 14, .width = 2};
constexpr Field bottom_margin{.column = 17, .width = 2};
constexpr Field font_height{.column = 20, .width = 3};
constexpr Field font_size{.column = 23, .width = 3};
constexpr Field character_set{.column = 26, .width = 1};
}  // namespace sequence_line

}  // namespace

// Joins the bodies of the lines, then scans them character by character. Quoted text is copied as
// it stands, a run of digits becomes one byte, and anything else only separates: 27 "E" gives the
// byte 27 followed by the letter E. Either quote mark may stand inside text quoted with the other.
std::string UserSequence::bytes() const {
    std::string source;
    for (const DataRecord& line : lines)
        source += line.text(DataRecord::body);

    std::string result;
    std::string digits;
    char open_quote = 0;
    // The added blank ends a number that stands last, which would otherwise remain in `digits` and
    // be lost.
    for (const char character : source + ' ') {
        if (open_quote != 0) {
            if (character == open_quote)
                open_quote = 0;
            else
                result += character;
        } else if (is_digit(character)) {
            digits += character;
        } else {
            // The number is written before a quote is opened, so a quote may follow it directly.
            // The exchange also empties `digits` for the next number.
            if (!digits.empty())
                result += static_cast<char>(decimal_parse(std::exchange(digits, {})));
            if (character == '"' || character == '\'')
                open_quote = character;
        }
    }
    return result;
}

void UserSequence::page_setup_apply(PageSetup& setup) const {
    using namespace sequence_line;
    // A sequence without lines leaves the set-up as it was.
    if (lines.empty())
        return;
    const DataRecord& values = lines.front();
    // `left_margin` is qualified because the plain name would find the member of `UserSequence`. A
    // blank column turns graphic symbols on, since only '0' turns them off, whereas colour, screen
    // output and landscape need a '1'.
    setup.options = {.margins = {values.number(sequence_line::left_margin),
                                 values.number(right_margin), values.number(top_margin),
                                 values.number(bottom_margin)},
                     .pitch = pitch_of(values.character(pitch)),
                     .graphic_symbols = values.character(graphic_symbols) != '0',
                     .colour = values.character(colour) == '1',
                     .on_screen = values.character(on_screen) == '1'};
    setup.landscape = values.character(landscape) == '1';
    setup.character_set = values.character(character_set);
    // Height and size go together: without a positive height both keep their earlier values.
    if (values.number(font_height) > 0) {
        setup.font_height = values.number(font_height);
        setup.font_size = values.number(font_size);
    }
    if (lines.size() > 1)
        setup.font_face = trimmed(lines[1].text(DataRecord::body));
}

std::vector<UserSequence> user_sequences(std::span<const DataRecord> configuration, char letter) {
    std::vector<UserSequence> sequences;
    // True only once a sequence has been added, so `back()` below has an element. A P0 record for
    // another letter ends the collecting, and its PX records are passed over; records of other
    // kinds do not end it.
    bool collecting = false;
    for (const DataRecord& record : configuration) {
        if (record.is(sequence_head::code)) {
            collecting = record.character(sequence_head::printer_letter) == letter;
            if (!collecting)
                continue;
            sequences.push_back({std::string(trimmed_right(record.text(sequence_head::name)))});
            // A blank margin stays unset, which tells it apart from a margin of 0.
            if (!record.is_blank(sequence_head::left_margin))
                sequences.back().left_margin = record.number(sequence_head::left_margin);
        } else if (collecting && record.is(sequence_line::code)) {
            sequences.back().lines.push_back(record);
        }
    }
    return sequences;
}

// The first pass covers the whole list, so an exact "INIT" wins over an "Init" that stands before
// it. The second pass capitalises only the stored names, so `name` itself must be in capitals to
// match there.
std::optional<UserSequence> user_sequence_find(std::span<const UserSequence> sequences,
                                               std::string_view name) {
    for (const UserSequence& sequence : sequences)
        if (sequence.name == name)
            return sequence;
    for (const UserSequence& sequence : sequences)
        if (text_upper(sequence.name) == name)
            return sequence;
    return std::nullopt;
}

}  // namespace kadro
