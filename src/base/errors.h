#pragma once
// The one error type of Grafolin. It carries the German message that the
// user sees (Latin-1, like all text of the core). Conversions and divisions
// throw it at the point of failure; handlers catch it at the event boundary.

#include <stdexcept>
#include <string>

namespace grafolin {

class GrafolinError : public std::runtime_error {
public:
    explicit GrafolinError(const std::string& latin1Message) : std::runtime_error(latin1Message) {}
};

} // namespace grafolin
