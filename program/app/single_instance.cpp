#include "app/single_instance.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

#include <unistd.h>

namespace zem {

namespace {
constexpr qsizetype MAX_MESSAGE = 64 * 1024; // a path; anything longer is not one of ours
}

SingleInstance::SingleInstance(QString serverName, QObject* parent)
    : QObject(parent), name_(std::move(serverName))
{
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::defaultServerName()
{
    // The runtime folder belongs to this user alone (mode 0700), so nobody else can connect.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        return QStringLiteral("zemlitta-%1").arg(static_cast<qulonglong>(::getuid()));
    return folder + QStringLiteral("/zemlitta-instance");
}

bool SingleInstance::handOver(const QString& serverName, const QString& path, int timeoutMs)
{
    QLocalSocket socket;
    socket.connectToServer(serverName);
    if (!socket.waitForConnected(timeoutMs))
        return false;
    socket.write(path.toUtf8() + '\n');
    if (!socket.waitForBytesWritten(timeoutMs))
        return false;
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(timeoutMs);
    return true;
}

bool SingleInstance::listen()
{
    if (server_)
        return server_->isListening();
    auto* server = new QLocalServer(this);
    // No access option: Qt would then create the socket elsewhere and rename it over a live
    // instance's socket. The default name lies in the user's private runtime folder instead.
    if (!server->listen(name_)) {
        if (server->serverError() != QAbstractSocket::AddressInUseError) {
            delete server;
            return false;
        }
        // The name is taken: by a live instance (caller hands over), or left by one that crashed.
        QLocalSocket probe;
        probe.connectToServer(name_);
        if (probe.waitForConnected(500)) {
            probe.disconnectFromServer();
            delete server;
            return false;
        }
        QLocalServer::removeServer(name_);
        if (!server->listen(name_)) {
            delete server;
            return false;
        }
    }
    server_ = server;
    connect(server_, &QLocalServer::newConnection, this, &SingleInstance::acceptConnections);
    return true;
}

bool SingleInstance::isListening() const { return server_ && server_->isListening(); }

void SingleInstance::acceptConnections()
{
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        auto buffer = std::make_shared<QByteArray>();
        auto done = std::make_shared<bool>(false);
        auto finish = [this, socket, buffer, done](bool complete) {
            if (*done)
                return;
            *done = true;
            if (complete) {
                const qsizetype end = buffer->indexOf('\n');
                emit activationRequested(QString::fromUtf8(end < 0 ? *buffer : buffer->left(end)));
            }
            socket->disconnectFromServer();
            socket->deleteLater();
        };
        connect(socket, &QLocalSocket::readyRead, this, [socket, buffer, finish] {
            buffer->append(socket->readAll());
            if (buffer->contains('\n'))
                finish(true);
            else if (buffer->size() > MAX_MESSAGE)
                finish(false);
        });
        connect(socket, &QLocalSocket::disconnected, this, [socket, buffer, finish] {
            buffer->append(socket->readAll());
            finish(buffer->contains('\n'));
        });
        if (socket->bytesAvailable() > 0)
            emit socket->readyRead();
    }
}

SingleInstance* ClaimSingleInstance(const QString& path, QObject* parent, const QString& serverName)
{
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (SingleInstance::handOver(serverName, path))
            return nullptr;
        auto* instance = new SingleInstance(serverName, parent);
        if (instance->listen())
            return instance;
        delete instance;
        // Another start took the name between our two tries: hand over to it on the next round.
    }
    return new SingleInstance(serverName, parent); // runs without the check
}

} // namespace zem
