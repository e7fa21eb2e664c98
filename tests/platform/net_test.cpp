#include "platform/net.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "support/ftp_test_server.h"
#include "support/http_test_server.h"

namespace {

constexpr std::chrono::seconds Timeout(20);

class FtpTest : public ::testing::Test {
protected:
    FtpTestServer server;

    void SetUp() override { ASSERT_TRUE(server.failure().isEmpty()) << server.failure().toStdString(); }

    static std::string closedUrl() {
        return "ftp://qorvel:s3cret@127.0.0.1:" + std::to_string(HttpTestServer::closedPort()) + "/";
    }
};

// Bytes that a text-mode transfer or a careless copy would change.
std::string binaryBytes(std::size_t size, unsigned seed) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) {
        seed = seed * 1103515245u + 12345u;
        bytes[i] = static_cast<char>(seed >> 16);
    }
    return bytes + "\r\n\n\r\x1a";
}

} // namespace

TEST_F(FtpTest, UploadsStoreEachFileUnderItsOwnNameByteForByte) {
    const std::vector<std::pair<std::string, std::string>> files = {
        {"small1.gif", binaryBytes(1000, 1)},
        {"index1A.gif", binaryBytes(300000, 2)}, // many blocks
        {"index 1B.gif", std::string()},         // a blank in the name, nothing in the file
    };
    for (const auto& [name, bytes] : files) {
        const FtpResult result = FtpUpload(server.baseUrl(), name, bytes, Timeout);
        EXPECT_TRUE(result.ok) << name << ": " << result.error;
        EXPECT_TRUE(result.connected) << name;
    }
    EXPECT_EQ(QDir(server.root()).entryList(QDir::Files, QDir::Name),
              (QStringList{QStringLiteral("index 1B.gif"), QStringLiteral("index1A.gif"),
                           QStringLiteral("small1.gif")}));
    for (const auto& [name, bytes] : files)
        EXPECT_EQ(server.file(QString::fromStdString(name)).toStdString(), bytes) << name;

    // A second upload replaces the file; a local file goes up under its own name. A base without
    // its closing slash names the same folder.
    EXPECT_TRUE(FtpUpload(server.baseUrl(), "small1.gif", "shorter", Timeout).ok);
    EXPECT_EQ(server.file(QStringLiteral("small1.gif")), QByteArray("shorter"));
    QTemporaryDir local;
    QFile chart(local.filePath(QStringLiteral("index2A.gif")));
    ASSERT_TRUE(chart.open(QIODevice::WriteOnly));
    chart.write(QByteArray::fromStdString(binaryBytes(5000, 3)));
    chart.close();
    std::string base = server.baseUrl();
    base.pop_back();
    const FtpResult fromFile = FtpUploadFile(base, chart.fileName().toStdString(), Timeout);
    EXPECT_TRUE(fromFile.ok) << fromFile.error;
    EXPECT_EQ(server.file(QStringLiteral("index2A.gif")).toStdString(), binaryBytes(5000, 3));

    const FtpResult login = FtpLogin(server.baseUrl(), Timeout);
    EXPECT_TRUE(login.ok) << login.error;
    EXPECT_TRUE(login.connected);
}

// The coming upload window tells "not connected" apart from "upload failed", so `connected`
// must say which side of the login a failure lies on.
TEST_F(FtpTest, FailuresSayWhyAndWhetherTheLoginWorked) {
    struct Case {
        const char* what;
        FtpResult result;
        bool connected;
    };
    const std::atomic<bool> cancelled{true};
    QTemporaryDir local;
    const std::vector<Case> cases = {
        {"refused connection", FtpUpload(closedUrl(), "small1.gif", "x", Timeout), false},
        {"refused login check", FtpLogin(closedUrl(), Timeout), false},
        {"wrong password",
         FtpUpload(server.baseUrl(FtpTestServer::User, "wrong"), "small1.gif", "x", Timeout), false},
        {"wrong password, login check", FtpLogin(server.baseUrl(FtpTestServer::User, "wrong"), Timeout),
         false},
        {"account that may not store",
         FtpUpload(server.baseUrl(FtpTestServer::Reader), "small1.gif", "x", Timeout), true},
        {"cancelled before it began", FtpUpload(server.baseUrl(), "small1.gif", "x", Timeout, &cancelled),
         false},
        {"name with a folder", FtpUpload(server.baseUrl(), "../small1.gif", "x", Timeout), false},
        {"name with a line break", FtpUpload(server.baseUrl(), "a.gif\r\nDELE b.gif", "x", Timeout), false},
        {"missing local file",
         FtpUploadFile(server.baseUrl(), local.filePath(QStringLiteral("none.gif")).toStdString(), Timeout),
         false},
        {"not an ftp address", FtpUpload("http://127.0.0.1:1/", "small1.gif", "x", Timeout), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(c.result.ok);
        EXPECT_EQ(c.result.connected, c.connected);
        EXPECT_FALSE(c.result.error.empty());
    }
    EXPECT_TRUE(QDir(server.root()).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(QDir(server.root()).entryList(QDir::Files).isEmpty());
}
