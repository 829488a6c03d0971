// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtInstanceChannel.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <cstdio>
#include <memory>

namespace platform::desktop {

namespace {

QString socketPath(const std::string& className) { return QString::fromStdString(instanceSocketPath(className)); }

// The lock and the server of the first instance, for as long as it runs.
struct Serving {
    std::unique_ptr<QLockFile> lock;
    std::unique_ptr<QLocalServer> server;
    ~Serving() {
        if (server) server->close();
    }
};

// After a lock that could not be taken: takes it over when no running copy
// holds it, else says why the program runs without it and gives it up.
std::unique_ptr<QLockFile> takeOver(std::unique_ptr<QLockFile> lock, const std::string& className) {
    const QString lockPath = lock->fileName();
    std::string why;
    switch (lock->error()) {
        case QLockFile::LockFailedError:
            // No copy holds the file open (the system's lock on it is free): it
            // was left behind, so it is taken over.
            if (lock->removeStaleLockFile() && lock->tryLock(0)) {
                std::fprintf(
                    stderr,
                    "%s: the single-instance lock %s was left by a copy that no longer answers; it is taken over\n",
                    className.c_str(), qPrintable(lockPath));
                return lock;
            }
            why = "it is held by a copy that does not answer, or it is not a file";
            break;
        case QLockFile::PermissionError: why = "its folder cannot be written"; break;
        default: why = "it cannot be created"; break;
    }
    std::fprintf(stderr, "%s: cannot take the single-instance lock %s (%s); running without it\n", className.c_str(),
                 qPrintable(lockPath), why.c_str());
    return nullptr;
}

// Answers each request line of a later instance with one line.
void serveRequests(QLocalServer& server, const InstanceChannel::Answer& answer) {
    QObject::connect(&server, &QLocalServer::newConnection, &server, [&server, answer] {
        while (QLocalSocket* socket = server.nextPendingConnection()) {
            QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            QObject::connect(socket, &QLocalSocket::readyRead, socket, [socket, answer] {
                while (socket->canReadLine()) {
                    const std::string line = QString::fromUtf8(socket->readLine()).chopped(1).toStdString();
                    socket->write(QByteArray::fromStdString(answer(line)) + "\n");
                    socket->flush();
                }
            });
        }
    });
}

}  // namespace

InstanceChannel::Claim QtInstanceChannel::claim(const std::string& className, Answer answer) {
    auto serving = std::make_shared<Serving>();
    serving->lock = std::make_unique<QLockFile>(socketPath(className) + ".lock");
    serving->lock->setStaleLockTime(0);
    if (!serving->lock->tryLock(0)) {
        // Only a live copy that answers stops this start; a lock file alone
        // (empty, garbage, left by another computer, a folder) does not.
        if (!ask(className, "ALIVE").empty()) return {true, nullptr};
        serving->lock = takeOver(std::move(serving->lock), className);
    }
    QLocalServer::removeServer(socketPath(className));
    serving->server = std::make_unique<QLocalServer>();
    serving->server->setSocketOptions(QLocalServer::UserAccessOption);
    if (serving->server->listen(socketPath(className))) serveRequests(*serving->server, answer);
    return {false, serving};
}

std::string QtInstanceChannel::ask(const std::string& className, const std::string& request) {
    QLocalSocket socket;
    socket.connectToServer(socketPath(className));
    if (!socket.waitForConnected(2000)) return {};
    socket.write(QByteArray::fromStdString(request) + "\n");
    if (!socket.waitForBytesWritten(2000)) return {};
    while (!socket.canReadLine())
        if (!socket.waitForReadyRead(2000)) return {};
    return socket.readLine().trimmed().toStdString();
}

}  // namespace platform::desktop
