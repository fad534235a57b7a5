// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include <QString>

namespace norvalis::fuzzing {

// A file name in a private folder that lives as long as the process, in memory where the
// system offers it, so that a target's many writes and syncs cost no disk.
QString scratchPath(const char* name);

// Replaces the file's content with the bytes.
void writeScratch(const QString& path, const uint8_t* data, size_t size);

// Reports a broken property and stops the process, which the fuzzer records as a finding.
[[noreturn]] void propertyBroken(const char* what);
// The same with what the program said about it (UTF-8), e.g. a refusal's message.
[[noreturn]] void propertyBroken(const char* what, const std::string& said);

}  // namespace norvalis::fuzzing
