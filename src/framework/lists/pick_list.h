// A list of numbered entries in a window, with cursor, paging, scroll bar and mouse.
#pragma once

#include "framework/input/key.h"
#include "framework/screen/colour.h"

#include <functional>
#include <string>

namespace kadro {

class Console;

struct PickList {
    /// A layout that has been defined; its height gives the rows.
    int layout = 0;
    int count = 0;
    /// The entry that the cursor starts on.
    int start = 0;

    /// The text of an entry. With it, `draw` and `edit` may be left out.
    std::function<std::string(int index)> text;
    TextFlow flow = TextFlow::words;
    /// Draws an entry on a row of the list's window.
    std::function<void(int index, int row)> draw;
    /// Shows the entry under the cursor and waits. Enter must come back as `Key::enter`.
    std::function<Key(int index, int row)> edit;
    /// Told of an entry that was chosen with the mouse.
    std::function<void(int index, int row)> clicked;

    /// So many lines of this message stand above the entries.
    int header_text = 0;
    int header_lines = 0;
    /// The window row of the first entry; 0 for the row below the header.
    int first_row = 0;
    bool keeps_open = false;
    /// Enter does not end the list.
    bool continues = false;
};

struct ListResult {
    /// Enter when an entry was chosen, else Escape; `Key::click` for a click outside a pick list.
    Key key = Key::escape;
    /// The entry under the cursor; -1 in an empty list.
    int entry = -1;

    bool chosen() const { return key == Key::enter && entry >= 0; }
};

ListResult pick_list_run(Console& console, const PickList& list);

}  // namespace kadro
