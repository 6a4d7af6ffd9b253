// The desktop's own modal dialogs.
#pragma once

#include "platform/drawing.h"
#include "platform/files.h"

#include <optional>
#include <string>

namespace kadro {

enum class BoxButton { ok, yes, no, cancel };

struct MessageBox {
    std::string caption;
    std::string text;
    bool is_question = false;  ///< Yes and No; otherwise OK, with a warning sign.
    bool has_cancel = false;   ///< Without it, a question ignores Escape.
    BoxButton preset = BoxButton::ok;
};

struct FileDialog {
    std::string title;
    Path preset;
    std::string extension;  ///< Without the dot; the filter ignores its letter case.
    /// Whether a name that does not exist may be given. The caller asks about overwriting.
    bool for_writing = false;
};

/// The words that the dialogs themselves show, in UTF-8: the module gives them from its own texts.
/// `&` marks a button's accelerator.
struct DialogWords {
    std::string yes;
    std::string no;
    std::string ok;
    std::string cancel;
    std::string open;
    std::string save;
    std::string file_types;  ///< the label of the file dialog's filter
    std::string folder;      ///< a folder's kind in a list of files
    std::string file;        ///< a file's kind, before its extension
    std::string font_title;
};

class Dialogs {
public:
    virtual ~Dialogs() = default;

    /// Before it, the dialogs show what the desktop would.
    virtual void words_set(const DialogWords& words) = 0;

    virtual BoxButton message_box_run(const MessageBox& box) = 0;
    /// An absolute path; nothing when cancelled.
    virtual std::optional<Path> file_choose(const FileDialog& dialog) = 0;
    /// Offers only fixed-pitch faces when the preset is one. Heights are in tenths of a point.
    virtual std::optional<Font> font_choose(const Font& preset) = 0;
};

}  // namespace kadro
