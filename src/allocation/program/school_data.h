// "Dados do Estabelecimento" of the allocation module, with the totals of the lessons.
#pragma once

namespace kadro::records {
class RecordTable;
class Workspace;
}  // namespace kadro::records

namespace kadro::allocation {

void school_data_edit(records::Workspace& workspace);

/// Moves the dates of the classes and the texts of the lessons of a file from before the current
/// format to where they belong now, and stamps it. A current file is left alone.
void records_format_upgrade(records::RecordTable& data);

}  // namespace kadro::allocation
