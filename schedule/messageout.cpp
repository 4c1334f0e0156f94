#include "schedule/messageout.h"

namespace vendrel::schedule {

void Say(std::FILE* err, const messages::Message& message, messages::Language language)
{
    std::fprintf(err, "vendrel-calc: %s\n", message.Text(language).c_str());
}

} // namespace vendrel::schedule
