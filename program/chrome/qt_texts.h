// Qt's own texts (file dialogs, colour and font pickers, standard buttons) in Japanese, like
// the rest of the game, whatever the desktop's language.
#pragma once

namespace zem::chrome {

// Loads Qt's Japanese translation when the system has it (otherwise Qt's texts stay English),
// fills in the file-dialog texts it lacks, and makes Japanese the default locale.
void installQtJapaneseTexts();

} // namespace zem::chrome
