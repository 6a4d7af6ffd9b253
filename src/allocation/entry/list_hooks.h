// What the allocation module adds to the lists of master data: loads, qualifications, series
// changes and the functions on lessons.
#pragma once

#include "allocation/lessons/bulk_changes.h"
#include "records/entry/master_data_hooks.h"
#include "records/lists/base_data_print.h"

#include <set>

namespace kadro::allocation {

class ListHooks : public records::MasterDataHooks {
public:
    using MasterDataHooks::MasterDataHooks;

    void screen_set_up(records::EntryScreen& screen) override;
    void screen_left(records::EntryScreen& screen) override;
    Key function_key(records::EntryScreen& screen, Key key) override;
    Key click_function_key(records::EntryScreen& screen) override;
    void line_entered(records::EntryScreen& screen) override;
    int room_beside_list(ElementKind kind) const override;
    int rows_under_list(ElementKind kind) const override;
    void list_print(const records::ListView& view) override;

    /// A list is printed with the loads that it shows on the screen.
    records::ListPrintHooks print_hooks(records::Workspace& workspace, ElementKind kind) const;

protected:
    void key_bar_show(records::EntryScreen& screen) override;
    bool lessons_release(records::EntryScreen& screen) override;

private:
    Key common_key(records::EntryScreen& screen, Key key);
    void sums_toggle(records::EntryScreen& screen);
    void timetable_open(records::EntryScreen& screen);
    void qualifications_open(records::EntryScreen& screen);

    /// The kinds whose lists show their loads.
    std::set<ElementKind> summed_kinds_;
    /// The teachers show their supervision points in place of their loads.
    bool sums_points_ = false;
    /// The element whose lessons are selected, while their list is open.
    std::optional<Element> selected_element_;
    bool shows_qualifications_ = false;
};

}  // namespace kadro::allocation
