#include "schedule/messageout.h"

namespace vendrel::schedule {

void Say(std::FILE* err, const messages::Message& message, messages::Language language, const char* program)
{
    if (*program == '\0')
        std::fprintf(err, "%s\n", message.Text(language).c_str());
    else
        std::fprintf(err, "%s: %s\n", program, message.Text(language).c_str());
}

} // namespace vendrel::schedule
