// The commands of the menu "Intervalo com vigilância".
#pragma once

namespace kadro {
class TextWindows;
}

namespace kadro::records {
class EntryScreen;
class Workspace;
}  // namespace kadro::records

namespace kadro::allocation {

/// These three first look whether zones, rooms and the teachers' maxima are there. What is missing
/// gets its hint, and its list opens in the command's place.
void supervision_plan(records::Workspace& workspace, records::EntryScreen& lists);
void supervision_optimise(records::Workspace& workspace, records::EntryScreen& lists);
void supervision_correct(records::Workspace& workspace, records::EntryScreen& lists);

void supervision_weighting_edit(records::Workspace& workspace);
void supervision_information_show(records::Workspace& workspace);

/// Beside the list of teachers: the points that each has, between stars when they are too many.
void teacher_points_panel_show(records::EntryScreen& screen);
/// The columns that the points take at the right of the list, the panel's frame included.
int teacher_points_panel_room(const TextWindows& windows);

}  // namespace kadro::allocation
