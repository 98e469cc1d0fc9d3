// SPDX-License-Identifier: GPL-2.0-or-later
// The files of one velmora-script run besides its outputs' contents: the three
// logs (opened, written through platform/trace.h and closed with every error
// reported) and the check, before anything runs, that no output would replace
// the script or another output.
#pragma once

#include <cstdio>
#include <string>

#include "platform/headless/script.h"
#include "platform/trace.h"

namespace headless {

struct LogPaths {
  std::string sound, mouse, text;  // empty: no such log
};

// Throws ScriptError naming the option or the script line when a log is the
// script or another log, or a snap or dump in out_dir would replace the script
// or a log. Devices and pipes (/dev/null, /dev/stderr) may be shared.
void CheckFilesApart(const std::string& script_path, const Script& script,
                     const std::string& out_dir, const LogPaths& logs);

// Opens the logs into traces, the run's logs for RunToExit; throws ScriptError
// when one cannot be.
void OpenLogs(const LogPaths& logs, platform::TraceFiles& traces);

// Closes the logs. Returns false after saying on standard error which log could
// not be written (a failed line, noted in traces by the run, or a failed close) and why.
bool CloseLogs(const LogPaths& logs, platform::TraceFiles& traces);

}  // namespace headless
