// The screen on which the summary formats are listed, edited and chosen for printing.
#pragma once

#include "allocation/summaries/regrouping.h"
#include "records/entry/entry_screen.h"

namespace kadro::allocation {

class SummaryFormatList : private records::EntryHooks {
public:
    /// `regrouping` is shown on the screen and applies to what is printed from it.
    SummaryFormatList(records::Workspace& workspace, records::RecordTable& formats,
                      const Regrouping& regrouping);

    /// Until Escape or a menu command. It may be run again, and then stands where it was left.
    void run();

private:
    records::FieldMap field_map_select(ElementKind kind) override;
    void screen_set_up(records::EntryScreen& screen) override;
    void screen_left(records::EntryScreen& screen) override;
    void line_entered(records::EntryScreen& screen) override;
    void field_changed(records::EntryScreen& screen,
                       const records::FieldDescriptor& field) override;
    Key function_key(records::EntryScreen& screen, Key key) override;
    Key click_function_key(records::EntryScreen& screen) override;

    /// True when the user wants the summary printed.
    bool details_edit(int head);
    void details_set_up(int head);
    void summary_regroup_notice();

    records::Workspace& workspace_;
    records::RecordTable& formats_;
    const Regrouping& regrouping_;
    records::EntryScreen screen_;
};

/// The heads of summary formats have the letter that departments have in the data file.
inline constexpr ElementKind summary_format_kind = ElementKind::department;

}  // namespace kadro::allocation
