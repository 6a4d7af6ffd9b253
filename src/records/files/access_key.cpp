#include "records/files/access_key.h"

#include "data_format/letters.h"
#include "data_format/text.h"
#include "framework/console.h"
#include "records/files/messages.h"
#include "records/workspace.h"

#include <array>
#include <optional>

namespace kadro::records {
namespace {

/// The first keeps the digits of every plain character above 00, which switches scrambling on.
constexpr std::array shifts{3, 41, 17, 88, 62, 29};
constexpr int key_length = shifts.size();
constexpr int code_count = 100;

std::string_view stored_digits(const Workspace& workspace) {
    return workspace.data()[file_access::position].text(file_access::key_digits);
}

/// What was typed; nothing after Escape or a menu command.
std::optional<std::string> access_key_input(Console& console,
                                            int question = msg::enter_access_key) {
    const std::string prompt = console.message_line(question);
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

/// No menu leads past the question, but the window can still be closed.
std::string typed_digits(Console& console) {
    CommandQueue& commands = console.commands();
    for (;;) {
        const CommandQueue before = commands;
        commands.waiting = false;
        const std::optional key = access_key_input(console);
        const bool interrupted = commands.waiting;
        if (interrupted && commands.pending == command::window_close)
            console.program_end(ModuleCode::end_unsaved);
        commands = before;
        if (!interrupted)
            return access_key_encode(key.value_or(""));
    }
}

/// The key is typed unseen, and a slip of the finger would lock the school out of its own file.
bool key_confirmed(Console& console, std::string_view key) {
    const std::optional repeated = access_key_input(console, msg::repeat_access_key);
    if (repeated && repeated != key)
        console.message_show(msg::access_keys_differ, BoxKind::notice);
    return repeated == key;
}

}  // namespace

std::string access_key_encode(std::string_view key) {
    if (is_blank(key))
        return std::string(2 * key_length, ' ');
    const std::string whole = padded(key, key_length);
    std::string digits;
    for (std::size_t at = 0; at < shifts.size(); ++at) {
        const int code = static_cast<unsigned char>(whole[at]) - ' ';
        digits += decimal_format((code + shifts[at] + code_count) % code_count, 2);
    }
    return digits;
}

std::string access_key_decode(std::string_view digits) {
    std::string key;
    for (int at = 0; at < key_length && !is_blank(digits); ++at) {
        const int shifted = decimal_parse(columns_of(digits, 2 * at + 1, 2));
        const int code = (shifted - shifts[static_cast<std::size_t>(at)] + code_count) % code_count;
        key += static_cast<char>(' ' + code);
    }
    return padded(key, key_length);
}

void access_key_check(Workspace& workspace) {
    if (workspace.data()[file_access::position].is_blank(file_access::key_start))
        return;
    Console& console = workspace.console();
    const std::string digits(stored_digits(workspace));
    const std::string first_try = typed_digits(console);
    if (text_upper(access_key_decode(first_try)) == text_upper(access_key_decode(digits)))
        return;
    console.message_show(msg::wrong_access_key, BoxKind::notice);
    if (typed_digits(console) != digits)
        console.program_end(ModuleCode::end_saved);
}

bool access_key_changeable(const Workspace& workspace) {
    return !access_key_decode(stored_digits(workspace)).starts_with('\\');
}

void access_key_change(Workspace& workspace) {
    if (workspace.change_refused())
        return;
    Console& console = workspace.console();
    const std::optional key = access_key_input(console);
    if (!key || (!is_blank(*key) && !key_confirmed(console, *key)))
        return;
    workspace.data().field_write(file_access::position, file_access::key_digits,
                                 access_key_encode(*key));
}

}  // namespace kadro::records
