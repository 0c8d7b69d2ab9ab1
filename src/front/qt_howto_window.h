// "Help" > "How to play here": a window of its own beside the table that explains
// the table step by step, with pictures of real moments of the game made when it
// opens. The game goes on meanwhile; the window only reads the players' names.
#pragma once

#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "front/qt_howto_pictures.h"
#include "front/qt_side_window.h"

class QScrollArea;

namespace rov {

struct Game;

// A picture that keeps the table's shape and fills the width it is given.
class HowToPicture final : public QWidget {
 public:
  HowToPicture(std::function<QImage(QSize)> make, QWidget* parent);
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override { return width * 3 / 4; }
  QSize sizeHint() const override { return {400, 300}; }
  // The picture as last painted (none before it was first in sight).
  const QImage& image() const { return image_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::function<QImage(QSize)> make_;
  QImage image_;
  QSize madeFor_;
};

class HowToWindow final : public QWidget {
 public:
  HowToWindow(const Game& game, QWidget* parent);
  ~HowToWindow() override;

  // Shows the window, raised in front if it is open already. The scenes are played the
  // first time, and again when the players' names have changed since.
  void open();
  // Where it first opens: its record from an earlier run, else beside the table.
  void setStartRecord(const QByteArray& record) { place_.setStartRecord(record); }
  bool wasShown() const { return place_.shown(); }

  QScrollArea* scrollArea() const { return scroll_; }
  const std::vector<HowToPicture*>& pictures() const { return pictures_; }
  const HowToScenes& scenes() const { return *scenes_; }
  const SceneSheet& sheet() const { return *sheet_; }
  // How long the last making of the scenes took, in milliseconds.
  double makingMilliseconds() const { return makingMs_; }

 private:
  SideWindowPlace place_;
  void build();

  const Game& game_;
  QScrollArea* scroll_ = nullptr;
  std::vector<HowToPicture*> pictures_;
  std::unique_ptr<SceneSheet> sheet_;
  std::unique_ptr<HowToScenes> scenes_;
  std::string names_;
  double makingMs_ = 0;
};

}  // namespace rov
