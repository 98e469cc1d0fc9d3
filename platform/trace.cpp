// Event logs of a scripted run, stamped with the backend's clock.
#include "platform/trace.h"

#include "platform/backend.h"
#include "platform/machine.h"

namespace platform {

TraceFiles& Traces() { return Machine().traces; }

void TraceLine(std::FILE* file, const std::string& line) {
  if (file == nullptr) return;
  std::fprintf(file, "%u %s\n", static_cast<unsigned>(ActiveBackend().NowMs()), line.c_str());
}

}  // namespace platform
