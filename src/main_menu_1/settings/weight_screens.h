// Which rules of the optimiser stand on which weighting screen.
#pragma once

#include "records/dictionary/field_map.h"

#include <span>

namespace kadro::main_menu_1 {

struct WeightScreen {
    int command;
    int title;
    std::span<const records::FieldDescriptor> fields;
};

/// In the order in which Page Down steps through them.
std::span<const WeightScreen> weight_screens();

/// The screen as a form: one field to a row, the digit before its label.
records::FieldMap menu1_weighting_fields_select(const WeightScreen& screen);

}  // namespace kadro::main_menu_1
