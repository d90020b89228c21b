// A harness command that cannot be read or cannot act. Thrown by argument readers and command
// handlers; the harness turns it into the error of the line (exit status 2 when the script is
// read, 1 when it runs).
#pragma once

#include <stdexcept>

namespace engine {

class SimError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
