// The week of a class, teacher, room or lesson in a window: a row for each day.
#pragma once

#include "allocation/timetables/element_grid.h"
#include "framework/screen/colour.h"
#include "platform/window.h"

namespace kadro::allocation {

/// What a cell with a lesson shows. The values are the digits of record D1.
enum class CellContent : char { number = '1', school_class, teacher, room, subject, symbol };

struct CellFormat {
    static constexpr int narrowest = 1;
    static constexpr int widest = 6;
    /// A symbol is never drawn wider.
    static constexpr int widest_symbol = 2;

    CellContent content = CellContent::symbol;
    int width = 1;  ///< With the blank that follows all but a width of 1.
};

/// Where D1 keeps the two digits for the views of a class, a teacher or a room.
Field cell_format_field(ElementKind kind);
CellFormat cell_format_load(const records::Workspace& workspace, ElementKind kind);

struct ElementView {
    /// For a lesson, its number.
    Element element;
    int slot = 7;
    int layout = 0;
    /// The window's left edge; 0 puts it at the right of the screen.
    int column = 0;
    CellFormat format;
    /// The number of the lesson that is being placed, and which of its lines; empty for none.
    std::string current_lesson;
    int current_line_index = 0;
    /// A teacher's supervised breaks stand out, in place of the requests.
    bool shows_supervision = false;
    /// The current lesson's periods show whether this teacher would be free for them.
    bool tries_current_lesson = false;
};

/// A view with what it shows, as the data were when it was made.
class ElementWeek {
public:
    ElementWeek(records::Workspace& workspace, const ElementView& view);

    /// Opens the window anew, and leaves it current.
    void draw(std::optional<WeekTime> cursor = {}) const;

    /// Of a cell's lessons the first shows, unless another is chosen.
    const CellLesson* lesson_at(WeekTime time) const;
    void lesson_choose(WeekTime time, std::size_t index) { chosen_ = {time, index}; }
    const ElementGrid& grid() const { return grid_; }
    int request_at(WeekTime time) const;
    /// The zone that the teacher supervises in the break before the period; empty for none.
    std::string zone_at(WeekTime time) const;
    std::string cell_text(WeekTime time) const;

    CellPosition position_of(WeekTime time) const;
    /// The nearest cell to a place in the window.
    WeekTime time_at(CellPosition position) const;

private:
    void element_add(const Element& element);
    char cell_symbol_get(WeekTime time) const;
    Colour colour_of(WeekTime time, const CellLesson* under_cursor) const;

    records::Workspace& workspace_;
    const records::RecordTable& data_;
    ElementView view_;
    int current_lesson_;
    ElementGrid grid_;
    std::map<WeekTime, int> requests_;
    std::map<WeekTime, std::string> zones_;
    /// The current lesson's periods, and the room of its current line in each.
    std::map<WeekTime, std::string> own_periods_;
    std::pair<WeekTime, std::size_t> chosen_;
};

/// The class, teacher, subject or room of a lesson in a cell of the view of a kind.
std::string cell_element_key(const records::RecordTable& data, const CellLesson& lesson,
                             ElementKind view, ElementKind wanted);

}  // namespace kadro::allocation
