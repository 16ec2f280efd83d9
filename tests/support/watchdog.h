// A case that may hang or spin, run where that fails the test instead of
// stopping the run: in a child process that an alarm ends.
#pragma once

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace testing_support {

// Runs `body` in a child process given `seconds` to finish. What the body's
// EXPECTs find fails the calling test (the child prints them); a child still
// busy when its time is up, or one that ends by a signal, fails it as well.
// Changes the body makes to the process (memory, the last error) stay in
// the child; changes to files are seen by the caller.
inline void WithinSeconds(unsigned seconds, const std::string& what,
                          const std::function<void()>& body) {
  std::fflush(stdout);
  std::fflush(stderr);
  const pid_t child = fork();
  ASSERT_GE(child, 0) << what;
  if (child == 0) {
    const bool failedBefore = ::testing::Test::HasFailure();
    alarm(seconds);
    body();
    std::fflush(stdout);
    _exit(!failedBefore && ::testing::Test::HasFailure() ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child) << what;
  if (WIFSIGNALED(status)) {
    const int signal = WTERMSIG(status);
    ADD_FAILURE() << what << ": "
                  << (signal == SIGALRM ? "still busy after " + std::to_string(seconds) + " s"
                                        : std::string("ended by ") + strsignal(signal));
  } else {
    EXPECT_EQ(WEXITSTATUS(status), 0) << what;
  }
}

}  // namespace testing_support
