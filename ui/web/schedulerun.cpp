#include "ui/web/schedulerun.h"

#include "files/userlibrary.h"
#include "schedule/csvjob.h"
#include "schedule/exitcodes.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace vendrel::ui {
namespace {

// A stream written into memory, whose bytes are read once it is closed.
class MemoryStream {
public:
    MemoryStream()
        : m_file(open_memstream(&m_bytes, &m_size))
    { }
    ~MemoryStream()
    {
        Close();
        std::free(m_bytes);
    }
    MemoryStream(const MemoryStream&) = delete;
    MemoryStream& operator=(const MemoryStream&) = delete;

    std::FILE* File() const { return m_file; }
    std::string Bytes()
    {
        Close();
        return m_bytes == nullptr ? std::string() : std::string(m_bytes, m_size);
    }

private:
    void Close()
    {
        if (m_file != nullptr)
            std::fclose(m_file);
        m_file = nullptr;
    }

    char* m_bytes = nullptr;
    std::size_t m_size = 0;
    std::FILE* m_file;
};

} // namespace

ScheduleRun RunSchedule(
    const std::string& bytes, const std::string& name, const files::UserLibrary& library, int series, bool bom)
{
    ScheduleRun run;
    // fmemopen takes no empty buffer: an empty file reads as one.
    std::string held = bytes;
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(
        held.empty() ? std::tmpfile() : fmemopen(held.data(), held.size(), "rb"), &std::fclose);
    MemoryStream out;
    MemoryStream err;
    if (!in || out.File() == nullptr || err.File() == nullptr) {
        run.status = schedule::kExitIncomplete;
        return run;
    }
    schedule::CsvJobSettings settings;
    settings.materials = &library.materials;
    settings.series = series >= 0 && series < library.series.size() ? &library.series[series] : nullptr;
    settings.bom = bom;
    settings.language = messages::Language::Chinese;
    settings.program = "";
    run.status = schedule::RunCsvJob(in.get(), name.c_str(), out.File(), err.File(), settings);
    run.out = out.Bytes();
    run.err = err.Bytes();
    return run;
}

} // namespace vendrel::ui
