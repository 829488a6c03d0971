#include "WindowFunctions.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>

#include "Programs.h"
#include "platform/model/Window.h"

namespace platform {

namespace {

QString runtimeFolder() { return QString::fromStdString(userRuntimeFolder()); }

QString socketPath(const std::string& className) {
    return QDir(runtimeFolder()).filePath(QString::fromStdString(className) + ".instance");
}

std::map<const Window*, std::string>& classes() {
    static std::map<const Window*, std::string> m;
    return m;
}

// Which instance serves a window handle: the handle's class is kept so that
// the later calls reach the same server.
std::map<WindowHandle, std::string>& handleClasses() {
    static std::map<WindowHandle, std::string> m;
    return m;
}

// One request line to the instance serving `className`; the reply line, or
// empty when nobody answers.
std::string ask(const std::string& className, const std::string& request) {
    QLocalSocket socket;
    socket.connectToServer(socketPath(className));
    if (!socket.waitForConnected(2000)) return {};
    socket.write(QByteArray::fromStdString(request) + "\n");
    if (!socket.waitForBytesWritten(2000)) return {};
    while (!socket.canReadLine())
        if (!socket.waitForReadyRead(2000)) return {};
    return socket.readLine().trimmed().toStdString();
}

std::string askAbout(WindowHandle h, const std::string& verb) {
    auto it = handleClasses().find(h);
    if (h == 0 || it == handleClasses().end()) return {};
    return ask(it->second, verb + " " + std::to_string(h));
}

}  // namespace

InstanceGuard::InstanceGuard(std::string className) : className_(std::move(className)) {}

InstanceGuard::~InstanceGuard() {
    if (server_) server_->close();
}

bool InstanceGuard::anotherInstanceRunning() {
    if (decided_ >= 0) return decided_ == 1;
    const QString lockPath = socketPath(className_) + ".lock";
    lock_ = std::make_unique<QLockFile>(lockPath);
    lock_->setStaleLockTime(0);
    bool locked = lock_->tryLock(0);
    if (!locked) {
        // Only a live copy that answers stops this start; a lock file alone
        // (empty, garbage, left by another computer, a folder) does not.
        if (!ask(className_, "ALIVE").empty()) {
            decided_ = 1;
            return true;
        }
        std::string why;
        switch (lock_->error()) {
        case QLockFile::LockFailedError:
            // No copy holds the file open (the system's lock on it is free):
            // it was left behind, so it is taken over.
            if (lock_->removeStaleLockFile() && lock_->tryLock(0)) {
                locked = true;
                std::fprintf(stderr, "%s: the single-instance lock %s was left by a copy that no longer answers; it is taken over\n",
                             className_.c_str(), qPrintable(lockPath));
            } else {
                why = "it is held by a copy that does not answer, or it is not a file";
            }
            break;
        case QLockFile::PermissionError:
            why = "its folder cannot be written";
            break;
        default:
            why = "it cannot be created";
            break;
        }
        if (!locked) {
            lock_.reset();
            std::fprintf(stderr, "%s: cannot take the single-instance lock %s (%s); running without it\n",
                         className_.c_str(), qPrintable(lockPath), why.c_str());
        }
    }
    decided_ = 0;
    serve();
    return false;
}

void InstanceGuard::registerWindow(Window& w) {
    setWindowClass(w, className_);
    windows_.push_back(&w);
}

void InstanceGuard::serve() {
    QLocalServer::removeServer(socketPath(className_));
    server_ = std::make_unique<QLocalServer>();
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_->listen(socketPath(className_))) return;
    QObject::connect(server_.get(), &QLocalServer::newConnection, [this] {
        while (QLocalSocket* socket = server_->nextPendingConnection()) {
            QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            QObject::connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
                while (socket->canReadLine()) {
                    const QString line = QString::fromUtf8(socket->readLine()).chopped(1);
                    const QString verb = line.section(' ', 0, 0);
                    const QString rest = line.section(' ', 1);
                    std::string reply = "0";
                    if (verb == "ALIVE") {
                        reply = "1";
                    } else if (verb == "FIND") {
                        for (std::size_t i = 0; i < windows_.size(); ++i)
                            if (windows_[i]->loaded() && windows_[i]->caption() == rest.toStdString())
                                reply = std::to_string(i + 1);
                    } else {
                        const std::size_t index = rest.section(' ', 0, 0).toULongLong();
                        Window* w = index >= 1 && index <= windows_.size() ? windows_[index - 1] : nullptr;
                        if (w && verb == "ISICONIC") reply = w->state() == WindowState::Minimized ? "1" : "0";
                        if (w && verb == "RESTORE") {
                            if (w->state() == WindowState::Minimized) w->setState(WindowState::Normal);
                            reply = "1";
                        }
                        if (w && verb == "FOREGROUND") {
                            w->activate();
                            reply = "1";
                        }
                    }
                    socket->write(QByteArray::fromStdString(reply) + "\n");
                    socket->flush();
                }
            });
        }
    });
}

std::string windowClassOf(const Window& w) {
    auto it = classes().find(&w);
    return it == classes().end() ? std::string() : it->second;
}

void setWindowClass(Window& w, std::string className) { classes()[&w] = std::move(className); }

int GetClassNameA(const Window* handle, char* buffer, int size) {
    if (!handle || !buffer || size <= 0) return 0;
    const std::string name = windowClassOf(*handle);
    if (name.empty()) return 0;
    const int n = std::min<int>(static_cast<int>(name.size()), size - 1);
    std::memcpy(buffer, name.data(), static_cast<std::size_t>(n));
    buffer[n] = '\0';
    return n;
}

WindowHandle FindWindowA(const std::string& className, const std::string& caption) {
    const std::string reply = ask(className, "FIND " + caption);
    const WindowHandle h = reply.empty() ? 0 : std::strtoll(reply.c_str(), nullptr, 10);
    if (h != 0) handleClasses()[h] = className;
    return h;
}

bool IsIconic(WindowHandle h) { return askAbout(h, "ISICONIC") == "1"; }

bool ShowWindow(WindowHandle h, int command) { return command == SW_RESTORE && askAbout(h, "RESTORE") == "1"; }

bool SetForegroundWindow(WindowHandle h) { return askAbout(h, "FOREGROUND") == "1"; }

}  // namespace platform
