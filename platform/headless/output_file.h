// SPDX-License-Identifier: GPL-2.0-or-later
// Writing one output file (a snapshot or a dump) into the output folder without
// following links or blocking: what exists at the name must be a plain regular
// file; the bytes go to a new hidden file in the folder, renamed over the name.
#pragma once

#include <string>
#include <string_view>

namespace headless {

// Writes bytes to dir/file_name; on failure returns false and says why in error
// (the target is then unchanged and no temporary file is left behind).
bool WriteOutputFile(const std::string& dir, const std::string& file_name, std::string_view bytes,
                     std::string& error);

}  // namespace headless
