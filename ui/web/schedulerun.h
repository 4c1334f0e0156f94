#pragma once

#include <string>

namespace vendrel::files {
struct UserLibrary;
}

namespace vendrel::ui {

// A schedule calculated in the page, as vendrel-calc --csv calculates it:
// the result rows, the messages (in Chinese, without the program's name)
// and the exit status the command line would give.
struct ScheduleRun {
    std::string out;
    std::string err;
    int status = 0;
};

// bytes are the file as read, in any encoding the reader takes; name is
// the file's name for the messages. series is the library's series a
// nominal size (DN50) is of, or -1 for none; bom asks for the byte-order
// mark and CRLF of --bom, which Excel needs.
ScheduleRun RunSchedule(
    const std::string& bytes, const std::string& name, const files::UserLibrary& library, int series, bool bom);

} // namespace vendrel::ui
