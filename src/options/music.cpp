// The music's modes and check marks.
#include "options/music.h"

namespace rov {

Music::Music(Menus& menus, MusicDevice& MMC1, std::string folder,
             const std::array<std::string_view, kPieceCount>& captions)
    : menus_(menus), MMC1_(MMC1), folder_(std::move(folder)) {
  for (int i = 1; i <= kPieceCount; ++i) menus_.canzoniCaptions[i] = std::string(captions[i - 1]);
}

std::string Music::pieceFile(int i) const { return folder_ + "/music/" + menus_.canzoniCaptions[i] + ".mid"; }

void Music::uncheckPieces() {
  for (auto& item : menus_.canzoni) item.checked = false;
}

void Music::start() {
  MMC1_.close();
  MMC1_.open(pieceFile(1));
  uncheckPieces();
  menus_.nomusic.checked = false;
  menus_.all.checked = true;
  currentPiece_ = kPieceCount;
  MMC1_Done(1);
}

void Music::MMC1_Done(int NotifyCode) {
  if (NotifyCode != 1) return;
  if (menus_.all.checked) {
    if (currentPiece_ == kPieceCount) currentPiece_ = 0;
    ++currentPiece_;
    menus_.canzoni[currentPiece_ == 1 ? kPieceCount : currentPiece_ - 1].checked = false;
    menus_.canzoni[currentPiece_].checked = true;
    MMC1_.close();
    MMC1_.open(pieceFile(currentPiece_));
    MMC1_.play();
  } else {
    // The piece that has just ended starts again; after "None" the device is closed and stays silent.
    MMC1_.rewind();
    MMC1_.play();
  }
}

void Music::canzoni_Click(int Index) {
  if (Index < 1 || Index > kPieceCount) return;
  uncheckPieces();
  menus_.canzoni[Index].checked = true;
  menus_.nomusic.checked = false;
  menus_.all.checked = false;
  currentPiece_ = 0;
  MMC1_.close();
  MMC1_.open(pieceFile(Index));
  MMC1_.play();
}

void Music::all_Click(int) {
  uncheckPieces();
  menus_.nomusic.checked = false;
  menus_.all.checked = true;
  MMC1_Done(1);
}

void Music::nomusic_Click(int) {
  uncheckPieces();
  menus_.nomusic.checked = true;
  menus_.all.checked = false;
  currentPiece_ = 0;
  MMC1_.close();
}

void menu_music_Click(Game& g) { g.Text3.visible = false; }

}  // namespace rov
