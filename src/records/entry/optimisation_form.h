// The form of the parameters with which an optimisation is started.
#pragma once

namespace kadro::records {

class Workspace;

/// True when the user confirmed the form. What was typed is kept either way.
bool optimisation_parameters_edit(Workspace& workspace);

}  // namespace kadro::records
