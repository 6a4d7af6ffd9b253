// Loads as the screens show them: the sum line, the panel beside a list, and the details window.
#pragma once

#include "allocation/lessons/bulk_changes.h"
#include "allocation/loads/teaching_loads.h"
#include "framework/screen/text_windows.h"
#include "platform/events.h"

namespace kadro {
class Console;
}

namespace kadro::records {
class EntryScreen;
}

namespace kadro::allocation {

inline constexpr int load_details_slot = 8;
inline constexpr int load_panel_slot = 9;

/// Hundredths of a period with two decimals; amounts of a whole year with one.
std::string amount_text(std::int64_t hundredths, int width, bool annual = false);
std::string load_text(Load load, int width, bool annual = false);

/// The amounts that stand beside the class, teacher or subject with this head in its list.
std::string element_panel_line(const records::RecordTable& data, const TeachingLoads& loads,
                               int head);

/// One line about the load of a teacher, class, subject or room.
std::string load_sum_text(Console& console, const records::RecordTable& data,
                          const TeachingLoads& loads, const Element& element);

/// Below the list of lessons: the load of the element under the cursor, or else the totals of the
/// selected lessons.
void load_sum_show(records::EntryScreen& screen, const std::optional<Element>& element);

/// The place of a panel beside the list: a heading, then one line for each line of the list.
WindowRequest list_panel_place(int width, int lines);
/// The columns that a panel of this width takes at the right of the list, its frame included.
int list_panel_room(const TextWindows& windows, int width);

/// Beside the list: the load of each line.
void load_column_panel_show(records::EntryScreen& screen);
/// The columns that the panel takes at the right of the list, its frame included.
int load_column_panel_room(records::Workspace& workspace, ElementKind kind);

/// The figures of a teacher, class or subject; without one, those of the school. The window stays.
/// The place gives its slot, row and column; the figures give its size.
void load_details_show(records::Workspace& workspace, const std::optional<Element>& element,
                       WindowRequest place);
/// The lines that the details of an element of this kind take at most.
int load_details_most_lines(ElementKind kind, bool annual);
/// The rows that the details window takes at most, its frame included: a teacher's are the most.
int load_details_room(records::Workspace& workspace);

}  // namespace kadro::allocation
