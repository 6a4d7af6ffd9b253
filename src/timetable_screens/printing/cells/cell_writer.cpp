#include "timetable_screens/printing/cells/cell_writer.h"

#include "data_format/code_page.h"
#include "data_format/elements.h"
#include "data_format/placements.h"
#include "data_format/text.h"

#include <algorithm>
#include <optional>

namespace kadro::timetable_screens {
namespace {

constexpr char cross = U'┼'_cp;
constexpr char changed_attribute = 1;
constexpr int rule_line = 0;

/// The place of one cell in the lines of its row.
class CellBox {
public:
    // One column of cell_width belongs to the border on the right, so the text takes first_ to
    // first_ + width_ - 1 and the border stands at first_ + width_.
    CellBox(const FormatSettings& settings, GridRow& row, int position)
        : box_(settings.box), row_(row), first_(position), width_(settings.cell_width - 1) {}

    void shade(char shade) {
        for (int line = 1; line <= row_.height(); ++line)
            row_.put(line, first_, std::string(width_, shade));
    }

    /// Blanks leave what is there. The text may run on into the cell to the right.
    void text_put(int line, int column, std::string_view text, char attribute = 0) {
        // Characters are put one at a time so that blanks can be skipped, and lines below the row
        // are dropped.
        for (int index = 0; index < length_of(text) && line <= row_.height(); ++index)
            if (text[index] != ' ')
                row_.line(line).put(first_ + column - 1 + index, text.substr(index, 1), attribute);
    }

    void supervision_mark(std::string_view zone) {
        // Two columns are kept for the angle brackets; the clamp keeps a very narrow cell from a
        // negative length.
        const int room = std::clamp(width_ - 2, 0, key_width);
        text_put(rule_line, 1, columns_of('<' + padded(zone, room) + '>', 1, width_));
    }

    void change_mark(RunPosition run) {
        for (int line = 1; line <= row_.height(); ++line) {
            // The left star belongs to the first cell of a run and the right star to the last, so
            // a joined pair is bracketed once. A single period, with number 0 and last set, gets
            // both.
            text_put(line, 1, run.number <= 1 ? "*" : "");
            text_put(line, width_, run.last ? "*" : "");
        }
        PrintLine& top = row_.line(1);
        // Puts the same text back with the attribute added, including the border column on the
        // right.
        top.put(first_, top.text.substr(first_, width_ + 1), changed_attribute);
    }

    void rule_above_remove() {
        std::string& rule = row_.line(rule_line).text;
        std::replace(&rule[first_], &rule[first_ + width_], box_.horizontal, ' ');
        char& left = rule[first_ - 1];
        // A junction loses the arm that pointed into this cell. With two joined cells side by
        // side, the left one turns the shared ┼ into ├, and the right one then turns that into │.
        // This works because the cells are filled from left to right.
        left = left == cross ? U'┤'_cp : left == U'├'_cp ? U'│'_cp : left;
        if (char& right = rule[first_ + width_]; right == cross)
            right = U'├'_cp;
    }

