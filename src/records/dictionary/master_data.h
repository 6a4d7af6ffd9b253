// The data dictionary of the master data: the field map of every kind of entity.
#pragma once

#include <optional>
#include <span>

#include "records/dictionary/field_map.h"

namespace kadro::records {

/// Whether the lists of teachers and lessons show the periods per year.
enum class AnnualPeriods { hidden, shown };

FieldMap class_field_map();
FieldMap teacher_field_map(AnnualPeriods annual_periods);
FieldMap room_field_map();
FieldMap subject_field_map();
FieldMap lesson_field_map(AnnualPeriods annual_periods);
FieldMap lesson_group_field_map();
/// The lesson groups with one column for each week type; all eight unless there are 2 to 7.
FieldMap lesson_group_weeks_field_map(int week_types);
FieldMap subject_group_field_map();
FieldMap zone_field_map();
FieldMap grid_field_map();
FieldMap holiday_field_map();

/// The map of the kind with this letter; nothing for a letter that is no kind.
std::optional<FieldMap> master_field_map(char letter,
                                         AnnualPeriods annual_periods = AnnualPeriods::shown);

/// The key and the name of a separator element among the entities of `kind`.
FieldMap separator_field_map(const FieldMap& kind);

/// Subject, lowest and highest grade in the first slot of a teacher's qualification record.
std::span<const FieldDescriptor> qualification_fields();

}  // namespace kadro::records
