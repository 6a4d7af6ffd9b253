/*
 * Runs an entry screen whose lines are elements of one kind and whose columns are their time
 * requests. For a line, line_load turns the stored TimeRequests into temporary records, the fields
 * built in field_map_select edit those records, and line_store turns them back and writes the
 * requests if they differ. Headings, rules and the window of sums do not keep positions of their
 * own: they ask block_column, which relies on the order in which field_map_select adds its layout
 * entries. Blocks are numbered from 0, first the days and then the counted weights.
 */
#include "main_menu_1/requests/daily_summary.h"

#include "data_format/code_page.h"
#include "data_format/text.h"
#include "framework/calendar/school_day_field.h"
#include "framework/console.h"
#include "main_menu_1/commands.h"
#include "main_menu_1/requests/day_rows.h"
#include "records/entry/entry_screen.h"
#include "records/entry/key_bars.h"
#include "records/fields/day_part_letter.h"
#include "records/module/menu_bars.h"
#include "records/requests/element_requests.h"
#include "records/workspace.h"

namespace kadro::main_menu_1 {
namespace {

using namespace records;

namespace msg {
constexpr int weight_label = 7389;
constexpr int count_label = 7394;
constexpr int title = 7580;
constexpr int key_bar = 7581;
constexpr int sums = 7582;
constexpr int weight_help = 8580;
constexpr int count_help = 8581;
constexpr int key_help = 8583;
constexpr int key_label = 10301;
constexpr int press_a_key = 10461;
}  // namespace msg

constexpr KeyFunction key_functions[] = {
    {Key::f1, 500},          {Key::f2, 501, 11402}, {Key::f4, 10554, 11404},
    {Key::f8, 10558, 11418}, {Key::f9, 7583, 8582},
};

using PartNames = std::array<std::string_view, day_row::parts.size()>;

// The row is the block of the day and the column is the index in day_row::parts, so
// weight_names[2][1], "tmiv", is the morning of day 3. Rows past the school's number of days stay
// unused.
constexpr std::array<PartNames, max_week_days> weight_names{{
    {"tmot", "tmov", "tmon"},
    {"tdit", "tdiv", "tdin"},
    {"tmit", "tmiv", "tmin"},
    {"tdot", "tdov", "tdon"},
    {"tfrt", "tfrv", "tfrn"},
    {"tsat", "tsav", "tsan"},
    {"tsot", "tsov", "tson"},
}};
// The rows follow day_row::counted_weights, so "tu3t" counts whole days at -3. The number of rows
// also enters block_count, so both arrays must keep the same length.
constexpr std::array<PartNames, day_row::counted_weights.size()> count_names{{
    {"tu3t", "tu3v", "tu3n"},
    {"tu2t", "tu2v", "tu2n"},
    {"tu1t", "tu1v", "tu1n"},
}};

/// The key, each day and each counted weight take this much of a line, the rule behind included.
constexpr int block_width = 7;
constexpr int sums_slot = 2;

/// The line is a row of blocks: the key, the school's days, and the counts for -3, -2 and -1.
class DailySummary : public EntryHooks {
public:
    // The number of days is read once here, so the blocks stay the same while the screen runs.
    DailySummary(Workspace& workspace, ElementKind kind)
        : workspace_(workspace), head_code_{letter_of(kind), '0'},
          days_(static_cast<std::size_t>(workspace.settings().days)) {}

    FieldMap field_map_select(ElementKind kind) override;
    void screen_set_up(EntryScreen& screen) override;
    bool is_view() const override { return true; }
    Key function_key(EntryScreen& screen, Key key) override;
    WorkArea line_load(const ListView& view, int line) override;
    bool line_store(const ListView& view, int line, WorkArea& area) override;
    void list_heading_complete(const ListView& view, HeadingLines& lines) override;
    void list_line_complete(const ListView& view, int line, LinePurpose,
                            std::string& text) override;

private:
    // With five school days there are 5 + 3 = 8 blocks: 0 to 4 are days, 5 to 7 are the counts for
    // -3, -2 and -1.
    std::size_t block_count() const { return days_ + count_names.size(); }
    /// Of the first character of a block behind the key; 0 when the page lacks it.
    static int block_column(const ListView& view, std::size_t block);
    std::string block_title(std::size_t block) const;
    void rules_draw(const ListView& view, std::string& text) const;
    int block_sum(ElementKind kind, std::size_t block, DayPart part) const;
    void menu1_daily_summary_show(EntryScreen& screen) const;

