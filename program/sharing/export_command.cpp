/*
 * Exports the open puzzle to a .non or .xml file chosen in a save dialog. proposedPath picks the
 * starting folder and name. ExportOpenPuzzle settles the kind from the chosen name or from the
 * dialog's filter, then stores the path in the FileExport setting, which also seeds the next
 * export's folder and kind. Finally it writes the encoded puzzle whole.
 */
#include "sharing/export_command.h"

#include "chrome/file_dialogs.h"
#include "chrome/messages.h"
#include "puzzle/file_error.h"
#include "puzzle/file_io.h"
#include "puzzle/puzzle_export.h"
#include "puzzle/puzzle_model.h"
#include "puzzle/set_file.h"
#include "puzzle/settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace zem {

namespace {

QString nonFilter() { return QCoreApplication::translate("Export", "Simpson 形式のパズル (*.non)"); }
QString xmlFilter() { return QCoreApplication::translate("Export", "XML 形式のパズル (*.xml)"); }

// The proposed file: the last export's folder (else the documents folder) and kind, named after
// the puzzle file.
QString proposedPath(const PuzzleModel& m, ExportKind kind)
{
    const QString last = settings().readText(Setting::FileExport);
    QString folder = last.isEmpty() ? QString() : QFileInfo(last).absolutePath();
    // The folder falls back in order: the last export's folder, the documents folder, then the
    // home folder, each used only if it is an existing folder.
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    // completeBaseName drops only the last suffix, so nyumon003.pz3 proposes nyumon003.non or
    // nyumon003.xml.
    QString name = m.puzzlePath.isEmpty() ? QString() : QFileInfo(m.puzzlePath).completeBaseName();
    if (name.isEmpty())
        name = QCoreApplication::translate("Export", "パズル");
    return folder + QLatin1Char('/') + name + QLatin1Char('.') + QLatin1String(exportExtension(kind));
}

} // namespace

QString ExportOpenPuzzle(QWidget* owner)
{
    const PuzzleModel& m = puzzle();
    // A puzzle without a size returns an empty string without opening any dialog.
    if (m.width < 1 || m.height < 1)
        return {};
    ExportKind kind = ExportKind::Non;
    // The last export's extension picks the preselected filter; without a recognised extension,
    // Non stays.
    exportKindOfPath(settings().readText(Setting::FileExport), kind);
    const QString nonText = nonFilter(), xmlText = xmlFilter();
    QString filter = kind == ExportKind::Non ? nonText : xmlText;
    QString path = chooseFile(owner, FileDialogKind::Save, QCoreApplication::translate("Export", "エクスポート"),
                              proposedPath(m, kind), nonText + QStringLiteral(";;") + xmlText, &filter);
    if (path.isEmpty())
        return {};
    if (!exportKindOfPath(path, kind)) {
        // No extension of either kind: the filter chosen in the dialog decides.
        kind = filter == xmlText ? ExportKind::Xml : ExportKind::Non;
        path += QLatin1Char('.') + QLatin1String(exportExtension(kind));
        // The dialog asked about the name without its extension.
        if (QFileInfo(path).exists() &&
            Ask(QCoreApplication::translate("Export", "%1 は既にあります。\r\n上書きしますか？").arg(QDir::toNativeSeparators(path)),
                MsgStyle::OkCancel | MsgStyle::IconExclamation) != MsgResult::Ok)
            return {};
    }
    // The path is stored before writing, so a failed write still remembers the folder and kind for
    // the next export.
    settings().writeText(Setting::FileExport, path);
    const FileError error = WriteWholeFile(path, encodeExport(m, kind));
    if (error.failed()) {
        FileErrorReport(error);
        return {};
    }
    // Returns the written path on success; every cancel or failure returns an empty string.
    return path;
}

} // namespace zem
