#pragma once

#include <QObject>
#include <atomic>
#include <chrono>
#include <string>

#include "platform/detached_call.h"
#include "platform/http_failure.h"

// The program's two ways out to the network, both by libcurl: fetching a draw file over HTTP and
// storing chart images on an FTP server. Callers hand in the full addresses; nothing here looks
// at the environment.

struct HttpResponse {
    bool ok = false; // a 2xx answer arrived whole
    HttpFailure failure = HttpFailure::None;
    long status = 0; // the last answer's status, 0 when none came
    std::string body;
    std::string error;           // why it failed, for the curious; the user sees one fixed message
    bool lengthDeclared = false; // the server sent the body's length, and all of it arrived
};

// A plain GET: follows up to 5 redirects (http and https only), no proxy, gives up after
// `timeout`. Only a 2xx answer counts. Setting *cancel ends the request early.
HttpResponse HttpGet(const std::string& url, std::chrono::milliseconds timeout,
                     const std::atomic<bool>* cancel = nullptr);

// Runs HttpGet off the GUI thread so the window stays responsive; `finished` arrives on the
// owner's thread unless the request was cancelled. Cancelling, starting again and destroying never
// wait for the network: a dropped request ends on its own.
class AsyncHttpGet : public QObject {
    Q_OBJECT
public:
    explicit AsyncHttpGet(QObject* parent = nullptr) : QObject(parent) {}

    void start(const std::string& url, std::chrono::milliseconds timeout);
    void cancel() { call_.cancel(); }
    bool running() const { return call_.running(); }
    const HttpResponse& response() const { return response_; }
    // Moves the answer out, so a large body is not copied.
    HttpResponse takeResponse() { return std::move(response_); }

signals:
    void finished();

private:
    DetachedCall call_{*this};
    HttpResponse response_;
};

struct FtpResult {
    bool ok = false;
    bool connected = false; // the server took the login, whatever happened next
    std::string error;      // why it failed
};

// `baseUrl` names the account and folder, e.g. "ftp://user:pass@127.0.0.1:2121/" (passive mode,
// no proxy). Each call is one session that gives up after `timeout`; setting *cancel ends it early.

// Logs in and leaves again: whether the server can be reached with this account.
FtpResult FtpLogin(const std::string& baseUrl, std::chrono::milliseconds timeout,
                   const std::atomic<bool>* cancel = nullptr);

// Stores `bytes` as `fileName` in that folder, replacing a file of that name. The name must be one
// plain file name, without any folder part.
FtpResult FtpUpload(const std::string& baseUrl, const std::string& fileName, const std::string& bytes,
                    std::chrono::milliseconds timeout, const std::atomic<bool>* cancel = nullptr);

// The same for a local file, stored under its own name.
FtpResult FtpUploadFile(const std::string& baseUrl, const std::string& localPath,
                        std::chrono::milliseconds timeout, const std::atomic<bool>* cancel = nullptr);
