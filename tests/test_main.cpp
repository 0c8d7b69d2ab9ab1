// Test program entry: a QApplication on the offscreen platform and a private
// data folder, so no test needs a display or touches a real home folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QStandardPaths>

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QStandardPaths::setTestModeEnabled(true);
  QApplication app(argc, argv);
  QCoreApplication::setOrganizationName("Ostravel");
  QCoreApplication::setApplicationName("Rovagnolo");
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
