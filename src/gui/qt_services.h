#pragma once
// The Form's ports to the desktop, done with Qt: error boxes, the clipboard,
// file dialogs, QSaveFile for saving, and opening a mail link.

#include "app/form.h"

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
    void showError(const std::string& latin1Message) override;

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

private:
    QWidget* m_parent;
};

// Saving through QSaveFile: a failed save leaves the old file as it was.
class SaveFileStore : public FileStore {
public:
    std::optional<std::string> read(const std::string& path) override;
    bool write(const std::string& path, const std::string& bytes) override;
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
