// How the entry screen takes the current field, and what follows from a new value.
#include "data_format/lesson.h"
#include "data_format/text.h"
#include "framework/console.h"
#include "framework/program/signals.h"
#include "records/entry/block_field.h"
#include "records/entry/detail_panel.h"
#include "records/entry/entity_edits.h"
#include "records/entry/entry_screen.h"
#include "records/entry/field_entry.h"
#include "records/entry/lesson_rooms.h"
#include "records/entry/message_line.h"
#include "records/entry/messages.h"
#include "records/fields/number_text.h"
#include "records/workspace.h"

namespace kadro::records {

namespace {

constexpr char locked_mark = '!';
constexpr std::string_view lock_field = "udef";

/// The keys that lead away from a new entity downwards, or copy it.
bool needs_entity_key(Key key) {
    return key == Key::f5 || (key > Key::right && key < Key::f1 && key != Key::escape);
}

}  // namespace

/// Enters the current field, and answers the key that ended it.
Key EntryScreen::erfsaz() {
    list_redraw();
    field_help_show();
    // After the help, since a module may put a line of its own in the place of the element's name.
    hooks_.line_entered(*this);
    console().windows().select(whole_screen);

    const FieldDescriptor& field = current_field();
    const int line = current_line();
    const FieldSite site = field_site_select();
    const FieldRules rules{
        .check = [&](DataRecord& record) { return hooks_.field_check(*this, field, record); },
        .change_allowed = [&] { return field_change_allowed(); },
        .discarding_key = view_->lists_lessons() ? Key::none : Key::f7};
    if (field.line_count > 1)
        return block_field_edit(*this, site);

    WorkArea area = view_->line_load(line);
    DataRecord* record = area.record_find(field.record);
    if (record == nullptr || !site.entry.takes_cursor())
        return console().key_wait().key;

    const FieldOutcome outcome = field_enter(workspace_, site, *record, rules);
    console().windows().select(whole_screen);
    if (outcome.changed && on_key_field())
        return key_field_entered(area, outcome.key);
    if (outcome.changed)
        field_store(area);
    const bool key_missing = on_key_field() && key_blank_test(current_value()) &&
                             !current_value().starts_with('?') && !workspace_.view_only();
    return key_missing && needs_entity_key(outcome.key) ? Key::enter : outcome.key;
}

/// The detail panel covers most columns of the list, so while it is open they are entered there.
FieldSite EntryScreen::field_site_select() {
    const FieldDescriptor& field = current_field();
    CellPosition place{.row = first_row + page_.cursor(),
                       .column = view_->columns_of(current_line()).place(entry_index()) + 1};
    if (detail_panel_open_ && field.line_count == 1 && current_entry().takes_cursor())
        place = detail_panel_field_select(*view_, entry_index()).value_or(place);
    return {field, current_entry(), place.row, place.column, Colour::highlight};
}

bool EntryScreen::change_refused() {
    if (workspace_.change_refused())
        return true;
    const bool locked = workspace_.in_allocation() && view_->lists_lessons() && !on_separator() &&
                        table_[current_head()].character(lesson_head::locked) == locked_mark;
    if (locked)
        field_message_show(console(), entry_msg::lesson_locked);
    return locked;
}

bool EntryScreen::field_change_allowed() {
    if (current_field().name != lock_field && change_refused())
        return false;
    if (on_key_field() && !key_is_open()) {
        // Typing over an element's abbreviation would leave its lessons behind, so it is refused,
        // and the user is told where it is done.
        tone_play(console(), Tone::brief);
        field_message_show(console(), entry_msg::key_renamed_elsewhere);
        return false;
    }
    // A line that has only just been opened holds nothing yet that a change could spoil.
    return current_head() == new_head_ || !current_entry().has(LayoutFlag::confirmed) ||
           console().message_show(entry_msg::change_question, BoxKind::yes_preset) == Answer::yes;
}

bool EntryScreen::on_key_field() const {
    const FieldDescriptor& field = current_field();
    return &field == &current_map().key_field() &&
           (field.kind == FieldKind::own_key || field.check == CheckCode::lesson_number);
}

/// Other records refer to a key, so one that has been given is only changed by renaming.
bool EntryScreen::key_is_open() const {
    const std::string key = current_value();
    return is_blank(key) || trimmed_right(key) == "." ||
           (view_->lists_lessons() && new_head_ != no_record);
}

Key EntryScreen::key_field_entered(WorkArea& area, Key key) {
    const FieldDescriptor& field = current_field();
    const int head = current_head();
    std::string entered(*area.field_locate(field));
    data_change_mark();

    if (entered.starts_with(separator_mark)) {
        const DataRecord separator = DataRecord(field.record).set(field.place, entered);
        table_.entity_write(head, std::span(&separator, 1));
        separator_entry_ = 0;
        // A heading line is no new lesson any more: its key is kept as any heading line's, since
        // one typed over it would leave a lesson without a line.
        new_head_ = no_record;
        page_.list_page_rebuild(*view_);
        return key;
    }
    if (field.check == CheckCode::lesson_number)
        entered = number_left_format(number_parse(entered), field.place.width);
    if (const int twin = entity_twin_find(table_, kind(), entered, head); twin != no_record) {
        tone_play(console(), Tone::brief);
        page_.list_page_build(*view_, entity_resort(table_, head, twin));
        page_.cursor_set(0);
        new_head_ = no_record;
        return Key::enter;
    }
    area.field_set(field, entered);
    field_store(area);
    return key;
}

void EntryScreen::field_store(WorkArea& area) {
    const FieldDescriptor& field = current_field();
    if (view_->lists_lessons() && field.record == lesson_line::code &&
        field.kind == FieldKind::reference)
        lesson_line_rooms_follow(table_, *area.record_find(field.record), field.target);
    view_->line_store(current_line(), area);
    page_.list_page_rebuild(*view_);

    if (field.check == CheckCode::element_room)
        lesson_lines_room_set(workspace_, kind(), current_key(), *area.field_locate(field));
    if (view_->lists_lessons() && !hooks_.is_view())
        data_change_mark();
    hooks_.field_changed(*this, field);
}

void EntryScreen::data_change_mark() {
    if (view_->lists_data_file())
        workspace_.data_change_mark();
}

}  // namespace kadro::records
