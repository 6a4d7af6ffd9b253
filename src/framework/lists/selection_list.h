// A list whose entries are reached by stepping from one to the next, as records of a type are.
#pragma once

#include "framework/lists/pick_list.h"
#include "framework/screen/text_windows.h"

namespace kadro {

/// Entries have ascending ids, which need not be consecutive.
struct SelectionList {
    static constexpr int no_entry = -1;

    int layout = 0;
    /// Its row and height are those of the entries: header lines are added above them.
    WindowRequest window;
    int header_text = 0;
    int header_lines = 0;
    /// Draws the list and leaves it open, without a cursor.
    bool show_only = false;

    /// The entry after one, or `no_entry`. The first entry comes after `no_entry`.
    std::function<int(int id)> next;
    /// The entry for the key that was just typed, when `edit` answers `Key::jump`.
    std::function<int()> jump_target;
    /// Draws an entry on a row of the list's window.
    std::function<void(int id, int row)> draw;
    /// Shows the entry under the cursor and waits. Enter must come back as `Key::enter`. After a
    /// function key the entries are walked anew, so it may change them.
    std::function<Key(int id, int row)> edit;
};

/// Ends with Enter, Escape, Ctrl+Right or Ctrl+Left.
ListResult selection_list_run(Console& console, const SelectionList& list);

}  // namespace kadro
