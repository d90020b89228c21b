// Text as a data file: parse it as a record and read fields of the types data files use.
#include "engine/io/JsonRecord.h"
#include "engine/log/Log.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetConsole(nullptr);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto json = engine::ParseRecordJson(std::string_view(reinterpret_cast<const char*>(data), size));
    // Text that yields no record is an acceptable result and ends the run.
    if (!json) return 0;
    // One target per type, kept outside the loop, so a read may meet a value left by an earlier
    // field.
    int i = 0;
    float f = 0;
    double d = 0;
    bool b = false;
    std::int64_t big = 0;
    unsigned u = 0;
    std::string s;
    std::vector<int> list;
    std::vector<float> floats;
    std::vector<std::string> strings;
    // Each field is read as every type in turn, so a number is also requested as a string, a list
    // and a flag; mismatches must not crash.
    for (const auto& [key, value] : json->items()) {
        engine::ReadField(*json, key, i);
        engine::ReadField(*json, key, f);
        engine::ReadField(*json, key, d);
        engine::ReadField(*json, key, b);
        engine::ReadField(*json, key, big);
        engine::ReadField(*json, key, u);
        engine::ReadField(*json, key, s);
        engine::ReadField(*json, key, list);
        engine::ReadField(*json, key, floats);
        engine::ReadField(*json, key, strings);
        // A nested object without this key exercises the absent-field case.
        if (value.is_object()) engine::ReadField(value, "Coins", i);
    }
    return 0;
}
