#include "SingleInstance.h"

#include "editor/DataFolders.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

namespace
{
const QString kInstanceName = QStringLiteral("ALEUYDQM-196BO425-Y59B-00W0-DY64-849781915939");
// How long a start waits for the running editor to acknowledge its request.
constexpr int kAnswerMs = 2000;
// A socket path must fit the system's address (107 bytes); longer ones are shortened.
constexpr int kLongestSocketPath = 100;

} // namespace

QString SingleInstance::DefaultName()
{
    return kInstanceName + u'-' + CurrentUserName();
}

QString SingleInstance::ServerPathIn(const QString& folder, const QString& name)
{
    const QString path = folder + u'/' + name;
    if (path.toLocal8Bit().size() <= kLongestSocketPath)
        return path;
    return folder + QStringLiteral("/panelora-") + CurrentUserName();
}

SingleInstance::SingleInstance(const QString& name)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    m_lockPath = folder + u'/' + name + QStringLiteral(".lock");
    m_serverPath = ServerPathIn(folder, name);
    m_lock = std::make_unique<QLockFile>(m_lockPath);
    // A lock is stale only when the editor that made it is gone, never by age.
    m_lock->setStaleLockTime(0);
    connect(&m_server, &QLocalServer::newConnection, this, &SingleInstance::Accept);
}

SingleInstance::~SingleInstance()
{
    Release();
}

SingleInstance::Role SingleInstance::Start(const QByteArray& request)
{
    QElapsedTimer waited;
    waited.start();
    for (;;)
    {
        if (m_lock->tryLock(0))
        {
            // A socket left by a killed editor would refuse the name.
            QLocalServer::removeServer(m_serverPath);
            m_server.setSocketOptions(QLocalServer::UserAccessOption);
            m_server.listen(m_serverPath);
            return Role::First;
        }
        if (m_lock->error() != QLockFile::LockFailedError)
            return Role::Alone;
        const qint64 left = kAnswerMs - waited.elapsed();
        if (left <= 0)
            return Role::NoAnswer;
        // Handed over only once the running editor says it has the request.
        if (Send(m_serverPath, request, static_cast<int>(left)))
            return Role::HandedOver;
        QThread::msleep(20);
    }
}

void SingleInstance::SetHandler(std::function<void(const QByteArray&)> handler)
{
    m_handler = std::move(handler);
    std::vector<QByteArray> waiting;
    waiting.swap(m_waiting);
    for (const QByteArray& request : waiting)
        Dispatch(request);
}

void SingleInstance::Release()
{
    if (m_server.isListening())
        m_server.close();
    if (m_lock && m_lock->isLocked())
        m_lock->unlock();
}

bool SingleInstance::Send(const QString& serverPath, const QByteArray& request, int timeoutMs,
                          QByteArray* answer)
{
    QLocalSocket socket;
    socket.connectToServer(serverPath);
    if (!socket.waitForConnected(timeoutMs))
        return false;
    socket.write(request + '\n');
    if (!socket.waitForBytesWritten(timeoutMs))
        return false;
    QByteArray reply;
    QElapsedTimer waited;
    waited.start();
    while (!reply.contains('\n') && waited.elapsed() < timeoutMs)
    {
        if (socket.waitForReadyRead(static_cast<int>(timeoutMs - waited.elapsed())))
            reply += socket.readAll();
        else if (socket.state() != QLocalSocket::ConnectedState)
            break;
    }
    if (!reply.startsWith("ok"))
        return false;
    if (answer != nullptr)
        *answer = reply.trimmed();
    return true;
}

void SingleInstance::Accept()
{
    while (QLocalSocket* socket = m_server.nextPendingConnection())
    {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this,
                [this, socket]
                {
                    if (!socket->canReadLine())
                        return;
                    const QByteArray request = socket->readLine().trimmed();
                    // A start that stopped waiting for the answer has told its user that
                    // nothing happened: its request is withdrawn.
                    if (socket->state() != QLocalSocket::ConnectedState)
                        return;
                    socket->write("ok " + QByteArray::number(QCoreApplication::applicationPid()) +
                                  '\n');
                    socket->flush();
                    socket->disconnectFromServer();
                    Dispatch(request);
                });
    }
}

void SingleInstance::Dispatch(const QByteArray& request)
{
    if (request.isEmpty() || request == "ping")
        return;
    if (!m_handler)
    {
        m_waiting.push_back(request);
        return;
    }
    // Handled from the event loop, not from inside the socket's own notification.
    QTimer::singleShot(0, this, [this, request] { m_handler(request); });
}
