// SPDX-License-Identifier: GPL-2.0-or-later
// Event logs of a scripted run, stamped with the backend's clock.
#include "platform/trace.h"

#include <cerrno>

#include "platform/backend.h"
#include "platform/machine.h"

namespace platform {

TraceFiles& Traces() {
  MachineState& m = Machine();
  if (m.run_traces != nullptr) return *m.run_traces;
  return m.traces;
}

void TraceLine(std::FILE* file, const std::string& line) {
  TraceFiles& files = Traces();
  if (file == nullptr || file == files.failed) return;
  // The text is written with its length: a NUL byte in it must not cut the line.
  errno = 0;
  const bool ok = std::fprintf(file, "%u ", static_cast<unsigned>(ActiveBackend().NowMs())) > 0 &&
                  std::fwrite(line.data(), 1, line.size(), file) == line.size() &&
                  std::fputc('\n', file) != EOF && !std::ferror(file);
  if (!ok && files.failed == nullptr) {
    files.failed = file;
    files.failed_errno = errno != 0 ? errno : EIO;
  }
}

std::string EscapeBytes(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    const auto b = static_cast<unsigned char>(c);
    if (b >= 32 && b < 127) {
      out += c;
    } else {
      char esc[5];
      std::snprintf(esc, sizeof esc, "\\x%02x", b);
      out += esc;
    }
  }
  return out;
}

std::string Quoted(std::string_view text, size_t shown) {
  // Built by appending to the quote: GCC 12 at -O3 takes a string joined onto
  // the front of another for an overlapping copy (a false -Wrestrict).
  std::string quoted = "'";
  if (text.size() <= shown) return quoted.append(EscapeBytes(text)).append("'");
  quoted.append(EscapeBytes(text.substr(0, shown)));
  return quoted.append("'... (").append(std::to_string(text.size())).append(" bytes)");
}

std::string ShownName(std::string_view name) {
  if (name.size() <= kShownNameBytes) return EscapeBytes(name);
  return EscapeBytes(name.substr(0, kShownNameBytes)).append("...");
}

}  // namespace platform
