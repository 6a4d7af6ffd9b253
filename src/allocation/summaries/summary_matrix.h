// The lesson summary as one table: field 1 gives its rows and field 2 its columns.
#pragma once

namespace kadro::allocation {

class Summary;

/// Into a print that has been started.
void summary_matrix_print(const Summary& summary);

}  // namespace kadro::allocation