    Workspace& workspace_;
    std::string head_code_;
    // Also the index of the first block of counts.
    std::size_t days_;
};

// Adds fields and layout entries in step: entry 0 is the key, and the entry of a part is 1 + 3 *
// block + part. The kind is ignored because the constructor has already derived the head code from
// it.
FieldMap DailySummary::field_map_select(ElementKind /*kind*/) {
    FieldMap map;
    map.slots = {{head_code_}};
    map.fields = {
        field("tnam", head_code_, entity_head::key, msg::key_label).helped_by(msg::key_help)};
    map.layout = {list_column(every_page, "tnam", block_width).with(LayoutFlag::keeps_value)};
    for (std::size_t block = 0; block < block_count(); ++block) {
        for (std::size_t part = 0; part < day_row::parts.size(); ++part) {
            // A day's field lies in the record of that day and is checked as a weight. A count
            // lies in the TU record and is a plain number: with five days, block 6 is count index
            // 1, the weight -2.
            const FieldDescriptor descriptor =
                block < days_ ? field(weight_names[block][part], day_row::day_codes[block],
                                      day_row::weight(part), msg::weight_label)
                                    .checked(CheckCode::day_request_weight)
                                    .helped_by(msg::weight_help)
                              : field(count_names[block - days_][part], day_row::counts_code,
                                      day_row::count(block - days_, part), msg::count_label)
                                    .as(FieldKind::number)
                                    .helped_by(msg::count_help);
            // The widths 2 + 2 + 3 add up to block_width. The spare third character of the last
            // part is where rules_draw puts the rule.
            const bool last = part + 1 == day_row::parts.size();
            const LayoutEntry column = list_column(0, descriptor.name, last ? 3 : 2);
            map.fields.push_back(descriptor);
            map.layout.push_back(part == 0 ? column : column.joined());
        }
    }
    return map;
}

void DailySummary::screen_set_up(EntryScreen& screen) {
    workspace_.screen_heading_show(msg::title);
    screen.console().key_bar().function_key_bar_show({msg::key_bar}, key_functions);
    menu_bar_offer(screen.console(), requests_menu_bar, {Key::f2, Key::f4, Key::f8, Key::f9});
}

// F9 and F4 act here. F4 moves to the key field before the screen's own handling of that key
// starts, and F8 goes straight to that handling. For the other keys the result is Key::enter, not
// the key that was pressed.
Key DailySummary::function_key(EntryScreen& screen, Key key) {
    if (key == Key::f9)
        menu1_daily_summary_show(screen);
    if (key == Key::f4)
        screen.field_go_to("tnam");
    return key == Key::f4 || key == Key::f8 ? screen.entry_function_key(key) : Key::enter;
}

// The line number is also the index of the element's head in the table. The head record goes in
// beside the day rows because the key field reads from it.
WorkArea DailySummary::line_load(const ListView& view, int line) {
    WorkArea area;
    area.add(view.table()[line]);
    for (const DataRecord& row : menu1_day_rows_put(time_requests_load(workspace_, line)))
        area.add(row);
    return area;
}

// The edits go into a copy of the requests as they are stored now, so whatever the columns do not
// show is carried over. An unchanged line returns false without a write.
bool DailySummary::line_store(const ListView& view, int line, WorkArea& area) {
    const TimeRequests before = time_requests_load(workspace_, line);
    TimeRequests requests = before;
    menu1_day_rows_take(area.records(), requests);
    return requests != before && time_requests_store(view.table(), line, requests);
}

// Block 2 starts at layout entry 1 + 2 * 3 = 7. Asking for the first part is enough to place the
// whole block.
int DailySummary::block_column(const ListView& view, std::size_t block) {
    const int entry = 1 + static_cast<int>(block * day_row::parts.size());
    return view.columns().shows(entry) ? view.columns().place(entry) + 1 : 0;
}

std::string DailySummary::block_title(std::size_t block) const {
    return block < days_ ? weekday_abbreviation(workspace_.console(), static_cast<int>(block) + 1)
                         : request_weight_text(day_row::counted_weights[block - days_]);
}

// The rule goes into the character before a block, which is the last one of the block or key in
// front of it. The double rule parts the days from the counts.
void DailySummary::rules_draw(const ListView& view, std::string& text) const {
    for (std::size_t block = 0; block < block_count(); ++block) {
        if (const int column = block_column(view, block); column > 0)
            text_place(text, column - 1, block == days_ ? "║"_cp : "│"_cp);
    }
}

// Builds three lines: the common label of the counts, the block titles, and the letters of the
// parts. The letters take two characters per part, like the columns below them, and so leave the
// seventh character of a block to the rule.
void DailySummary::list_heading_complete(const ListView& view, HeadingLines& lines) {
    Console& console = workspace_.console();
    std::string letters;
    for (const DayPart part : day_row::parts)
        letters += std::string{' ', day_part_letter(console, part)};
    // Keeps the heading over the key and blanks the rest at the old length, so that the texts
    // placed below do not mix with the labels of the single fields.
    for (std::string& line : lines)
        line = padded(line.substr(0, block_width), length_of(line));
    for (std::size_t block = 0; block < block_count(); ++block) {
        const int column = block_column(view, block);
        if (column == 0)
            continue;
        // The label belongs to all the counts, so it is written once, at the first of their
        // blocks.
        if (block == days_)
            text_place(lines[0], column, console.message_line(msg::count_label, {}, 2));
        text_place(lines[1], column + 2, block_title(block));
        text_place(lines[2], column, letters);
    }
    // The top line gets no rules, as they would cut through the label that runs over several
    // blocks.
    rules_draw(view, lines[1]);
    rules_draw(view, lines[2]);
}

void DailySummary::list_line_complete(const ListView& view, int line, LinePurpose,
                                      std::string& text) {
    // Separator lines keep their text unbroken.
    if (!is_separator(view.table()[line]))
        rules_draw(view, text);
}

/// Of a day: how many elements want that part free. Of a weight: how many such parts they want.
int DailySummary::block_sum(ElementKind kind, std::size_t block, DayPart part) const {
    // Reads the stored requests, so an edit counts once line_store has written it.
    int sum = 0;
    for (const int element : workspace_.data().heads(kind)) {
        const TimeRequests requests = time_requests_load(workspace_, element);
        // Counts are added up: elements with 2 and 1 free mornings at -3 give 3. For a day the
        // strength does not matter: the weights -3, -1 and +2 give 2, as two of them are below
        // zero.
        if (block >= days_)
            sum += requests.count(day_row::counted_weights[block - days_], part);
        else if (requests.weight(static_cast<int>(block) + 1, part) < 0)
            ++sum;
    }
    return sum;
}

/// A window over the top of the list, with each sum under the heading of its block.
void DailySummary::menu1_daily_summary_show(EntryScreen& screen) const {
    Console& console = screen.console();
    console.help_line_show(console.message_line(msg::press_a_key));
    // The window has the width of the list and takes its columns from block_column, which is what
    // keeps the sums under their headings.
    const OpenWindow window(console.windows(), {.slot = sums_slot,
                                                .row = EntryScreen::first_row,
                                                .column = 1,
                                                .height = day_row::parts.size(),
                                                .width = screen.view().columns().line_width() - 1,
                                                .title = console.message_line(msg::sums)});
    for (int row = 2; const DayPart part : day_row::parts) {
        console.window_text_show(std::string{day_part_letter(console, part)}, row, 3);
        // Each cell goes through all elements again: with five days and all blocks on the page
        // that makes 3 * 8 = 24 passes.
        for (std::size_t block = 0; block < block_count(); ++block) {
            if (const int column = block_column(screen.view(), block); column > 0) {
                const int sum = block_sum(screen.kind(), block, part);
                console.window_text_show(decimal_format_blanked(sum, 3), row, column + 1);
            }
        }
        ++row;
    }
    // The window is a local object, so the wait has to come before the end of its scope.
    console.key_wait();
}

}  // namespace

// The hooks are a named object because the screen works with them during the whole run. Both must
// get the same kind, since the hooks fix their head code when they are built.
void menu1_daily_summary_run(Workspace& workspace, ElementKind kind) {
    DailySummary hooks(workspace, kind);
    EntryScreen(workspace, workspace.data(), hooks).entry_screen_run(kind);
}

}  // namespace kadro::main_menu_1
