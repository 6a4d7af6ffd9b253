// A module's numbered texts: the built-in ones, and those that the language file puts in their
// place.
#pragma once

#include "framework/program/module_identity.h"
#include "platform/window.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kadro {

class Files;

class MessageTexts {
public:
    static constexpr int longest_line = 80;

    explicit MessageTexts(const ModuleIdentity& identity) : identity_(identity) {}

    /// A line as it is stored, or nothing. Lines count from 1; 0 also gives the first.
    std::optional<std::string> message_text_get(int number, int line = 1) const;
    /// All lines of a text; none when there is no such text.
    std::vector<std::string> lines(int number) const;
    bool exists(int number) const { return message_text_get(number).has_value(); }

    /// Reads lingua.zo of the working folder, if there is one, in place of what was read before.
    void language_file_load(Files& files);
    /// False after the line "LOGO=NO".
    bool logo_wanted() const { return logo_wanted_; }

    /// A translator's aid: each text then ends in its own number.
    void numbers_shown_toggle() { numbers_shown_ = !numbers_shown_; }
    bool numbers_shown() const { return numbers_shown_; }

    /// Empty when the module has no menu of that name.
    std::span<const texts::MenuLine> menu(std::string_view name) const;
    /// The button icon of a function text.
    std::optional<Icon> icon(int function_text) const;

private:
    std::span<const texts::TextLine> built_in(int number) const;
    std::optional<int> block_named(std::string_view name) const;

    const ModuleIdentity& identity_;
    std::map<int, std::vector<std::string>> replacements_;
    bool logo_wanted_ = true;
    bool numbers_shown_ = false;
};

/// A message number in four columns; from 10000 on the thousands become a letter: 12345 is "C345".
std::string message_number_show(int number);

/// The SVG of a built-in symbol; empty when there is none of that name.
std::string_view symbol_svg(std::string_view name);

}  // namespace kadro
