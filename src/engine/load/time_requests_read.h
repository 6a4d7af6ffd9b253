// Turns the time-request lines of the data file into the requests of the model.
#pragma once

namespace kadro::engine {

struct Model;

/// Fills the request row of every subject, class, teacher, room and lesson, and the day requests of
/// classes and teachers. The cells of forbidden periods are blocked.
void time_requests_read(Model& model);

}  // namespace kadro::engine
