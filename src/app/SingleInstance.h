#pragma once

#include <QByteArray>
#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

// Keeps one editor per user. The first start holds a lock file and listens on a local socket, both
// in the user's runtime folder and named after the editor's instance name and the user; a later
// start hands its request ("raise", or "open" with a path) to it and ends. A lock left behind by an
// editor that was killed is taken over.
class SingleInstance final : public QObject
{
    Q_OBJECT

public:
    enum class Role
    {
        // This is the editor: it holds the lock and listens.
        First,
        // The running editor took the request; this start ends.
        HandedOver,
        // The lock could not be used at all (no runtime folder, no permission): this start runs
        // on its own rather than not at all.
        Alone,
        // Another editor holds the lock but did not answer within the time allowed.
        NoAnswer,
    };

    // The instance name followed by the user's name.
    static QString DefaultName();
    // Where the editor of `name` listens when the user's runtime folder is `folder`.
    static QString ServerPathIn(const QString& folder, const QString& name);

    explicit SingleInstance(const QString& name = DefaultName());
    ~SingleInstance() override;

    // Decides who this start is. While another editor holds the lock, the request is handed to it
    // and counts as handed over once that editor acknowledges it from its event loop (it queues
    // requests that come while it is still starting); without an acknowledgement within two
    // seconds the answer is NoAnswer. A start that finds the lock free meanwhile becomes the
    // editor.
    Role Start(const QByteArray& request);

    // The editor hands requests that arrive to `handler`; requests that came before it was set
    // wait and are handed over now, in order.
    void SetHandler(std::function<void(const QByteArray& request)> handler);

    // The editor has committed to exit: it stops listening and frees the lock, so that a new start
    // becomes the editor at once.
    void Release();

    // Sends one request to the editor listening at `serverPath`. True when it acknowledged the
    // request within `timeoutMs`; `answer` receives the reply ("ok" and the editor's process id).
    static bool Send(const QString& serverPath, const QByteArray& request, int timeoutMs,
                     QByteArray* answer = nullptr);

    QString ServerPath() const { return m_serverPath; }
    QString LockPath() const { return m_lockPath; }

private:
    void Accept();
    void Dispatch(const QByteArray& request);

    QString m_lockPath;
    QString m_serverPath;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer m_server;
    std::function<void(const QByteArray&)> m_handler;
    std::vector<QByteArray> m_waiting;
};
