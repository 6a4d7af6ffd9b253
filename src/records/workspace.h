// What every record screen is given: the console, the printer, and the school that is open.
#pragma once

#include "framework/calendar/day_set_table.h"
#include "platform/files.h"
#include "records/header/header_block.h"
#include "records/header/week_grid.h"
#include "records/requests/request_memory.h"
#include "records/table/memory_figures.h"
#include "records/table/record_table.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace kadro {
class Console;
class PrintDriver;
}  // namespace kadro

namespace kadro::records {

/// The two modules that edit records. The value is the program letter.
enum class Program : char { main_menu_1 = 'U', allocation = 'M' };

/// What `header_records_normalise` does with a request that another module left behind.
enum class Normalise {
    afresh,  ///< Blank the start letter, and move a chosen day that means "today" to today.
    keep_request,
};

struct DataFileNames {
    Path source;  ///< What the data set was read from; empty for a new one.
    Path own;     ///< What the user last called it, in reading or in saving.
};

class Workspace : private TableAlarms {
public:
    /// Begins with an empty data set that has never been saved.
    Workspace(Console& console, Program program);
    Workspace(const Workspace&) = delete;
    Workspace& operator=(const Workspace&) = delete;
    ~Workspace() override;

    Console& console() const { return console_; }
    PrintDriver& printer() const;
    Program program() const { return program_; }
    bool in_allocation() const { return program_ == Program::allocation; }

    /// Clears the screen and heads it with a message, the school's name and the file's.
    void screen_heading_show(int title);

    /// The data file. Its 40 header records are always there, each at its `position`, and it
    /// knows itself whether it was changed.
    RecordTable& data() { return data_; }
    const RecordTable& data() const { return data_; }

    /// An empty table for another file (formats, extra fields), to be kept by the screen that
    /// edits it. See records/files/table_file.h.
    RecordTable table_create(FileLetter letter) { return RecordTable(letter, this); }

    /// Makes these records the school that is open, with all that is derived from them.
    void data_set_open(const std::vector<DataRecord>& records);

    DataFileNames& file_names() { return file_names_; }

    // Derived from the header records.

    const SchoolSettings& settings() const { return settings_; }
    WeekGrid& week_grid() { return week_grid_; }
    const WeekGrid& week_grid() const { return week_grid_; }
    /// Renews `settings`, and the counts that the header records keep of the data and the week.
    void header_records_normalise(Normalise mode);

    DaySetTable& day_sets() { return day_sets_; }
    const DaySetTable& day_sets() const { return day_sets_; }
    const SchoolCalendar& calendar() const { return day_sets_.calendar(); }
    /// Builds the calendar anew from the school year and the holidays; tells when its dates are
    /// wrong.
    void day_sets_setup();

    /// The school day for which dated lessons are shown; 0 = none.
    int chosen_day() const;
    /// From "mmdd". A blank, or a date outside the school year, chooses none.
    void week_day_set(std::string_view mmdd);
    /// From now on the chosen day is the one that the school year's record keeps, once its year is
    /// whole, so that whatever changes the record, the year or the holidays changes it too.
    void chosen_day_follow_school_year() { follows_school_year_ = true; }

    RequestMemory& request_memory() { return request_memory_; }

    // Run-time flags.

    /// Whether the data changed since the flags were derived.
    bool flags_stale() const { return flags_revision_ != data_.revision(); }
    /// Derives the flags and the counts of unplaced periods anew; nothing unless they are stale.
    void record_flags_rebuild();

    // Changing.

    /// The configuration forbids changes.
    bool view_only() const;
    /// As `view_only`, and tells the user so.
    bool change_refused();
    /// The data must pass the validation again before main menu II gets them.
    void data_change_mark();
    /// Writes the save copies when their time has come, and warns when the data file is nearly
    /// full. For every pass of an entry screen.
    void autosave_check();

private:
    struct Services;

    void table_misuse(std::string_view diagnostic, int number) override;
    void table_full() override;

    Console& console_;
    Program program_;
    RecordTable data_;
    DataFileNames file_names_;
    SchoolSettings settings_;
    WeekGrid week_grid_;
    DaySetTable day_sets_;
    int chosen_day_ = 0;
    bool follows_school_year_ = false;
    RequestMemory request_memory_;
    std::uint64_t flags_revision_ = 0;
    MemoryWatch memory_watch_;
    std::unique_ptr<Services> services_;
};

}  // namespace kadro::records
