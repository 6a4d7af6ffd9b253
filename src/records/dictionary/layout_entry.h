// Where and how a list or a form shows one field.
#pragma once

#include <cstdint>
#include <string_view>

#include "data_format/flags.h"

namespace kadro::records {

/// How a stored value becomes the text on the screen, and back.
enum class Display {
    plain,
    decimals,
    date,        ///< yymmdd, or a day of the school year as mmdd
    weekday,     ///< a digit, shown as the day's abbreviation
    period,      ///< counted from 1, shown in the school's numbering
    state,       ///< the letters I, X and L of a lesson's run-time flags
    unplaced,    ///< a lesson's periods that have no place yet
    time_stamp,  ///< yymmddhhmm
};

enum class LayoutFlag : std::uint16_t {
    copied = 0x01,  ///< a new entity takes the value of the one above
    open = 0x02,    ///< a new entity gets '?'
    hidden = 0x04,
    display_only = 0x08,  ///< the cursor passes over it
    keeps_value = 0x10,   ///< takes the cursor, but no change
    confirmed = 0x20,     ///< a change has to be confirmed
    joined = 0x40,        ///< stands under the heading of the column before it
    highlighted = 0x80,
    value_first = 0x100,  ///< in forms: the label follows the value
    unlabelled = 0x200,   ///< in forms
    label_highlighted = 0x400,
};

/// The column group of the columns that every page of a list shows.
inline constexpr int every_page = -1;

/// Tables build an entry with `list_column`, `form_field` or `form_text` and the members that
/// return a changed copy.
struct LayoutEntry {
    /// The descriptor's name; empty for a text in a form.
    std::string_view name;
    /// Of a list column; 0 is the field's length and a blank.
    int width = 0;
    /// F10 steps through the column groups of a list.
    int group = 0;
    int row = 0;  ///< in a form
    int column = 0;
    /// The heading or label; 0 is the descriptor's.
    int text = 0;
    int text_lines = 1;
    Display display = Display::plain;
    int decimals = 0;
    /// The function key (1-30) that a click on the current field of this column stands for.
    int function_key = 0;
    Flags<LayoutFlag> flags{};

    constexpr bool has(LayoutFlag flag) const { return flags.has(flag); }
    constexpr bool is_text() const { return name.empty(); }
    constexpr bool takes_cursor() const {
        return !is_text() && !flags.has_any({LayoutFlag::hidden, LayoutFlag::display_only});
    }

    constexpr LayoutEntry with(LayoutFlag flag) const {
        LayoutEntry changed = *this;
        changed.flags.set(flag);
        return changed;
    }
    constexpr LayoutEntry copied() const { return with(LayoutFlag::copied); }
    constexpr LayoutEntry joined() const { return with(LayoutFlag::joined); }
    constexpr LayoutEntry display_only() const { return with(LayoutFlag::display_only); }
    constexpr LayoutEntry value_first() const { return with(LayoutFlag::value_first); }
    constexpr LayoutEntry unlabelled() const { return with(LayoutFlag::unlabelled); }
    constexpr LayoutEntry shown_as(Display value) const {
        return set(&LayoutEntry::display, value);
    }
    constexpr LayoutEntry with_decimals(int count) const {
        return shown_as(Display::decimals).set(&LayoutEntry::decimals, count);
    }
    constexpr LayoutEntry labelled(int number) const { return set(&LayoutEntry::text, number); }

private:
    template <typename Value>
    constexpr LayoutEntry set(Value LayoutEntry::*member, Value value) const {
        LayoutEntry changed = *this;
        changed.*member = value;
        return changed;
    }
};

constexpr LayoutEntry list_column(int group, std::string_view name, int width = 0) {
    return {.name = name, .width = width, .group = group};
}

/// A label at that place of the form's window, and the value behind it.
constexpr LayoutEntry form_field(std::string_view name, int row, int column) {
    return {.name = name, .row = row, .column = column};
}

constexpr LayoutEntry form_text(int text, int row, int column, int lines = 1) {
    return {.name = {}, .row = row, .column = column, .text = text, .text_lines = lines};
}

}  // namespace kadro::records
