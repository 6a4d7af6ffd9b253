/*
 * Shows the cell of a print format as a picture of letters and lets the user type in it.
 * print_format_cell_edit builds a CellPicture from the format's records, picture_edit changes that
 * copy key by key while CellWindow scrolls and draws it, and fields_replace turns the picture back
 * into records if it differs. F7 switches between the single and the double period; Escape and the
 * page keys end the editing. print_format_preview draws the same window once, without reading
 * keys.
 */
#include "records/formats/cell_editor.h"

#include <algorithm>

#include "data_format/text.h"
#include "framework/console.h"
#include "records/dictionary/letter_table.h"
#include "records/entry/message_line.h"
#include "records/fields/character_input.h"
#include "records/fields/grid_cursor.h"
#include "records/fields/help_relations.h"
#include "records/formats/cell_picture.h"
#include "records/formats/messages.h"
#include "records/formats/print_format.h"
#include "records/workspace.h"

namespace kadro::records {
namespace {

constexpr int cell_layout = 1002;
constexpr int view_layout = 1001;
constexpr int view_window = 3;
constexpr int help_row = 2;
constexpr int view_row = 13;
constexpr int narrowest_window = 18;

/// What the screen needs around the window.
constexpr int spare_rows = 9;
constexpr int spare_columns = 6;

/// The cell's window. A cell that is larger than the screen scrolls in it.
class CellWindow {
public:
    // Takes the smaller of cell and screen: with 25 rows and 80 columns at most 16 lines and 74
    // columns show at a time. A cell of 5 columns still opens a window 18 wide, while columns_
    // stays 5. The picture is held by reference and must outlive this object.
    CellWindow(Console& console, const CellPicture& picture, std::string_view format_number)
        : console_(console), picture_(picture),
          lines_(std::min(picture.lines(), console.rows() - spare_rows)),
          columns_(std::min(picture.columns(), console.columns() - spare_columns)) {
        console.windows().window_layout_open(
            cell_layout,
            {.slot = cell_window,
             .row = -6,
             .column = -3,
             .height = lines_,
             .width = std::max(columns_, narrowest_window),
             .title =
                 console.message_line(format_msg::cell_title).append(" ").append(format_number)});
    }

