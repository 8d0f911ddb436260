#pragma once
#include "store/dayfile.h"
#include "store/records.h"

#include <QString>

// What the sheet keeps of the day on screen, beside its controls and apart
// from the league's own record: the day record as last read or saved (the
// fields the sheet does not show are written back as they were) and the
// copies of the day the standings' panel repeats.
struct SheetState {
    DayRecord DayBuffer;           // last day record read, or the one a save wrote
    QString DayDate;               // date box right after the last read
    Slots18<QString> DayTeamNames; // club chosen per slot by the last read
    Slots18<QString> DayScores;    // score box per slot after the last read
    qint32 KeptReserved = 0;       // reserved field of the last day read
};
