#include "framework/text/placeholders.h"

#include "data_format/text.h"

#include <algorithm>

namespace kadro {
namespace {

enum class Alignment { left, right };

struct TextArgument {
    char letter;
    std::string MessageArguments::*value;
};

constexpr TextArgument text_arguments[] = {
    {'K', &MessageArguments::class_key},   {'L', &MessageArguments::teacher_key},
    {'F', &MessageArguments::subject_key}, {'R', &MessageArguments::room_key},
    {'U', &MessageArguments::lesson},      {'T', &MessageArguments::element},
    {'Z', &MessageArguments::period},      {'A', &MessageArguments::text_a},
    {'B', &MessageArguments::text_b},      {'E', &MessageArguments::text_e},
};

/// So "*.ZOK" and a '*' in quotation marks are plain text.
bool is_placeholder_letter(char character) {
    return (character > '0' && character <= '9') || (character >= 'A' && character <= 'Z') ||
           (character >= 'a' && character <= 'z');
}

std::string number_text(int number, int width, Alignment alignment) {
    constexpr int widest_number = 11;
    const int room =
        std::max(width, length_of(trimmed(decimal_format_blanked(number, widest_number))));
    return alignment == Alignment::left ? number_left_format(number, room)
                                        : decimal_format_blanked(number, room);
}

/// A value fills the whole run: a short one with blanks, and a number wider than its run widens
/// it. Letters or digits of the run left standing beside a value would read as part of it.
std::string value_of(char letter, int width, const MessageArguments& arguments,
                     Alignment alignment) {
    if (letter >= '1' && letter <= '4')
        return number_text(arguments.numbers[letter - '1'], width, alignment);
    std::string_view text = arguments.text;
    for (const TextArgument& argument : text_arguments)
        if (argument.letter == letter && !(arguments.*argument.value).empty())
            text = arguments.*argument.value;
    return padded(text_until_end(text), width);
}

/// A full stop ends the sentence that a value ends, so the value's filling blanks must not part
/// them. Before other marks the blank is left: lists and prints line their values up by it.
bool is_closing_mark(char character) {
    return character == '.';
}

std::string fill(std::string_view text, const MessageArguments& arguments, Spacing spacing,
                 Alignment alignment) {
    std::string result;
    bool filled = false;
    while (!text.empty() && !text.starts_with("**")) {
        std::size_t taken = 1;
        if (text.size() > 1 && text[0] == '*' && is_placeholder_letter(text[1])) {
            taken = std::min(text.find_first_not_of(text[1], 1), text.size());
            std::string value = value_of(text[1], static_cast<int>(taken), arguments, alignment);
            if (spacing == Spacing::squeezed && taken < text.size() && is_closing_mark(text[taken]))
                value = trimmed_right(value);
            result += value;
            filled = true;
        } else {
            result += text.front();
        }
        text.remove_prefix(taken);
    }
    if (filled && spacing == Spacing::squeezed)
        return std::string(trimmed_right(double_blanks_squeeze(result)));
    return result;
}

}  // namespace

std::string text_placeholders_fill(std::string_view text, const MessageArguments& arguments,
                                   Spacing spacing) {
    return fill(text, arguments, spacing, Alignment::right);
}

std::string message_placeholders_expand(std::string_view text, const MessageArguments& arguments,
                                        Spacing spacing) {
    return fill(text, arguments, spacing, Alignment::left);
}

std::string underscores_blanked(std::string_view text) {
    std::string result(text);
    std::replace(result.begin(), result.end(), '_', ' ');
    return result;
}

}  // namespace kadro
