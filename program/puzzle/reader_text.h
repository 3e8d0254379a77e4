// Messages of the readers that run without Qt (the command-line verifier links them alone).
// Each message is a catalogue source text, marked with QT_TRANSLATE_NOOP("Context", "...") so
// that the translation tools find it, with %1 ... %9 for its values. The game installs a
// translator that looks the text up in its catalogues; without one (the command-line tools)
// the source text stands.
#pragma once

#include <initializer_list>
#include <string>

// The same definition as Qt's, for files that do not include Qt.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace zem {

using ReaderTranslator = std::string (*)(const char* context, const char* source);
void SetReaderTranslator(ReaderTranslator translator);

// `source` translated (when a translator is installed) with %1 ... %9 replaced by `values` in
// one pass (a value that holds "%2" stays as it is).
std::string ReaderText(const char* context, const char* source, std::initializer_list<std::string> values = {});

} // namespace zem
