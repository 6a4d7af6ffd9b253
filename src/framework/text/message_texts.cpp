/*
 * Finds a module's texts by number and line, and its menus and icons. The language file is read
 * into replacements_, and each lookup of a line tries that map before the built-in sets of
 * identity_. A text's number is its block times 1000 plus a key; the file gives the block by name,
 * which the module's own list turns into the block's number.
 */
#include "framework/text/message_texts.h"

#include "data_format/letters.h"
#include "data_format/text.h"
#include "framework/files/whole_file.h"

#include <algorithm>

namespace kadro {
namespace {

constexpr int keys_per_block = 1000;
constexpr int number_width = 4;

/// Takes the text up to any of the separators off the front.
std::string_view take(std::string_view& rest, std::string_view separators) {
    // Without a separator all of rest is taken, and the min keeps the removal within it. Of "\r\n"
    // only the first character is removed, which leaves an empty piece that the caller must skip.
    const std::string_view taken = rest.substr(0, rest.find_first_of(separators));
    rest.remove_prefix(std::min(taken.size() + 1, rest.size()));
    return taken;
}

/// "T  1U" chooses a block, and "N 101 text" gives a line of one of its texts.
namespace language_line {
// Keeps the substr calls at positions 2 and 3 within the line; they throw beyond its end.
constexpr std::size_t shortest = 4;
constexpr std::size_t block_name = 3;
constexpr std::size_t key = 2;
constexpr std::size_t key_digits = 3;
constexpr std::size_t text = 6;
}  // namespace language_line

}  // namespace

std::span<const texts::TextLine> MessageTexts::built_in(int number) const {
    const auto by_number = [](const texts::TextLine& left, const texts::TextLine& right) {
        return left.number < right.number;
    };
    for (const texts::TextSet* const set : identity_.text_sets) {
        // The search is binary, so each set must be sorted by number, with the lines of a text in
        // their order. The first set that has the number supplies all the built-in lines.
        const auto [first, last] = std::equal_range(set->lines.begin(), set->lines.end(),
                                                    texts::TextLine{number}, by_number);
        if (first != last)
            return {first, last};
    }
    return {};
}

std::optional<std::string> MessageTexts::message_text_get(int number, int line) const {
    const std::size_t index = std::max(line, 1) - 1;
    std::string text;
    if (const auto found = replacements_.find(number);
        found != replacements_.end() && index < found->second.size())
        text = found->second[index];
    else if (const auto lines = built_in(number); index < lines.size())
        text = lines[index].text;
    else
        return std::nullopt;

    // "S=Sim" and its like are read by the program, and must stay whole.
    if (numbers_shown_ && text.size() >= number_width && text[text.size() - 3] != '=')
        text.replace(text.size() - number_width, number_width, message_number_show(number));
    return text;
}

std::vector<std::string> MessageTexts::lines(int number) const {
    std::vector<std::string> lines;
    while (auto line = message_text_get(number, static_cast<int>(lines.size()) + 1))
        lines.push_back(std::move(*line));
    return lines;
}

std::optional<int> MessageTexts::block_named(std::string_view name) const {
    for (std::string_view list = identity_.text_set_list; !list.empty();) {
        std::string_view item = take(list, ",");
        // An item such as "3=1U" gives block 3, and what take leaves of it is the name "1U".
        const int block = decimal_parse(take(item, "="));
        if (item == name)
            return block;
    }
    return std::nullopt;
}

void MessageTexts::language_file_load(Files& files) {
    replacements_.clear();
    logo_wanted_ = true;
    const FileContent file = file_load(files, "lingua.zo");
    std::optional<int> block;
    for (std::string_view rest = file.bytes; !rest.empty();) {
        const std::string_view line = take(rest, "\r\n");
        if (line.size() < language_line::shortest)
            continue;
        if (line.starts_with("LOGO=NO")) {
            logo_wanted_ = false;
        } else if (line.front() == 'T') {
            std::string_view name = line.substr(language_line::block_name);
            // An unknown name clears block, so the N lines after it are passed over up to the next
            // known block.
            block = block_named(take(name, " \t\x1A"));
        } else if (line.front() == 'N' && block) {
            const int key =
                decimal_parse(line.substr(language_line::key, language_line::key_digits));
            // A line that ends with its number, such as "N 101", gives an empty text instead of a
            // position past the end.
            const std::string_view text =
                line.substr(std::min(language_line::text, line.size()), longest_line);
            // Under block 2, "N 101" adds to text 2101; the same key again becomes its next line.
            replacements_[*block * keys_per_block + key].emplace_back(text_until_end(text));
        }
    }
}

// Upper and lower case count as the same here, and the first set with the name wins.
std::span<const texts::MenuLine> MessageTexts::menu(std::string_view name) const {
    for (const texts::TextSet* const set : identity_.text_sets)
        for (const texts::MenuResource& resource : set->menus)
            if (text_upper(resource.name) == text_upper(name))
                return resource.lines;
    return {};
}

std::optional<Icon> MessageTexts::icon(int function_text) const {
    for (const texts::TextSet* const set : identity_.text_sets)
        for (const texts::IconChoice& choice : set->icons)
            if (choice.function_text == function_text)
                return Icon{symbol_svg(choice.symbol), symbol_svg(choice.badge)};
    return std::nullopt;
}

std::string message_number_show(int number) {
    constexpr int first_lettered_block = 10;
    std::string text = padded(decimal_format(number, number_width), number_width);
    // Blocks 10 to 13 give A to D, and 14 and above all give E.
    if (const int block = number / keys_per_block; block >= first_lettered_block)
        text.front() = static_cast<char>(std::min('A' + block - first_lettered_block, int{'E'}));
    return text;
}

std::string_view symbol_svg(std::string_view name) {
    for (const texts::Symbol& symbol : texts::symbols.symbols)
        if (symbol.name == name)
            return symbol.svg;
    return {};
}

}  // namespace kadro
