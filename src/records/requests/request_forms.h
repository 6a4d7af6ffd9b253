// The three one-line forms in which requests are typed.
#pragma once

#include <vector>

#include "data_format/entity.h"
#include "framework/input/key.h"
#include "records/dictionary/field_descriptor.h"
#include "records/requests/request_memory.h"
#include "records/requests/time_requests.h"

namespace kadro::records {

class Workspace;

/// Classes and teachers can ask for times on days that are not fixed.
constexpr bool has_open_requests(ElementKind kind) {
    return kind == ElementKind::school_class || kind == ElementKind::teacher;
}

/// Edits in the current text window, below a heading line.
class RequestFormLine {
public:
    RequestFormLine(Workspace& workspace, ElementKind kind, RequestForm form);

    RequestForm form() const { return form_; }
    /// What stands in the fields. Those of the block form are the columns of `free_block`.
    DataRecord& values() { return values_; }

    void clear();
    void draw();
    void cursor_to_start() { current_ = 0; }
    void cursor_to_column(int column);

    /// Gives `Key::enter` when a request was put into `requests`, Right or Left when the cursor
    /// leaves the form at that end with nothing new typed, and any key that is not the form's own.
    Key run(TimeRequests& requests);

private:
    Key current_field_input();
    bool takes_count() const;
    /// False beyond either end.
    bool step(int direction);
    bool request_apply(TimeRequests& requests);
    void range_apply(TimeRequests& requests) const;
    bool day_part_apply(TimeRequests& requests) const;

    Workspace& workspace_;
    ElementKind kind_;
    RequestForm form_;
    std::vector<FieldDescriptor> fields_;
    DataRecord values_;
    int current_ = 0;
    bool typed_ = false;  ///< since the last request was entered
};

}  // namespace kadro::records
