// The windows in which the requests of one element are shown and edited.
#pragma once

#include <vector>

#include "framework/screen/text_windows.h"
#include "records/requests/request_forms.h"

namespace kadro {
class Console;
}

namespace kadro::records {

/// `steps` offers the keys that go to the next and the previous element.
void request_key_bar_show(Console& console, bool steps);

/// Open for as long as this lives.
class RequestWindows {
public:
    RequestWindows(Workspace& workspace, int element, RequestLines which, bool steps);
    RequestWindows(const RequestWindows&) = delete;
    ~RequestWindows();

    /// Edits until a key leaves the element, and stores what was changed.
    Key run();

private:
    void windows_open();
    void draw();

    Key edit();
    bool offers(RequestForm form) const;
    RequestFormLine& current() { return forms_[current_]; }
    RequestFormLine* form_find(RequestForm form);
    void form_step(int direction);
    bool form_at_mouse_select();

    std::vector<std::string> deletion_lines() const;
    void requests_replace(const RequestMemory& source);
    void store(Key key);

    Workspace& workspace_;
    WindowScope scope_;
    int element_;
    ElementKind kind_;
    RequestLines which_;
    TimeRequests requests_;
    std::vector<RequestFormLine> forms_;  ///< from left to right
    std::size_t current_ = 0;
};

}  // namespace kadro::records
