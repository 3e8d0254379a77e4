// Qt's own texts (file dialogs, colour and font pickers, standard buttons) in the interface's
// language, whatever the desktop's language.
#pragma once

#include "language/language.h"

namespace zem::chrome {

// For Japanese: Qt's Japanese translation when the system has it (otherwise Qt's texts stay
// English), the file-dialog texts it lacks, and Japanese as the default locale. For English:
// Qt's own (English) texts and an English default locale. A later call for another language
// replaces what the earlier one installed; a call for the same language adds nothing.
void installQtTexts(UiLanguage language);
// The same for the language the interface speaks now.
void installQtTexts();

} // namespace zem::chrome
