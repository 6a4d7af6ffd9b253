/*
 * Turns a file key into shifted digits and back, and puts the question for it to the user. Both
 * access_key_check and access_key_given go through key_asked, which compares up to two answers
 * with the digits in the access record. KeyQuestion decides how typed_digits treats Escape and
 * menu commands, and what follows a second wrong answer is left to the two callers. The record
 * comes from the caller; access_record_read fetches one from disk.
 */
#include "framework/files/access_key.h"

#include "data_format/header_records.h"
#include "data_format/letters.h"
#include "data_format/text.h"
#include "framework/console.h"
#include "framework/files/record_file.h"
#include "framework/messages.h"

#include <array>

namespace kadro {
namespace {

/// The first keeps the digits of every plain character above 00, which switches scrambling on.
constexpr std::array shifts{3, 41, 17, 88, 62, 29};
constexpr int key_length = shifts.size();
// Codes are counted from the blank and wrap at 100, so that two decimal digits hold them. Encoding
// and decoding must share this number and the shifts, or keys already stored in files no longer
// match.
constexpr int code_count = 100;

/// When the key is asked for, and so what leaving the question means.
enum class KeyQuestion { module_start, further_file };
enum class KeyAnswer { right, wrong, given_up };

// A blank key is encoded as blanks, so blank columns in the access record mean that there is no
// key to ask for.
bool access_key_protects(const DataRecord& access) {
    return access.is(file_access::code) && !access.is_blank(file_access::key_start);
}

/// What the user typed, encoded; nothing when the question was given up.
std::optional<std::string> typed_digits(Console& console, KeyQuestion question) {
    if (question == KeyQuestion::further_file) {
        const std::optional key = access_key_input(console, framework_msg::enter_access_key);
        return key ? std::optional(access_key_encode(*key)) : std::nullopt;
    }
    // Only closing the window leads away from the question.
    CommandQueue& commands = console.commands();
    for (;;) {
        // A copy, because the queue is put back after the input: a menu command chosen during the
        // question is dropped, while one that was waiting before it is kept.
        const CommandQueue before = commands;
        // Cleared so that a command found waiting afterwards must have come during this input.
        commands.waiting = false;
        const std::optional key = access_key_input(console, framework_msg::enter_access_key);
        const bool interrupted = commands.waiting;
        if (interrupted && commands.pending == command::window_close)
            console.program_end(ModuleCode::end_unsaved);
        commands = before;
        // Escape leaves no key and is encoded as a blank one, which counts as a wrong answer.
        // After a menu command the loop asks again.
        if (!interrupted)
            return access_key_encode(key.value_or(""));
    }
}

KeyAnswer key_asked(Console& console, const DataRecord& access, KeyQuestion question) {
    if (!access_key_protects(access))
        return KeyAnswer::right;
    const std::string digits(access.text(file_access::key_digits));
    const std::optional first_try = typed_digits(console, question);
    if (!first_try)
        return KeyAnswer::given_up;
    // Decoded before the case is raised, since the digits carry the case: in first place 'A' is 36
    // and 'a' is 68.
    if (text_upper(access_key_decode(*first_try)) == text_upper(access_key_decode(digits)))
        return KeyAnswer::right;
    console.message_show(framework_msg::wrong_access_key, BoxKind::notice);
    const std::optional second_try = typed_digits(console, question);
    if (!second_try)
        return KeyAnswer::given_up;
    return *second_try == digits ? KeyAnswer::right : KeyAnswer::wrong;
}

}  // namespace

std::string access_key_encode(std::string_view key) {
    if (is_blank(key))
        return std::string(2 * key_length, ' ');
    // Short keys are filled with blanks, which are shifted too: "A" becomes 364117886229.
    const std::string whole = padded(key, key_length);
    std::string digits;
    for (std::size_t at = 0; at < shifts.size(); ++at) {
        // Without the cast, a byte above 0x7F would be negative where char is signed, and so could
        // the remainder below.
        const int code = static_cast<unsigned char>(whole[at]) - ' ';
        digits += decimal_format((code + shifts[at] + code_count) % code_count, 2);
    }
    return digits;
}

std::string access_key_decode(std::string_view digits) {
    std::string key;
    for (int at = 0; at < key_length && !is_blank(digits); ++at) {
        const int shifted = decimal_parse(columns_of(digits, 2 * at + 1, 2));
        // Adding 100 keeps the remainder from going negative: 05 in second place gives 5 - 41 +
        // 100 = 64, the character '`'.
        const int code = (shifted - shifts[static_cast<std::size_t>(at)] + code_count) % code_count;
        key += static_cast<char>(' ' + code);
    }
    return padded(key, key_length);
}

std::optional<std::string> access_key_input(Console& console, int question) {
    const std::string prompt = console.message_line(question);
    // The prompt starts in column 3, so a prompt of 10 characters ends in 12, column 13 stays free
    // and the field takes 14 to 19.
    const int field_column = length_of(prompt) + 4;
    const OpenWindow window(
        console.windows(),
        {.slot = window_slot::help, .row = 2, .column = 2, .width = field_column + key_length - 1});
    console.window_message_show(question, 2, 3);
    std::string key(key_length, ' ');
    const FieldOptions options{.lower_case = true, .hidden = true, .passes_help_keys = true};
    for (;;) {
        const Key ended_by = console.field_input(key, 2, field_column, options).raw_key;
        if (ended_by == Key::enter)
            return key;
        if (ended_by == Key::escape)
            return std::nullopt;
    }
}

void access_key_check(Console& console, const DataRecord& access) {
    // For this question typed_digits always returns digits, so the answer is either right or
    // wrong, never given up.
    const KeyAnswer answer = key_asked(console, access, KeyQuestion::module_start);
    if (answer == KeyAnswer::right)
        return;
    // The window goes away at once, and the user is to know that this is no fault of the program.
    if (answer == KeyAnswer::wrong)
        console.message_show(framework_msg::second_wrong_access_key, BoxKind::notice);
    console.program_end(ModuleCode::end_saved);
}

bool access_key_given(Console& console, const DataRecord& access) {
    const KeyAnswer answer = key_asked(console, access, KeyQuestion::further_file);
    if (answer == KeyAnswer::wrong)
        console.message_show(framework_msg::wrong_access_key, BoxKind::notice);
    // Giving up is refused without a message, since the user chose it.
    return answer == KeyAnswer::right;
}

DataRecord access_record_read(Files& files, const Path& file) {
    const RecordFile read = record_file_read(files, file);
    const auto position = static_cast<std::size_t>(file_access::position);
    // The position counts from 0, so a file with exactly that many records is still too short.
    return read.ok() && read.records.size() > position ? read.records[position] : DataRecord();
}

}  // namespace kadro
