// libFuzzer target: the readers of the files a player may hand the game besides puzzles (the
// drawing file, a WAV chosen as music) and of the game's own data and recovery files (mascot
// outline, uncompressed BMP, recovery record), all on the same bytes. Besides not crashing,
// what each accepts must stay within the bounds the game relies on.
#include "chrome/messages.h"
#include "chrome/picture_file.h"
#include "mascot/mascot_logic.h"
#include "puzzle/drawing_file.h"
#include "puzzle/puzzle_model.h"
#include "puzzle/recovery_file.h"
#include "sound/wave_file.h"

#include <cmath>
#include <cstdlib>

namespace zem {
// The fuzzer has no windows: any message is dropped.
MessagePresenter& defaultMessagePresenter()
{
    struct Silent final : MessagePresenter {
        int present(const QString&, const QString&, int) override { return 1; }
    };
    static Silent silent;
    return silent;
}
} // namespace zem

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));

    zem::DrawingFileData drawing;
    if (zem::ParseDrawing(bytes, drawing)) {
        for (int16_t v : drawing.mono)
            if (v != 0 && v != -1)
                std::abort();
        for (int16_t v : drawing.color)
            if (v < 0 || v > 15)
                std::abort();
        if (drawing.level < 0 || drawing.level > 5 || !std::isfinite(drawing.contestExpiry))
            std::abort();
    }

    if (const auto wave = zem::ParseWave(bytes)) {
        if (wave->pcm.size() > bytes.size() || wave->format.bytesPerFrame() <= 0
            || wave->pcm.size() % wave->format.bytesPerFrame() != 0)
            std::abort();
    }

    QVector<QRect> rects;
    if (zem::parseMascotOutline(bytes, &rects) && rects.size() >= zem::kMaxMascotOutlineRecords)
        std::abort();

    const QImage picture = zem::chrome::decodeUncompressedBmp(bytes);
    if (!picture.isNull() && (picture.width() > zem::chrome::kLargestPictureSide
                              || picture.height() > zem::chrome::kLargestPictureSide))
        std::abort();

    if (const auto record = zem::DecodeRecovery(bytes)) {
        zem::PuzzleModel model;
        model.Allocate(1, 1, 1, 1);
        const std::vector<int16_t> before = model.cellGrid;
        const int16_t* cells = model.cellGrid.data();
        if (!zem::ApplyRecovery(*record, model) && model.cellGrid != before)
            std::abort();
        if (model.cellGrid.data() != cells) // the engine stays bound to the same arrays
            std::abort();
    }
    return 0;
}
