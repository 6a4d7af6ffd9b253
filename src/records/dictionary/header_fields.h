// The data dictionary of the header records, for the forms that edit the school's settings.
#pragma once

#include <span>

#include "records/dictionary/field_map.h"

namespace kadro::records {

/// A form with this layout over the general fields of the header records:
///
/// - the school: alnd asnr atx1 atx2 amit, and alup alop (Display::time_stamp) aplv of A4
/// - the school year: aanf aend aday (Display::date), awoc asti
/// - printouts: aub1 aub2 afu1 afu2 afdr
/// - teaching loads: ajws awof awns
/// - the optimisation: ozop oprz ovfx oavp obas ofdr ohol ospe okft okap ovar oart oapz oast
FieldMap header_field_map(std::span<const LayoutEntry> layout);

}  // namespace kadro::records
