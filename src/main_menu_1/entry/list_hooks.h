// What main menu I adds to the lists of master data: its own columns and its menu bar.
#pragma once

#include "records/entry/master_data_hooks.h"

namespace kadro::main_menu_1 {

class ListHooks : public records::MasterDataHooks {
public:
    using MasterDataHooks::MasterDataHooks;

    records::FieldMap field_map_select(ElementKind kind) override;
    void screen_set_up(records::EntryScreen& screen) override;
    Key function_key(records::EntryScreen& screen, Key key) override;
};

/// Prints a kind's list without showing it first.
void menu1_base_data_print(records::Workspace& workspace, ElementKind kind);

}  // namespace kadro::main_menu_1
