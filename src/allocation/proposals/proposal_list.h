// The list from which a lesson line gets its teacher, and the list of what still lacks one.
#pragma once

#include "data_format/entity.h"

namespace kadro::records {
class Workspace;
}

namespace kadro::allocation {

/// Proposes teachers for the U1 record at a position, and writes the chosen one into it. The list
/// stands at the right unless a column is given. It takes the key bar: the caller shows its own
/// again.
void lesson_teacher_choose(records::Workspace& workspace, int line, int column = 0);

/// The classes or subjects with lessons that have no teacher. It only informs.
void free_element_list(records::Workspace& workspace, ElementKind kind);

}  // namespace kadro::allocation
