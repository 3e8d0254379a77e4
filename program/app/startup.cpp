/*
 * Turns raw start-up input into plain values: the argument list into a resolved path or an invalid
 * mark, settings text into numbers and truth values with fallbacks, and the Frame and Masu
 * settings into a skin index and a cell style. The functions share no state, and
 * readStartupSettings reads the application's default QSettings each time it is called.
 */
#include "app/startup.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace zem {

CommandLine parseCommandLine(const QStringList& arguments, const QString& currentFolder)
{
    CommandLine cl;
    // No arguments at all is a valid command line with an empty path.
    if (arguments.isEmpty())
        return cl;
    // An empty argument is rejected like an option, so a path is never resolved from nothing.
    if (arguments.size() > 1 || arguments.front().isEmpty() || arguments.front().startsWith(QLatin1Char('-'))) {
        cl.valid = false;
        return cl;
    }
    const QString arg = arguments.front();
    // Relative paths are joined to currentFolder before cleaning: "../a.pz3" in "/home/u/games"
    // gives "/home/u/a.pz3".
    cl.path = QFileInfo(arg).isAbsolute() ? QDir::cleanPath(arg) : QDir::cleanPath(QDir(currentFolder).filePath(arg));
    return cl;
}

bool readTruth(const QString& text, bool fallback)
{
    const QString t = text.trimmed();
    if (t.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0)
        return false;
    bool ok = false;
    // Any integer counts, so "-1" is true and "0" false; text that is neither word nor number,
    // such as "yes", gives the fallback.
    const long long n = t.toLongLong(&ok);
    return ok ? n != 0 : fallback;
}

StartupSettings readStartupSettings()
{
    QSettings s;
    StartupSettings out;
    // A missing or non-numeric value gives the fallback; spaces around the number are allowed.
    auto number = [&s](const char* key, int fallback) {
        bool ok = false;
        const int v = s.value(QString::fromLatin1(key)).toString().trimmed().toInt(&ok);
        return ok ? v : fallback;
    };
    auto truth = [&s](const char* key, bool fallback) {
        const QVariant v = s.value(QString::fromLatin1(key));
        return v.isValid() ? readTruth(v.toString(), fallback) : fallback;
    };
    out.frame = number("Menu/Frame", 0);
    out.masu = number("Menu/Masu", 0);
    out.cross2 = number("Menu/Cross2", 12632256);
    out.move = truth("Menu/Move", true);
    out.wallPaper = truth("Menu/WallPaper", true);
    out.sound = truth("Sound/Sound", true);
    out.noSplash = truth("Secret/NoSplash", false);
    return out;
}

int chooseSkin(int frame, int randomPick)
{
    if (frame >= 1 && frame <= 5)
        return frame - 1;
    // Wraps any pick, negative ones too, into 0 to 4: -7 % 5 is -2, plus 5 gives 3, and 3 % 5
    // stays 3.
    return ((randomPick % 5) + 5) % 5;
}

int cellStyle(int masu, int skinIndex)
{
    // Masu 2 gives style 6; 0 or a negative value keeps the skin index as the style.
    return masu >= 1 ? masu + 4 : skinIndex;
}

} // namespace zem
