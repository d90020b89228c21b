// The part of RecordWriter that both of its forms share (the writer thread's and the browser's):
// appending records to the file.
#include "sdk/analytics/RecordWriter.h"

#include "engine/log/Log.h"

#include <fstream>

namespace vellmoor::sdk {

void RecordWriter::writeToFile(const std::deque<std::string>& lines) {
    std::error_code ec;
    std::filesystem::create_directories(mFile.parent_path(), ec);
    std::ofstream out(mFile, std::ios::binary | std::ios::app);
    for (const auto& line : lines) out << line << '\n';
    out.flush();
    if (!out) {
        engine::Log::Error("[RecordWriter] {}: cannot write, {} records lost", mFile.filename().string(), lines.size());
    }
}

}  // namespace vellmoor::sdk
