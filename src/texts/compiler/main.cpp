// Turns the files of one text set into C++: text_compiler SET OUTPUT INPUT...
// A fault in a file stops the build with its place.

#include "data_format/code_page.h"
#include "data_format/text.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace kadro {
namespace {

using std::filesystem::path;

constexpr int longest_text_line = 80;
/// A menu line goes one level down for each two blanks before its label.
constexpr std::size_t blanks_per_menu_level = 2;
/// A menu line that begins so takes in the lines of another file.
constexpr std::string_view menu_include = "@ ";

/// A C++ expression for these bytes.
std::string literal(std::string_view bytes) {
    std::ostringstream out;
    out << '"' << std::oct;
    for (const unsigned char byte : bytes) {
        if (byte < ' ' || byte > '~' || byte == '"' || byte == '\\' || byte == '?')
            out << '\\' << (byte >> 6) << (byte >> 3 & 7) << (byte & 7);
        else
            out << byte;
    }
    out << "\"sv";
    return out.str();
}

/// Takes the text up to a separator off the front.
std::string_view take(std::string_view& rest, char separator) {
    const std::string_view taken = rest.substr(0, rest.find(separator));
    rest.remove_prefix(std::min(taken.size() + 1, rest.size()));
    return taken;
}

int number_of(std::string_view digits) {
    int number = 0;
    const char* const end = digits.data() + digits.size();
    if (digits.empty() || std::from_chars(digits.data(), end, number).ptr != end)
        throw std::runtime_error("a number is expected, not \"" + std::string(digits) + '"');
    return number;
}

std::string code_page_text(std::string_view utf8) {
    std::string text;
    while (!utf8.empty()) {
        const char32_t character = code_page::utf8_take(utf8);
        const std::optional<char> byte = from_unicode(character);
        if (!byte)
            throw std::runtime_error(to_utf8(character) + " is not in code page 850");
        text += *byte;
    }
    return text.substr(0, text.find('$'));
}

class SetCompiler {
public:
    void file_add(const path& file) {
        if (file.extension() == ".txt")
            lines_read(file, &SetCompiler::text_line_add);
        else if (file.extension() == ".menu")
            lines_read(file, &SetCompiler::menu_line_add);
        else if (file.extension() == ".icons")
            lines_read(file, &SetCompiler::icon_add);
        else
            symbol_add(file);
    }

    void write(const std::string& set, std::ostream& out) const {
        out << "#include \"texts/text_set.h\"\n\nusing namespace std::literals;\n\n"
            << "namespace kadro::texts {\n";
        std::string lines, menus, icons;
        for (const auto& [number, text] : texts_)
            lines += text.rows;
        for (const auto& [number, icon] : icons_)
            icons += icon;
        for (const auto& [name, rows] : menus_)
            menus +=
                '{' + literal(name) + ", " + table(out, "MenuLine", "menu_" + name, rows) + "},\n";
        const std::string tables = table(out, "TextLine", "text_rows", lines) + ", " +
                                   table(out, "MenuResource", "menu_rows", menus) + ", " +
                                   table(out, "IconChoice", "icon_rows", icons) + ", " +
                                   table(out, "Symbol", "symbol_rows", symbols_);
        out << "constinit const TextSet " << set << '{' << tables << "};\n}\n";
    }

private:
    struct Text {
        path file;
        std::string rows;
    };

    /// Writes a table and gives the expression for its span.
    static std::string table(std::ostream& out, std::string_view type, const std::string& name,
                             const std::string& rows) {
        if (rows.empty())
            return "{}";
        out << "constexpr " << type << ' ' << name << "[] = {\n" << rows << "};\n";
        return name;
    }

    void lines_read(const path& file, void (SetCompiler::*add)(const path&, std::string_view)) {
        std::ifstream in(file);
        std::string line;
        for (int line_number = 1; std::getline(in, line); ++line_number) {
            try {
                if (!is_blank(line) && line.front() != '#')
                    (this->*add)(file, line);
            } catch (const std::runtime_error& fault) {
                throw std::runtime_error(file.string() + ':' + std::to_string(line_number) +
                                         ": error: " + fault.what());
            }
        }
    }

    void text_line_add(const path& file, std::string_view line) {
        const int number = number_of(take(line, ' '));
        const std::string bytes = code_page_text(line);
        Text& text = texts_.try_emplace(number, Text{.file = file}).first->second;
        if (text.file != file)
            throw std::runtime_error("text " + std::to_string(number) + " is also in " +
                                     text.file.string());
        if (length_of(bytes) > longest_text_line)
            throw std::runtime_error("the line is longer than " +
                                     std::to_string(longest_text_line) + " characters");
        text.rows += '{' + std::to_string(number) + ", " + literal(bytes) + "},\n";
    }

    void menu_line_add(const path& file, std::string_view line) {
        if (file.extension() == ".menu")
            menu_ = file.stem().string();
        if (line.starts_with(menu_include)) {
            const path piece = file.parent_path() / line.substr(menu_include.size());
            if (!exists(piece))
                throw std::runtime_error(piece.string() + " does not exist");
            return lines_read(piece, &SetCompiler::menu_line_add);
        }
        const std::size_t depth = line.find_first_not_of(' ') / blanks_per_menu_level;
        const std::string_view label = trimmed(take(line, '|'));
        const std::string_view id = trimmed(take(line, '|'));
        menus_[menu_] += '{' + std::to_string(depth) + ", " + literal(label == "-" ? "" : label) +
                         ", " + std::to_string(id.empty() ? 0 : number_of(id)) + ", " +
                         literal(trimmed(line)) + "},\n";
    }

    void icon_add(const path&, std::string_view line) {
        const int number = number_of(take(line, ' '));
        line = trimmed(line);
        const std::string_view symbol = take(line, ' ');
        const std::string row = '{' + std::to_string(number) + ", " + literal(symbol) + ", " +
                                literal(trimmed(line)) + "},\n";
        if (!icons_.try_emplace(number, row).second)
            throw std::runtime_error("function " + std::to_string(number) + " has an icon already");
    }

    void symbol_add(const path& file) {
        std::ostringstream svg;
        svg << std::ifstream(file).rdbuf();
        symbols_ += '{' + literal(file.stem().string()) + ", " + literal(svg.str()) + "},\n";
    }

    std::map<int, Text> texts_;
    std::map<std::string, std::string> menus_;
    std::string menu_;  ///< The one that is being read.
    std::map<int, std::string> icons_;
    std::string symbols_;
};

}  // namespace
}  // namespace kadro

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    try {
        kadro::SetCompiler compiler;
        for (std::size_t i = 2; i < arguments.size(); ++i)
            compiler.file_add(arguments[i]);
        std::ofstream out(arguments.at(1));
        compiler.write(arguments.at(0), out);
        return out.flush() ? 0 : 1;
    } catch (const std::exception& fault) {
        std::cerr << fault.what() << '\n';
        return 1;
    }
}