    /// Scrolls the cursor's place into view, and tells the cursor where the cell then lies.
    void draw(GridCursor& cursor) {
        lines_above_ = std::clamp(lines_above_, cursor.row - lines_, cursor.row - 1);
        columns_left_ = std::clamp(columns_left_, cursor.column - columns_, cursor.column - 1);
        cursor.row_origin = 1 - lines_above_;
        cursor.column_origin = 1 - columns_left_;

        console_.windows().select(cell_window);
        for (int row = 1; row <= lines_; ++row) {
            std::string text = picture_.line(lines_above_ + row).substr(columns_left_, columns_);
            // Only the copy for the screen is localised. The picture keeps the stored letters,
            // which is why picture_edit converts a typed letter back before putting it.
            for (char& item : text)
                item = letter_localize(console_.texts(), item, LetterClass::element_kind);
            console_.field_show(text, row + 1, 2, columns_, Colour::selected, TextFlow::cells);
        }
    }

private:
    Console& console_;
    const CellPicture& picture_;
    int lines_;
    int columns_;
    int lines_above_ = 0;
    int columns_left_ = 0;
};

/// Until Escape, F7 or a page key.
Key picture_edit(Workspace& workspace, CellPicture& picture, std::string_view format_number) {
    Console& console = workspace.console();
    CellWindow window(console, picture, format_number);
    GridCursor cursor{
        .last_column = picture.columns(), .last_row = picture.lines(), .window = cell_window};
    // A character typed into the last column leaves the cursor there: the next one would fall on
    // it too and put out the one before without a word.
    bool last_column_typed = false;
    for (;;) {
        help_window_show(console, format_msg::cell_help, {}, help_row,
                         HelpWindowEnd::with_next_input);
        window.draw(cursor);
        auto [key, typed] = character_input(console, cursor.row_origin + cursor.row,
                                            cursor.column_origin + cursor.column);
        message_line_clear(console);
        // Delete counts as typing a blank and so passes the same refusal test as any letter. The
        // key itself stays what it was, so this never counts as a character typed into the last
        // column.
        if (key == Key::delete_forward)
            typed = ' ';
        const bool on_last_column =
            typed && key == Key::right && cursor.column == cursor.last_column;
        // In a cell of 5 columns the first character typed into column 5 is stored and sets the
        // mark. The next one is turned away here, before it reaches the picture, and the mark
        // stays set until some other input comes.
        if (on_last_column && last_column_typed) {
            field_message_show(console, format_msg::past_cell_edge);
            continue;
        }
        last_column_typed = on_last_column;
        // The refusal is asked for only when there is a character to store. A refused one leaves
        // the picture alone, but its key still goes on to the cursor below.
        if (typed && !workspace.change_refused())
            picture.put(cursor.row, cursor.column,
                        letter_internalize(console.texts(), *typed, LetterClass::element_kind));

        key = cursor.grid_cursor_move(key, console.click());
        // The small window with the name of the view works as a button: a click on it counts as F7
        // and so switches the view.
        if (key == Key::click && console.click().window == view_window)
            return Key::f7;
        if (key == Key::escape || key == Key::f7 || key == Key::page_down || key == Key::page_up)
            return key;
    }
}

// Drops the format's cell fields of this view and appends those read from the picture; the other
// view's fields and all other records stay. The number of records may change, so positions behind
// this format must be looked up again afterwards.
void fields_replace(RecordTable& formats, int format, const CellPicture& picture, CellView view) {
    std::vector<DataRecord> records = formats.entity_read(format);
    std::erase_if(records, [&](const DataRecord& record) { return is_cell_field(record, view); });
    for (const DataRecord& field : picture.fields())
        records.push_back(field);
    formats.entity_write(format, records);
}

}  // namespace

void print_format_preview(Workspace& workspace, RecordTable& formats, int format) {
    Console& console = workspace.console();
    const WindowScope scope(console.windows());
    if (!has_cell(format_type(formats.entity(format))))
        return console.windows().text_window_close(cell_window);

    // Only a blank is filled, so a '0' or '2' that was chosen stays. This is a change to the table
    // made by merely looking, hence the test for view-only mode.
    const int options = formats.entity_record_find(format, format_options::code);
    if (options != no_record && formats[options].is_blank(format_options::graphics) &&
        !workspace.view_only())
        formats.field_write(options, format_options::graphics, '1');

    const CellPicture picture(formats.entity(format), CellView::single_period);
    GridCursor corner;
    // The object ends with this line, but it has no destructor that closes the window, so the
    // drawn cell stays on the screen.
    CellWindow(console, picture, formats[format].text(format_head::number)).draw(corner);
}

Key print_format_cell_edit(Workspace& workspace, RecordTable& formats, int format) {
    Console& console = workspace.console();
    // A copy of its own, because fields_replace rewrites the format's records while the number is
    // still needed for the title of the next view.
    const std::string number{formats[format].text(format_head::number)};
    console.field_help_line_show(format_msg::cell_function, format_msg::cell_help);
    for (bool doubles = false;; doubles = !doubles) {
        const std::string view_name =
            console.message_line(doubles ? format_msg::double_view : format_msg::single_view);
        const OpenWindow view_label(console.windows(), view_layout,
                                    {.slot = view_window,
                                     .row = view_row,
                                     .column = 2,
                                     .width = length_of(view_name),
                                     .title = console.message_line(format_msg::cell_title)});
        console.window_text_show(view_name, 2, 2, Colour::highlight, TextFlow::prose);

        // The picture does not show every item's number, so fields are only rebuilt from it after
        // a change.
        const CellView view = doubles ? CellView::double_period : CellView::single_period;
        // Read anew in each round, so what was changed in the single view also shows in a double
        // view that borrows its fields. Once such a borrowed picture is changed, all of it is
        // stored as double-period fields, and the format then has a double cell of its own.
        const CellPicture stored(formats.entity(format), view);
        CellPicture picture = stored;
        const Key key = picture_edit(workspace, picture, number);
        if (picture != stored)
            fields_replace(formats, format, picture, view);
        if (key != Key::f7) {
            console.windows().text_window_close(cell_window);
            return key;
        }
    }
}

}  // namespace kadro::records
