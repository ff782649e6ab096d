#pragma once
// The Form's ports to the desktop, done with Qt: error boxes, the clipboard,
// file dialogs and opening a mail link. Files are read and written by the
// Form's own LocalFileStore, which `generate` shares.

#include "app/desktop_ports.h"

#include <QString>
#include <QUrl>

class QWidget;

namespace grafolin {

inline QString fromLatin1(const std::string& text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}
inline std::string toLatin1(const QString& text) {
    const QByteArray bytes = text.toLatin1();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}
// Characters that Latin-1 cannot hold are left out.
QString onlyLatin1(const QString& text);

class MessageBoxSink : public ErrorSink {
public:
    explicit MessageBoxSink(QWidget* parent) : m_parent(parent) {}
    void showError(const std::string& utf8Message) override;
    void showWarning(const std::string& utf8Message) override;

private:
    QWidget* m_parent;
};

class MessageBoxQuestions : public Questions {
public:
    explicit MessageBoxQuestions(QWidget* parent) : m_parent(parent) {}
    bool askYesNo(const std::string& utf8Question) override;
    SaveAnswer askSave(const std::string& utf8Question) override;

private:
    QWidget* m_parent;
};

class SystemClipboard : public Clipboard {
public:
    void setText(const std::string& latin1Text) override;
};

class QtFileDialogs : public FileDialogs {
public:
    explicit QtFileDialogs(QWidget* parent) : m_parent(parent) {}
    std::optional<std::string> openFileName(const std::string& filter) override;
    std::optional<std::string> saveFileName(const std::string& filter,
                                            const std::string& defaultExtension,
                                            const std::string& proposedName) override;
    std::optional<int> pictureResolution(int proposedDpi) override;

private:
    QWidget* m_parent;
};

// Runs work on a thread of its own while the window goes on drawing; after a
// moment it shows that work is under way. Input waits until it is done, so
// nothing changes under the work.
class ThreadWorkRunner : public WorkRunner {
public:
    explicit ThreadWorkRunner(QWidget* parent) : m_parent(parent) {}
    void run(const std::string& utf8Title, std::function<void()> work,
             std::function<void()> done) override;

private:
    QWidget* m_parent;
};

// Hands a link to the desktop; tests stand in for it.
class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    virtual void open(const QUrl& url) = 0;
};

class DesktopLinkOpener : public LinkOpener {
public:
    void open(const QUrl& url) override;
};

} // namespace grafolin
