// SPDX-License-Identifier: GPL-2.0-or-later
// The start of every program on POSIX: fcntl to find closed standard streams,
// sigaction for SIGPIPE and the ending signals, poll and _exit for EndNow.
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "platform/program_start.h"
#include "platform/safe_file.h"

namespace platform {
namespace {

void OpenNullOnClosedStreams() {
  for (int fd = 0; fd <= 2; ++fd) {
    if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    // The lowest free number is taken: fd itself, as 0..fd-1 are open by now.
    const int null = open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
    if (null >= 0 && null != fd) {
      dup2(null, fd);
      close(null);
    }
  }
}

void RemoveTemporariesAndEnd(int signal_number) {
  RemoveTemporaryFiles();
  // SA_RESETHAND has put the default action back; the signal, blocked while
  // this runs, is delivered again on return and ends the program as before.
  raise(signal_number);
}

// SIGHUP does what SIGINT does at the moment it arrives, or where SIGINT is
// ignored (a shell's background job) what SIGTERM does: the window library
// turns either into a request to quit. Failing both, the hangup's own default.
void HangUpAsInterrupt(int) {
  for (int instead : {SIGINT, SIGTERM}) {
    struct sigaction now {};
    if (sigaction(instead, nullptr, &now) == 0 && now.sa_handler != SIG_IGN) {
      raise(instead);
      return;
    }
  }
  signal(SIGHUP, SIG_DFL);
  raise(SIGHUP);
}

void Handle(int signal_number, void (*handler)(int), int flags) {
  struct sigaction now {};
  if (sigaction(signal_number, nullptr, &now) != 0) return;
  // An ignored signal stays ignored (nohup, a shell's background job).
  if (now.sa_handler == SIG_IGN) return;
  struct sigaction action {};
  action.sa_handler = handler;
  action.sa_flags = flags;
  sigemptyset(&action.sa_mask);
  sigaction(signal_number, &action, nullptr);
}

}  // namespace

void StartProgram(Signals signals) {
  OpenNullOnClosedStreams();
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGPIPE, &ignore, nullptr);
  if (signals == Signals::RemoveTemporaries) {
    for (int signal_number : {SIGINT, SIGTERM, SIGHUP}) {
      Handle(signal_number, RemoveTemporariesAndEnd, SA_RESETHAND);
    }
  } else {
    Handle(SIGHUP, HangUpAsInterrupt, SA_RESTART);
  }
}

void EndNow(int code, std::string_view message) {
  RemoveTemporaryFiles();
  pollfd err{2, POLLOUT, 0};
  if (poll(&err, 1, 0) == 1 && (err.revents & POLLOUT) != 0) {
    const ssize_t written = write(2, message.data(), message.size());
    static_cast<void>(written);  // nothing more can be done about a failed last word
  }
  _exit(code);
}

}  // namespace platform
