#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <string>

// A real FTP server (pyftpdlib) on 127.0.0.1, serving a fresh temporary folder, for as long as
// this object lives. It answers from its own process, so the test may block in libcurl meanwhile.
class FtpTestServer {
public:
    static constexpr const char* User = "qorvel";
    static constexpr const char* Password = "s3cret";
    static constexpr const char* Reader = "reader"; // same password; may log in but not store

    FtpTestServer();
    ~FtpTestServer();
    FtpTestServer(const FtpTestServer&) = delete;
    FtpTestServer& operator=(const FtpTestServer&) = delete;

    // Empty once the server listens; otherwise what went wrong.
    const QString& failure() const { return failure_; }

    // "ftp://user:password@127.0.0.1:port/"
    std::string baseUrl(const std::string& user = User, const std::string& password = Password) const;

    QString root() const { return dir_.path(); }
    QByteArray file(const QString& name) const; // what the server stored under that name

private:
    QTemporaryDir dir_;
    QProcess process_;
    quint16 port_ = 0;
    QString failure_;
};
