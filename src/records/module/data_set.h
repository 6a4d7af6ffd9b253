// The life of a data set in a module: opening or creating one, bringing it up to date, saving it.
#pragma once

#include "records/files/data_file.h"

namespace kadro::records {

class RecordTable;
class Workspace;

/// The module's first data set: read, or created if the user wants that. Without one the module
/// ends. The access key has not been asked for yet (`access_key_check`).
OpenedFile data_set_first_open(Workspace& workspace);

/// "Ler dados": reads or creates another data set, and asks for its access key in front of the
/// home screen. After `cancelled` the old one is still open.
OpenedFile data_set_read(Workspace& workspace, int home_title);

/// Default header records, a week that the user describes, the current school year; and saves it.
void data_set_create(Workspace& workspace, const Path& file);

/// `data_file_save`, after the week grid has been put into its records.
[[nodiscard]] bool data_set_save(Workspace& workspace, SaveMode mode);

/// Gives a data set without a school year the one that runs now, or begins this September.
void school_year_default_set(Workspace& workspace);

/// Whether C9's first day lies before its last.
bool school_year_valid(const RecordTable& data);

/// Moves each lesson's texts directly behind its first line, where files since version 10 hold
/// them. They keep their order.
void lesson_texts_reorder(RecordTable& data);

}  // namespace kadro::records
