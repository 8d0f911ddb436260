// Test main of the core tests: a QCoreApplication only, so that nothing of
// the windows is linked or started; a fault found here lies below the
// windows.
#include <QCoreApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
