#pragma once
// CRC-32 (the polynomial of zip and PNG): it catches every single flipped bit and every burst
// of up to 32 bits, which is what a damaged preferences file mostly suffers.

#include <cstdint>
#include <string_view>

namespace platform::files {

uint32_t crc32(std::string_view bytes);

}  // namespace platform::files
