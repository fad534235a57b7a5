#pragma once

namespace norvalis {

// The rules a calculation was taken under. A file keeps the rules it was made with, so an
// older calculation opens to the same figures; new calculations take today's.
enum class RulesVersion { V1 = 1, V2 = 2 };

inline constexpr RulesVersion kCurrentRules = RulesVersion::V2;

}  // namespace norvalis
