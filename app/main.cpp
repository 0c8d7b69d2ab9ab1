// The program: builds the application and the windows and starts the game.
#include <QApplication>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QCoreApplication::setOrganizationName("Ostravel");
  QCoreApplication::setApplicationName("Rovagnolo");
  return 0;
}
