/*
 * Sorts the lines of the lessons into the cells where the element of a row meets that of a column,
 * and finds lessons by class, teacher and subject. A build fills both axes from the records,
 * empties the cells and then drops each line at the places that the axes give for its keys.
 * Selecting an element or showing all changes only the axes, so the cells do not match them until
 * the next build. The records are held by pointer and must outlive the matrix.
 */
#include "allocation/table/lesson_matrix.h"

#include "allocation/lessons/lesson_lines.h"
#include "data_format/text.h"
#include "records/lessons/lesson_queries.h"

#include <algorithm>

namespace kadro::allocation {

using records::KeyList;
using records::keys_equal;

// Each key that is given must fit. A line without a teacher is compared as "?", so that key finds
// the open lines.
bool line_holds(const RecordTable& data, int line, const LineKeys& keys) {
    const DataRecord& record = data[line];
    return (keys.teacher.empty() || keys_equal(line_own_key(record, ElementKind::teacher),
                                               teacher_key_grouped(keys.teacher))) &&
           (keys.subject.empty() || keys_equal(record.text(lesson_line::subject), keys.subject)) &&
           (keys.school_class.empty() || line_classes(data, line).contains(keys.school_class));
}

std::string& LineKeys::of(ElementKind kind) {
    return kind == ElementKind::school_class ? school_class
           : kind == ElementKind::teacher    ? teacher
                                             : subject;
}

KeyList line_classes(const RecordTable& data, int line) {
    if (records::lesson_line_count(data, line) > 1)
        return records::klsuch(data, line);
    KeyList own;
    own.key_list_add(data[line].text(lesson_line::school_class));
    return own;
}

std::string line_key(const RecordTable& data, int line, ElementKind kind) {
    if (kind == ElementKind::school_class)
        return padded(line_classes(data, line).key_list_entry(0), key_width);
    return std::string(data[line].text(records::lesson_line_field(kind).value()));
}

std::string line_axis_key(const RecordTable& data, int line, ElementKind kind) {
    return kind == ElementKind::school_class ? line_key(data, line, kind)
                                             : line_own_key(data[line], kind);
}

// The lines come in the order of the lesson heads, and `next_lesson_show` searches them as an
// ascending list.
std::vector<int> lesson_search(const RecordTable& data, const LineKeys& keys) {
    std::vector<int> found;
    for (const int lesson : data.heads(ElementKind::lesson)) {
        const std::vector<int> lines = records::lesson_lines(data, lesson);
        const auto line = std::find_if(lines.begin(), lines.end(),
                                       [&](int one) { return line_holds(data, one, keys); });
        if (line != lines.end())
            found.push_back(*line);
    }
    return found;
}

LessonMatrix::LessonMatrix(const RecordTable& data, const LessonTableLayout& layout, int foot_row,
                           int screen_columns)
    : data_(&data), layout_(layout), rows_(layout.row_kind, layout.row_count(foot_row)),
      columns_(layout.column_kind, layout.column_count(screen_columns)) {
    lesson_matrix_cells_build();
}

std::size_t LessonMatrix::index_of(TablePlace place) const {
    // Row 0 and column 0 belong to the heads, so a row takes one entry more than there are
    // columns: with room for 10, row 2 and column 3 give 2 * 11 + 3 = 25.
    return static_cast<std::size_t>(place.row) * (columns_.room() + 1) + place.column;
}

const MatrixCell& LessonMatrix::cell(TablePlace place) const {
    return cells_[index_of(place)];
}

void LessonMatrix::cell_line_set(TablePlace place, int line) {
    cells_[index_of(place)].line = line;
}

LineKeys LessonMatrix::keys_at(TablePlace place) const {
    LineKeys keys;
    // On a head the other place is 0, whose key is empty and so stands for any element.
    keys.of(rows_.kind()) = rows_.key(place.row);
    keys.of(columns_.kind()) = columns_.key(place.column);
    return keys;
}

std::optional<Element> LessonMatrix::element_at(TablePlace place) const {
    if (place.is_cell() || place.is_corner())
        return std::nullopt;
    const TableAxis& axis = place.row > 0 ? rows_ : columns_;
    // One of the two is 0 on a head, so the sum is the place on its axis.
    return Element{axis.kind(), std::string(axis.key(place.row + place.column))};
}

void LessonMatrix::lesson_matrix_cells_build() {
    const RecordTable& data = *data_;
    rows_.fill(data);
    columns_.fill(data);
    // The axes are filled first, as the lines below are placed by their keys. Any line set with
    // `cell_line_set` is lost here; who wants to keep it must read it before.
    cells_.assign(index_of({rows_.room(), columns_.room()}) + 1, {});
    for (const int lesson : data.heads(ElementKind::lesson)) {
        // Two teachers of one subject do not give the class the subject twice.
        KeyList subjects;
        for (const int line : records::lesson_lines(data, lesson)) {
            const std::string_view subject = data[line].text(lesson_line::subject);
            lesson_matrix_line_count(line, layout_.cell_kind() != ElementKind::teacher ||
                                               !subjects.contains(subject));
            subjects.key_list_add(subject);
        }
    }
}

void LessonMatrix::lesson_matrix_line_count(int line, bool adds_periods) {
    const RecordTable& data = *data_;
    LineKeys keys{.teacher = line_own_key(data[line], ElementKind::teacher),
                  .subject = line_own_key(data[line], ElementKind::subject)};
    // The class gets its key only in the loop below. Tested here, it would still be empty and
    // every line would be dropped.
    if (layout_.cell_kind() != ElementKind::school_class && is_blank(keys.of(layout_.cell_kind())))
        return;
    for (const std::string& school_class : line_classes(data, line)) {
        keys.school_class = padded(school_class, key_width);
        const TablePlace place{rows_.place_of(keys.of(rows_.kind())),
                               columns_.place_of(keys.of(columns_.kind()))};
        // An element that is hidden or scrolled away has place 0, so its lines count nowhere.
        if (!place.is_cell())
            continue;
        MatrixCell& cell = cells_[index_of(place)];
        // Later lines only add their periods and leave the first one showing.
        if (cell.empty())
            cell.line = line;
        if (adds_periods)
            cell.periods += lesson_periods(data, line);
    }
}

void LessonMatrix::lesson_matrix_select(const Element& element) {
    const RecordTable& data = *data_;
    LineKeys wanted;
    wanted.of(element.kind) = element.key;
    for (TableAxis* const axis : {&rows_, &columns_}) {
        if (axis->kind() == element.kind)
            continue;
        KeyList partners;
        for (const int lesson : element_lessons(data, element.kind, element.key)) {
            for (const int line : records::lesson_lines(data, lesson)) {
                // In a coupling the other lines may belong to other elements, whose partners must
                // not come in.
                if (!line_holds(data, line, wanted))
                    continue;
                if (axis->kind() != ElementKind::school_class)
                    partners.key_list_add(line_axis_key(data, line, axis->kind()));
                else
                    for (const std::string& school_class : line_classes(data, line))
                        partners.key_list_add(school_class);
            }
        }
        // This replaces an earlier choice on the axis and forgets what was hidden there. An
        // element without lessons has no partners, which shows the whole axis.
        axis->show_only(partners);
    }
}

void LessonMatrix::show_all() {
    rows_.show_only({});
    columns_.show_only({});
}

}  // namespace kadro::allocation
