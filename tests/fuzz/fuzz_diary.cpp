// Fuzz target: the bytes of a diary file NAME.zrd, record by record: the
// codec keeps every byte, and the empty-record rule reads the two bytes it
// names.
#include "diary/diaryrecord.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray file(reinterpret_cast<const char*>(data), qsizetype(size));
    // The walks of the diary visit 100 records at the most.
    for (qsizetype at = 0; at < file.size() && at < 100 * kDiaryRecordSize; at += kDiaryRecordSize) {
        const QByteArray bytes = file.mid(at, kDiaryRecordSize);
        const DiaryRecord record = DecodeDiary(bytes);
        const QByteArray full = bytes + QByteArray(kDiaryRecordSize - bytes.size(), '\0');
        if (EncodeDiary(record) != full)
            std::abort();
        if (IsEmptyDiaryRecord(record) != (full.at(4 + 5) == 0 && full.at(16 + 5) == 0))
            std::abort();
        if (CapitalisedTeam(record.HomeTeam).size() > record.HomeTeam.trimmed().size() + 1)
            std::abort();
    }
    return 0;
}
