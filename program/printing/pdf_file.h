// Printing to a PDF file without risking the file already there: the document is written to a
// temporary file beside the target, checked to be whole (its cross-reference table where the
// trailer says, the end marker last) and flushed to the disk, and only then renamed over the
// target. A full disk or a failed print leaves the previous file byte for byte.
#pragma once

#include "puzzle/file_error.h"

#include <QByteArray>
#include <QString>

#include <functional>

class QPrinter;

namespace zem {

// Whether the bytes are a complete PDF as the printer writes it: "%PDF-" first, "%%EOF" last,
// and "xref" at the offset that "startxref" names.
bool PdfLooksWhole(const QByteArray& bytes);

// Points the printer at a temporary file beside `path`, runs `print` on it and puts the result
// in place. `print` returns false when the printer could not start or finish the document
// (reported as a device error). The printer's output file name is left at the temporary name.
FileError PrintToPdfFile(QPrinter& printer, const QString& path, const std::function<bool()>& print);

// The message shown when the PDF could not be written; `oldFileKept` when a file of that name
// was there before (and still is).
QString PdfSaveFailureMessage(const FileError& error, bool oldFileKept);

} // namespace zem
