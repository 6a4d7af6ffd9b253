// The breaks of one zone as a grid of days and periods, in which teachers are typed or picked.
#pragma once

#include "allocation/supervision/candidates.h"
#include "framework/input/key.h"

namespace kadro {
class Console;
}

namespace kadro::allocation {

class ZoneGrid {
public:
    /// Notes the place of the zone's rooms in its head, and tells when they lie apart.
    static bool zone_rooms_check(records::Workspace& workspace, int zone);

    /// The zone is known by its key, since the records move when a break gets a slot.
    ZoneGrid(records::Workspace& workspace, std::string key);
    ZoneGrid(const ZoneGrid&) = delete;
    ~ZoneGrid();

    /// Until Escape, a page key, or a click outside. It takes the key bar.
    Key zone_supervision_grid_run();

    /// Gives the open breaks of at least so many points to their best candidates; tells how many.
    int zone_supervisions_optimise(const SupervisionRating& rating, int least_points);
    /// Frees the breaks whose teachers the rules no longer allow; tells how many.
    int zone_supervisions_correct(const SupervisionRating& rating);

private:
    int zone() const;
    int shown_periods() const;
    int points_at(WeekTime time) const;
    std::string cell_text(WeekTime time) const;
    /// The breaks period by period, and within a period day by day.
    std::vector<WeekTime> breaks_in_order() const;

    void keys_show();
    void draw();
    void progress_show(WeekTime time, std::string_view text);
    Key cell_input();
    bool cursor_move(Key key);
    void function_run(Key key);
    /// False, with the reason on the message line, when the break keeps what it had.
    bool zone_break_teacher_assign(std::string teacher);
    void optimisation_ask();

    records::Workspace& workspace_;
    Console& console_;
    records::RecordTable& data_;
    std::string key_;
    std::map<WeekTime, int> breaks_;
    WeekTime cursor_;
};

/// The error tone, and a help text that waits for a key.
void supervision_hint_show(Console& console, int hint);

/// After a question: frees the breaks of these zones.
void zone_supervisions_delete(records::Workspace& workspace, const std::vector<int>& zones);

}  // namespace kadro::allocation
