/*
 * Gives the lists of master data their fields, key bar, keys and line storage by overriding the
 * hooks of the entry screen. Two switches decide what a list shows: the state held in
 * `extra_fields_`, and `week_view_` for lesson groups. A key turns a switch and `field_map_renew`
 * follows, with the extra fields going before the weeks. Loading and storing a line go by the map
 * that the view holds at that moment. Keys not dealt with here are handed down to the screen's
 * common functions.
 */
#include "records/entry/master_data_hooks.h"

#include "data_format/lesson.h"
#include "data_format/text.h"
#include "framework/console.h"
#include "records/checks/element_lookup.h"
#include "records/dictionary/master_data.h"
#include "records/entry/deletion_followers.h"
#include "records/entry/entry_screen.h"
#include "records/entry/key_bars.h"
#include "records/entry/key_rename.h"
#include "records/entry/kind_chooser.h"
#include "records/entry/message_line.h"
#include "records/entry/messages.h"
#include "records/requests/request_editor.h"
#include "records/workspace.h"

namespace kadro::records {

namespace {

constexpr Key extra_fields_key = Key::shift_f10;
constexpr KeyFunction weeks_function{Key::f10, 1854, 2885};

bool is_one_of(ElementKind kind, std::string_view letters) {
    return letters.find(letter_of(kind)) != std::string_view::npos;
}

bool has_requests(ElementKind kind) {
    return is_one_of(kind, "UKLRFH");
}

bool has_column_groups(ElementKind kind) {
    return is_one_of(kind, "UKLRF");
}

// Judges by the view's own map, since `extra_fields_` is switched before the map is renewed and
// the two can differ in between. The sign is a label of its own on the last field, so the map
// needs at least one field.
bool shows_extra_fields(const ListView& view) {
    return !view.map().fields.back().own_label.empty();
}

/// The extra fields only let the user look around, print, and go back.
Key extra_view_key(Key key) {
    // Both keys lead back, because `function_key` turns the extra fields off on
    // `extra_fields_key`. This test has to come first, as F10 would otherwise fall into the range
    // above F8 and be lost.
    if (key == Key::f10 || key == extra_fields_key)
        return extra_fields_key;
    // F5, F6 and whatever sorts above F8 become a plain Enter, while F7 and F8 pass unchanged.
    // This rests on the order of the `Key` values.
    return key == Key::f5 || key == Key::f6 || key > Key::f8 ? Key::enter : key;
}

}  // namespace

MasterDataHooks::MasterDataHooks(Workspace& workspace)
    : workspace_(workspace), extra_fields_(workspace) {}

bool MasterDataHooks::has_week_view() const {
    return workspace_.calendar().week_type_count() > 1;
}

FieldMap MasterDataHooks::field_map_select(ElementKind kind) {
    // The annual periods are hidden in one case: within the allocation, with the setting off.
    // Elsewhere the first test is already true and the setting is not asked.
    const bool annual = !workspace_.in_allocation() || workspace_.settings().annual_periods;
    FieldMap map =
        master_field_map(letter_of(kind), annual ? AnnualPeriods::shown : AnnualPeriods::hidden)
            .value();
    // If no map of extra fields can be built for this kind, the ordinary one stands in, so the
    // screen gets a map either way.
    if (extra_fields_.shown())
        return extra_fields_.extra_fields_screen_build(map).value_or(map);
    if (kind == ElementKind::lesson_group && week_view_ && has_week_view())
        return lesson_group_weeks_field_map(workspace_.calendar().week_type_count());
    return map;
}

void MasterDataHooks::screen_set_up(EntryScreen& screen) {
    workspace_.screen_heading_show(extra_fields_.shown() ? entry_msg::extra_fields
                                                         : kind_title(screen.kind()));
    key_bar_show(screen);
}

void MasterDataHooks::key_bar_show(EntryScreen& screen) {
    FunctionKeyBar& bar = screen.console().key_bar();
    // Lessons and a view-only workspace get neither the shift row nor renaming; `key_rename` turns
    // lessons away as well.
    if (screen.kind() == ElementKind::lesson || workspace_.view_only()) {
        bar.function_key_bar_show({entry_msg::list_bar}, list_key_functions());
    } else {
        bar.function_key_bar_show({entry_msg::list_bar, entry_msg::list_shift_bar},
                                  list_key_functions());
        bar.function_set(rename_function);
    }
    // Has to come after the bar is filled, since it takes functions out of it again.
    absent_functions_remove(screen);
}

void MasterDataHooks::absent_functions_remove(EntryScreen& screen) const {
    FunctionKeyBar& bar = screen.console().key_bar();
    // F10 stays in the bar here, because `extra_view_key` makes it the way back. The early return
    // keeps the tests below from removing or relabelling it.
    if (extra_fields_.shown()) {
        for (const Key key : {Key::f5, Key::f6, Key::f9, rename_function.key})
            bar.function_remove(key);
        return;
    }
    if (!has_requests(screen.kind()))
        bar.function_remove(Key::f9);
    // With a single week type, lesson groups get no weeks key and are judged by their column
    // groups like the other kinds.
    if (screen.kind() == ElementKind::lesson_group && has_week_view()) {
        bar.function_set(weeks_function);
        bar.function_key_label_set(Key::f10, entry_msg::weeks);
    } else if (!has_column_groups(screen.kind())) {
        bar.function_remove(Key::f10);
    }
}

void MasterDataHooks::screen_left(EntryScreen& screen) {
    if (screen.kind() == ElementKind::holiday)
        workspace_.day_sets_setup();
    // Values that could not be saved stay loaded, and the next list offers them again.
    if (extra_fields_.shown())
        extra_fields_.extra_fields_toggle();
    // The next list of lesson groups opens with its usual columns.
    week_view_ = false;
}

Key MasterDataHooks::function_key(EntryScreen& screen, Key key) {
    // The translated key is assigned back to `key`, so the call at the end hands down the
    // translated one too.
    switch (key = extra_fields_.shown() ? extra_view_key(key) : key) {
    case Key::f6:
        // F6 reaches the common function when no lesson names the element, or when changes are
        // allowed and `lessons_release` answers true. `change_refused` is asked first, so that no
        // lessons are released for a change that is then refused.
        if (element_references_count(screen.table(), screen.kind(), screen.current_key()) > 0 &&
            (screen.change_refused() || !lessons_release(screen)))
            return Key::enter;
        break;
    case Key::f9: requests_open(screen); return Key::enter;
    case Key::f10:
        if (screen.kind() != ElementKind::lesson_group || !has_week_view())
            break;
        week_view_ = !week_view_;
        screen.field_map_renew();
        return Key::enter;
    case rename_function.key: key_rename(screen); return Key::enter;
    case extra_fields_key: extra_fields_toggle(screen); return Key::enter;
    default: break;
    }
    return screen.entry_function_key(key);
}

bool MasterDataHooks::lessons_release(EntryScreen& screen) {
    screen.console().message_show(
        {.messages = {entry_msg::delete_lessons_first},
         .lines = {related_lessons_name(screen.console(), screen.table(), screen.kind(),
                                        screen.current_key())}});
    // False makes `function_key` drop the F6, so the element stays. An override that has released
    // the lessons answers true, and the deletion goes on.
    return false;
}

void MasterDataHooks::requests_open(EntryScreen& screen) {
    if (screen.on_separator() || !has_requests(screen.kind()))
        return;
    const FieldDescriptor& field = screen.current_field();
    std::optional<LineElement> element;
    // In a lesson line's field that refers to another element, the requests are opened with that
    // element as well; otherwise `element` stays empty and the line alone counts.
    if (field.record == lesson_line::code && field.kind == FieldKind::reference)
        element = LineElement{field.target, screen.current_value()};
    reference_name_show(screen.console(), "");
    time_requests_open(workspace_, screen.current_line(), element);
    // The requests may leave another heading and key bar behind, so the list sets up its own
    // again.
    screen.screen_set_up();
}

void MasterDataHooks::key_rename(EntryScreen& screen) {
    if (screen.kind() == ElementKind::lesson || screen.on_separator())
        return;
    // Copied before the renaming, since `current_key` gives the new key afterwards. Extra fields
    // are found by key, so without `values_copy` the renamed element would appear without its
    // values.
    const std::string old_key = screen.current_key();
    if (element_key_rename(workspace_, screen.current_head()))
        extra_fields_.values_copy(screen.view().map(), old_key, screen.current_key());
}

void MasterDataHooks::extra_fields_toggle(EntryScreen& screen) {
    // Switching on needs a map of extra fields for this kind, and without one the key has no
    // effect. Switching off is not held back.
    if (!extra_fields_.shown() && !extra_fields_.extra_fields_screen_build(screen.view().map()))
        return;
    // Switch first, then renew: `field_map_select` reads this state to choose the fields.
    extra_fields_.extra_fields_toggle();
    screen.field_map_renew();
}

WorkArea MasterDataHooks::line_load(const ListView& view, int line) {
    if (!shows_extra_fields(view))
        return EntryHooks::line_load(view, line);
    return extra_fields_.extra_fields_work_load(
        view.map(), view.table()[line].text(view.map().key_field().place));
}

bool MasterDataHooks::line_store(const ListView& view, int line, WorkArea& area) {
    if (!shows_extra_fields(view))
        return EntryHooks::line_store(view, line, area);
    return extra_fields_.extra_fields_work_store(area);
}

void MasterDataHooks::list_heading_complete(const ListView& view, HeadingLines& lines) {
    const int first_week = view.map().entry_find("gw01");
    if (first_week < 0 || !view.columns().shows(first_week))
        return;
    // The weeks are joined to the name, so their heading is written here: the word one place
    // before them, and over each its week type's letter.
    text_place(lines[1], view.columns().place(first_week),
               workspace_.console().message_line(entry_msg::weeks));
    // The weeks must be the last entries of the map, since the loop runs to its end. With
    // `first_week` 5 and 8 entries, `week` goes from 0 to 2 and the letters are A, B and C.
    for (int week = 0; first_week + week < view.map().entry_count(); ++week)
        text_place(lines[2], view.columns().place(first_week + week) + 1,
                   std::string(1, static_cast<char>('A' + week)));
}

}  // namespace kadro::records
