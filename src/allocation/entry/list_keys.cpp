/*
 * Fills the key bar from one table of functions by kind, and makes the menu follow the bar.
 * function_key_texts_set has to run before screen_menu_set, because menu_bar_follow_keys sets the
 * menu items by is_offered, which reads the bar as it stands. A function taken off the bar in
 * between is therefore disabled in the menu too.
 */
#include "allocation/entry/list_keys.h"

#include "allocation/commands.h"
#include "allocation/program/screen_functions.h"
#include "framework/console.h"
#include "records/entry/key_bars.h"
#include "records/entry/messages.h"

#include <algorithm>

namespace kadro::allocation {
namespace {

namespace msg {
constexpr int lessons_shift_bar = 3505;
constexpr int lessons_control_bar = 3506;
constexpr int elements_control_bar = 3507;
constexpr int elements_shift_bar = 3551;
}  // namespace msg

// One function with the letters of the kinds whose lists have it. A key may have several rows for
// different kinds, as Shift+F5 has one for L and one for U.
struct Offer {
    std::string_view kinds;
    KeyFunction function;
};

constexpr Offer offers[] = {
    {"U", {list_key::couple, 3552, 4412}},
    {"UKLRFHSGM", {list_key::series_change, 10563, 4414}},
    {"L", {list_key::qualifications, 3561, 4561}},
    {"U", {list_key::copy, 3555, 4415}},
    {"U", {list_key::delete_lessons, 3556, 4416}},
    {"KLRFHSGM", records::rename_function},
    {"KLF", {list_key::sums, 3562, 4562}},
    {"U", {list_key::sums, 3569, 4562}},
    {"UKLRH", {list_key::timetable, timetable_function.text, timetable_function.help}},
    {"U", {list_key::propose, 3553, 4422}},
    {"U", {list_key::next_open, 3554, 4424}},
    {"U", {list_key::last_year, 3557, 4425}},
    {"U", {list_key::open_teachers, 3558, 4419}},
    {"U", {list_key::chosen_day, 3573, 4573}},
    {"KLR", {Key::control_f9, 3567, 4431}},
    {"U", {Key::control_f9, 3572, 4432}},
    {"U", {list_key::free_elements, 3560, 4560}},
};

/// The items of the three rows of keys have ids in three different ranges.
int menu_id_of(int function) {
    constexpr int ids_per_row = 100;
    // Functions count from 1, hence the subtraction before the division. With ten keys to a row,
    // function 10 still adds 10, while function 11 belongs to the next row and adds 111.
    return command::first_function + (function - 1) / FunctionKeyBar::keys_per_row * ids_per_row +
           function;
}

}  // namespace

void function_key_texts_set(Console& console, ElementKind kind) {
    const bool lessons = kind == ElementKind::lesson;
    FunctionKeyBar& bar = console.key_bar();
    bar.function_key_bar_show({records::entry_msg::list_bar,
                               lessons ? msg::lessons_shift_bar : msg::elements_shift_bar,
                               lessons ? msg::lessons_control_bar : msg::elements_control_bar},
                              records::list_key_functions());
    // Removing and setting need two passes. In a single one, the row for L would put Shift+F5 on
    // the bar and the later row for U would take it off again.
    for (const Offer& offer : offers)
        bar.function_remove(offer.function.key);
    for (const Offer& offer : offers) {
        if (offer.kinds.find(letter_of(kind)) == std::string_view::npos)
            continue;
        bar.function_set(offer.function);
        bar.function_key_label_set(offer.function.key, 0);
    }
}

void screen_menu_set(Console& console, ElementKind kind) {
    menu_bar_follow_keys(console, kind == ElementKind::lesson ? lessons_menu_bar : entry_menu_bar);
}

void menu_bar_follow_keys(Console& console, int screen_id) {
    console.menus().menu_bar_set(screen_id);
    // Items are switched both ways, so none keeps its state from the list shown before.
    for (int function = 1; function <= FunctionKeyBar::row_count * FunctionKeyBar::keys_per_row;
         ++function)
        console.menus().menu_item_enable(menu_id_of(function),
                                         is_offered(console, function_key(function)));
}

bool is_offered(Console& console, Key key) {
    return std::ranges::count(console.key_bar().functions(), key, &KeyFunction::key) > 0;
}

}  // namespace kadro::allocation
