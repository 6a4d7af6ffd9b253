// The screen "Dados do Estabelecimento", to which each module brings its own fields.
#pragma once

#include "records/entry/record_form.h"

#include <span>

namespace kadro::records {

/// Runs a layout of `header_field_map` until the school year begins before it ends, and then
/// renews the settings and the calendar.
void school_data_edit(Workspace& workspace, std::span<const LayoutEntry> layout,
                      FormHooks hooks = {});

}  // namespace kadro::records
