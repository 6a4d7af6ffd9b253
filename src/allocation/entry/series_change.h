// "Modificação em série": one value put in the place of another throughout a column of a list.
#pragma once

namespace kadro::records {
class EntryScreen;
}

namespace kadro::allocation {

/// On the field under the cursor, in all lines of the list; with a selection, in the selected ones.
void series_change_run(records::EntryScreen& screen);

}  // namespace kadro::allocation
