// What printing takes from the header records of the data file, and puts back into them.
#pragma once

#include "framework/print/header_access.h"
#include "framework/print/page_setup.h"
#include "framework/print/print_header.h"

namespace kadro {

class Console;

PageSetup page_setup_load(const HeaderAccess& headers);
/// Leaves the records alone when they already say the same.
void page_setup_store(HeaderAccess& headers, const PageSetup& setup);

void header_field_store(HeaderAccess& headers, int position, Field field, std::string_view text);

HeaderParts header_parts_load(Console& console, const HeaderAccess& headers,
                              std::string_view title);

/// With its carriage control: the school's two footer texts, and the data file's own name.
std::string footer_load(const HeaderAccess& headers);

}  // namespace kadro
