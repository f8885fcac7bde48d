// Best results: entering a finished game's score and storing the player's name.
#include "app/Unit1.h"

namespace vortago {

// The row a score enters: the first with a lower score, below every row with an equal one; 0
// when the score is not good enough.
static int RecordRowFor(const TSave* rows, int32_t score) {
  for (int k = 1; k <= 10; ++k)
    if (score > rows[k].BestScore && (k == 1 || score <= rows[k - 1].BestScore)) return k;
  return 0;
}

void TForm1::SetScore() {
  const int k = Game.Score > 0 ? RecordRowFor(SaveSlots, Game.Score) : 0;
  if (k == 0) {
    SetREJIM(rjRecords);  // the table is shown unchanged
    return;
  }
  for (int j = 9; j >= k; --j) {
    SaveSlots[j + 1].BestScore = SaveSlots[j].BestScore;
    SaveSlots[j + 1].BestName = SaveSlots[j].BestName;
    SaveSlots[j + 1].BestLevel = SaveSlots[j].BestLevel;
  }
  SaveSlots[k].BestName = PlayerName;
  SaveSlots[k].BestScore = Game.Score;
  SaveSlots[k].BestLevel = uint8_t(Game.Level);
  NewRecordRow = k;
  SetREJIM(rjRecordEntry);
}

void TForm1::SetNewSCORE() {
  if (NewRecordRow >= 1 && NewRecordRow <= 10) SaveSlots[NewRecordRow].BestName = PlayerName;
  SaveGame(0);
  PrevRejim = rjIdle;
  SetREJIM(rjRecords);
}

}  // namespace vortago
