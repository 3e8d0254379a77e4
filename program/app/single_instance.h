// One running game per user. The first start listens on a local socket with a per-user name;
// a later start connects, hands over its command-line path (possibly empty) and ends. The first
// raises its window and opens the path as if it had been dropped on it.
#pragma once

#include <QObject>
#include <QString>

class QLocalServer;

namespace zem {

class SingleInstance : public QObject {
    Q_OBJECT
public:
    explicit SingleInstance(QString serverName = defaultServerName(), QObject* parent = nullptr);
    ~SingleInstance() override;

    // A socket in the user's runtime folder ($XDG_RUNTIME_DIR/zemlitta-instance): one per user.
    static QString defaultServerName();

    // Hands `path` to a running instance. True when one took it: this start should end.
    static bool handOver(const QString& serverName, const QString& path, int timeoutMs = 2000);

    // Becomes the first instance. False when another instance holds the name (hand over to it)
    // or the socket cannot be created (the program then runs without the single-instance check).
    bool listen();
    bool isListening() const;

signals:
    // A later start asked this instance to come to the front and open `path` (empty: nothing).
    void activationRequested(const QString& path);

private:
    void acceptConnections();

    QString name_;
    QLocalServer* server_ = nullptr;
};

// Starts as the first instance or hands over to the running one. Returns nullptr when this start
// handed over and should end; otherwise the listening (or, if the socket failed, idle) instance.
SingleInstance* ClaimSingleInstance(const QString& path, QObject* parent,
                                    const QString& serverName = SingleInstance::defaultServerName());

} // namespace zem
