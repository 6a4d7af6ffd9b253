// The validation's findings as they scroll over the screen and, if wanted, go to the printer.
#pragma once

#include "records/validation/remark.h"

#include <string>

namespace kadro::records {

class Workspace;

class ValidationReport {
public:
    ValidationReport(Workspace& workspace, bool printed);

    /// `about` names the entity: the user's letter for its kind, and its key.
    void add(const Remarks& remarks, std::string_view about = {});

    /// The user has seen enough errors.
    bool abandoned() const { return abandoned_; }
    int errors() const { return errors_; }

    /// Closes the printout and shows the counts: always when `clean_shown`, else only when there
    /// are any.
    void finish(bool clean_shown);

private:
    enum class Printing { off, wanted, started };

    void line_show(const std::string& line);
    void line_print(const std::string& line);

    Workspace& workspace_;
    Printing printing_;
    int row_;
    int errors_ = 0;
    int warnings_ = 0;
    bool abandoned_ = false;
};

}  // namespace kadro::records
