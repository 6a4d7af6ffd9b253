/*
 * Offers the menu bar and then opens the school's general data in a form, whose rows and columns
 * are fixed in the table here. The editing itself is left to school_data_edit.
 */
#include "main_menu_1/settings/establishment_form.h"

#include "records/module/menu_bars.h"
#include "records/module/school_data_form.h"
#include "records/workspace.h"

namespace kadro::main_menu_1 {
namespace {

using records::Display;
using records::form_field;

constexpr int left = 2;
constexpr int school_name_label = 10440;
constexpr int school_name_column = 27;

// The second number is the row; gaps between rows set the groups apart. The two name lines carry
// no labels because the form text on row 14 serves both. Fields marked display_only are shown but
// not open to entry.
constexpr records::LayoutEntry layout[] = {
    form_field("alnd", 3, left),
    form_field("asnr", 4, left),
    form_field("aanf", 5, left).shown_as(Display::date),
    form_field("aend", 6, left).shown_as(Display::date),
    form_field("aub1", 8, left),
    form_field("aub2", 9, left),
    form_field("amit", 11, left),
    form_field("awoc", 12, left),
    records::form_text(school_name_label, 14, left),
    form_field("atx1", 14, school_name_column).unlabelled().display_only(),
    form_field("atx2", 15, school_name_column).unlabelled().display_only(),
    form_field("alup", 17, left).shown_as(Display::time_stamp).display_only(),
    form_field("alop", 18, left).shown_as(Display::time_stamp).display_only(),
    form_field("aplv", 19, left).display_only(),
};

}  // namespace

void menu1_establishment_form(records::Workspace& workspace) {
    // Must come first, as the next call runs the form.
    records::menu_bar_offer(workspace.console(), records::main_menu_bar, {Key::f2});
    school_data_edit(workspace, layout);
}

}  // namespace kadro::main_menu_1
