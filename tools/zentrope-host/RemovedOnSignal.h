#pragma once

#include <filesystem>

namespace Zentrope {

// A file that must not outlive the program when a signal ends it mid-write (SIGINT, SIGTERM,
// SIGHUP, SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM, SIGPIPE, SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF,
// SIGPOLL, SIGPWR: every one sent from outside whose default action ends a program): the signal
// removes it, then ends the program as the signal would have. One such file at a time.

// Creates the file (new, write-only) and returns its descriptor; no signal can slip in between
// the file's creation and its being marked for removal. -1 with errno set when it cannot.
int createFileRemovedOnSignal(const std::filesystem::path& path);

// A signal no longer removes the file: it is in place, or already gone.
void stopRemovingOnSignal() noexcept;

// SIGINT, SIGTERM and SIGHUP end the program as they would by default (removing the marked file,
// if any), whatever the program is doing: a library that finds a handler in place when it starts
// (SDL, which would turn them into a request to quit) leaves it there.
void endOnSignal();

} // namespace Zentrope
