#pragma once
// The maker's contact address, shown in the About box and used for its mail
// link. It is set here and nowhere else.

namespace grafolin {

inline constexpr const char* contactAddress = "grafolin@example.org";

} // namespace grafolin