    void right_divider_remove() {
        for (int line = 1; line <= row_.height(); ++line)
            if (char& right = row_.line(line).text[first_ + width_];
                right == box_.divider || right == box_.frame)
                right = ' ';
        // The junction above loses its lower arm, as the divider below it is gone.
        if (char& corner = row_.line(rule_line).text[first_ + width_]; corner == cross)
            corner = U'┴'_cp;
    }

private:
    const BoxCharacters& box_;
    GridRow& row_;
    int first_;
    int width_;
};

/// The line of its row on which a field stands; nothing when it belongs to another cell of the run.
std::optional<int> field_line(const FormatSettings& settings, const CellField& field,
                              RunPosition run) {
    // A format has separate fields for single periods and for runs; number 0 selects the former.
    if (field.of_double_period != (run.number > 0))
        return std::nullopt;
    if (run.number <= 1)
        return field.line;
    // The lines go on through the rule that the two cells have given up.
    const int line = field.line - settings.cell_height - 1;
    if (settings.merge == DoubleMerge::one_below_the_other && run.number == 2 && line >= rule_line)
        return line;
    // Side by side, the first cell has written the fields of the pair already; cells from the
    // third on get none either.
    return std::nullopt;
}

/// The last digits of the number that fit, behind the footnote's star if it has one.
std::string lesson_number_fit(std::string_view text, int width, bool starred) {
    text = trimmed(text.substr(text.starts_with('*') ? 1 : 0));
    // The star takes one column: "123" in width 3 becomes "*23" with a star and stays "123"
    // without one.
    const int excess = length_of(text) - (starred ? width - 1 : width);
    return std::string(starred ? "*" : "").append(text.substr(std::max(excess, 0)));
}

CellText field_text(const CellContent& content, const CellField& field, FootnoteMark footnote) {
    if (content.lessons().empty() && field.item != cell_item::request)
        return {};
    if (field.item == cell_item::footnote)
        return {footnote.number > 0 ? std::to_string(footnote.number) + ')' : ""};
    CellText cell = content.field_text(field);
    if (field.item == cell_item::lesson_number)
        cell.text = field.number == 2 && !footnote.any()
                        ? ""
                        : lesson_number_fit(cell.text, field.width, footnote.star);
    return cell;
}

void cell_fields_write(const FormatJob& job, CellBox& box, const CellContent& content,
                       FootnoteMark footnote) {
    const FormatSettings& settings = job.settings;
    // Without merging, each cell counts as a single period, so the fields for double periods stay
    // out.
    const RunPosition run =
        settings.merge == DoubleMerge::off ? RunPosition{} : content.cell_run_position();
    if (settings.merge == DoubleMerge::one_below_the_other && run.number > 1)
        box.rule_above_remove();
    if (settings.merge == DoubleMerge::side_by_side && !run.last)
        box.right_divider_remove();
    // The stars go in before the fields, whose characters replace them where both meet.
    if (job.marks_changes && content.is_changed())
        box.change_mark(run);

    // Colours give way when changes are marked.
    const bool coloured = job.in_colour && !job.marks_changes;
    for (const CellField& field : settings.cell_fields) {
        if (const auto line = field_line(settings, field, run)) {
            const CellText cell = field_text(content, field, footnote);
            box.text_put(*line, field.column, columns_of(text_until_end(cell.text), 1, field.width),
                         coloured ? cell.colour : '\0');
        }
    }
}

}  // namespace

CellWriter::CellWriter(const FormatJob& job) : job_(job), footnotes_(job) {
    // A mark needs the rule above its own period.
    const FormatSettings& settings = job.settings;
    if (settings.supervisions && settings.kind == ElementKind::teacher &&
        settings.rows_per_rule == 1)
        supervisions_read();
}

void CellWriter::supervisions_read() {
    namespace columns = supervision_line;
    const engine::Model& model = job_.model();
    std::string zone;
    for (const DataRecord& record : model.store.records()) {
        // A zone head applies to the supervision lines that follow it, so the records must be read
        // in their stored order.
        if (record.is(zone_head::code))
            zone = record.text(zone_head::key);
        // The record type stands in the loop condition, so other records end the loop at once.
        for (int slot = 0; record.is(columns::code) && slot < columns::slot_count; ++slot) {
            const std::string_view teacher = trimmed_right(record.text(columns::teacher(slot)));
            const engine::PeriodIndex period = model.periods.find(
                record.number(columns::day(slot)), record.number(columns::period(slot)));
            supervisions_.push_back(
                {{engine::element_search(model, ElementKind::teacher, teacher).element, period},
                 zone});
        }
    }
}

void CellWriter::grid_cell_fill(GridRow& row, const GridLayout& layout, int column,
                                CellPlace place) {
    if (column >= layout.columns())
        return;
    CellBox box(job_.settings, row, layout.position(column));
    const CellContent content(job_, place);
    // A chain head marks the row as having content even without lessons, and its cell is not
    // shaded.
    if (!content.lessons().empty() || content.heads_chain())
        row.has_content = true;
    else if (job_.settings.gap_shade != ' ')
        box.shade(job_.settings.gap_shade);
    // Periods without school may be shaded but get neither supervisions nor fields.
    if (job_.model().periods[place.period].no_school != engine::NoSchool::no)
        return;

    if (const auto duty = std::ranges::find(supervisions_, place, &Supervision::place);
        duty != supervisions_.end()) {
        box.supervision_mark(duty->zone);
        row.has_content = true;
    }
    // The check both registers the note and returns its mark, so it runs once per cell and in the
    // order of filling, which gives the numbers their order.
    cell_fields_write(job_, box, content, footnotes_.footnote_check(content));
}

}  // namespace kadro::timetable_screens
