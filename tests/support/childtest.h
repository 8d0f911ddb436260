#pragma once
#include <QString>

#include <gtest/gtest.h>

// Faults that only the operating system makes, tried in a child process so
// that the test run itself keeps its limits. A child test is a test of the
// same binary named "DISABLED_...": it never runs on its own, only when a
// parent test starts it; its own assertions decide the outcome.

// Runs `testName` ("Suite.DISABLED_Case") of this binary in a child process.
// Succeeds when the child ran exactly that test and it passed.
::testing::AssertionResult ChildTestPasses(const char* testName);

// From now on no file of this process may grow beyond `bytes`: a write past
// it fails (EFBIG) instead of ending the process. For child tests only.
void LimitFileSize(qint64 bytes);

// Marks `path` immutable (chattr +i) for as long as the object lives. When
// the file system or the user's rights do not allow it, Made() is false.
class ImmutableFile {
public:
    explicit ImmutableFile(const QString& path);
    ~ImmutableFile();
    bool Made() const { return made_; }

private:
    QString path_;
    bool made_ = false;
};
