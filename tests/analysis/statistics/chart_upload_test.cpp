#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include "analysis/statistics/chart_export_window.h"
#include "analysis/statistics/statistics_draws.h"
#include "analysis/statistics/statistics_window.h"
#include "app/application.h"
#include "support/ftp_test_server.h"
#include "support/http_test_server.h"
#include "support/window_fixture.h"

namespace {

const QStringList Files = {QStringLiteral("small1.gif"), QStringLiteral("index1A.gif"),
                           QStringLiteral("index1B.gif")};

class ChartUploadTest : public WindowTest {
protected:
    void SetUp() override { loadDraws(DatedDraws({{1, 2, 3, 4, 5}, {3, 4, 5, 6, 7}, {5, 6, 7, 8, 9}})); }

    // The statistics window's export, filled from its ranking, uploading to `url`.
    Tform_rk_stk_chart& exportTo(const std::string& url) {
        statistics = std::make_unique<TForm_rk_statistics>(tables.draws, services, links, url);
        services.shower.showModal(*statistics);
        statistics->showChartExport();
        return *statistics->chartWindow();
    }

    void press(Tform_rk_stk_chart& chart, const char* button) {
        QSignalSpy done(&chart, button == std::string("Button1") ? &Tform_rk_stk_chart::connectFinished
                                                                 : &Tform_rk_stk_chart::uploadFinished);
        Click(chart, button);
        ASSERT_TRUE(done.wait(30000)) << button;
    }

    QByteArray local(const QString& name) {
        QFile file(dir.file(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    std::unique_ptr<TForm_rk_statistics> statistics;
};

} // namespace

TEST_F(ChartUploadTest, SavesRealGifsOfTheChartsAndUploadsEachUnderItsName) {
    FtpTestServer server;
    ASSERT_TRUE(server.failure().isEmpty()) << server.failure().toStdString();
    Tform_rk_stk_chart& chart = exportTo(server.baseUrl());

    press(chart, "Button1");
    EXPECT_EQ(Label(chart, "Label4"), "已連線");
    EXPECT_FALSE(Enabled(chart, "Button1"));

    press(chart, "Button2");
    EXPECT_EQ(platform.dialogs.lastText(), "upload 成功");
    EXPECT_EQ(Label(chart, "Label5"), "上傳完畢");
    EXPECT_TRUE(Enabled(chart, "Button2"));
    const QList<QSize> sizes = {QSize(113, 57), QSize(721, 273), QSize(721, 273)};
    for (int i = 0; i < Files.size(); ++i) {
        QImageReader reader(dir.file(Files[i]));
        EXPECT_EQ(reader.format(), "gif") << Files[i].toStdString();
        EXPECT_EQ(reader.read().size(), sizes[i]) << Files[i].toStdString();
        EXPECT_EQ(server.file(Files[i]), local(Files[i])) << Files[i].toStdString();
    }
}

TEST_F(ChartUploadTest, NoConnectionKeepsTheFilesAndSaysSo) {
    const std::string url =
        "ftp://qorvel:s3cret@127.0.0.1:" + std::to_string(HttpTestServer::closedPort()) + "/";
    Tform_rk_stk_chart& chart = exportTo(url);
    press(chart, "Button1");
    EXPECT_EQ(Label(chart, "Label4"), "連線失敗");
    EXPECT_TRUE(Enabled(chart, "Button1"));
    EXPECT_TRUE(platform.dialogs.prompts.empty()); // the connect button only shows it in its label

    // Save/Upload connects first; the images are saved all the same.
    press(chart, "Button2");
    EXPECT_EQ(platform.dialogs.texts(), QStringList{QStringLiteral("連線失敗")});
    for (const QString& name : Files)
        EXPECT_FALSE(local(name).isEmpty()) << name.toStdString();
}

TEST_F(ChartUploadTest, AFailedUploadNamesTheFileAndTheReason) {
    FtpTestServer server;
    ASSERT_TRUE(server.failure().isEmpty()) << server.failure().toStdString();
    // This account may log in but not store anything.
    Tform_rk_stk_chart& chart = exportTo(server.baseUrl(FtpTestServer::Reader));
    press(chart, "Button2");
    EXPECT_EQ(Label(chart, "Label4"), "已連線");
    EXPECT_EQ(Label(chart, "Label5"), "上傳錯誤");
    const QString message = platform.dialogs.lastText();
    EXPECT_TRUE(message.startsWith(QStringLiteral("upload error"))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("small1.gif"))) << message.toStdString();
    EXPECT_GT(message.size(), QStringLiteral("upload error\nsmall1.gif: ").size()) << "no reason given";
    for (const QString& name : Files)
        EXPECT_FALSE(local(name).isEmpty()) << name.toStdString();
}

TEST_F(ChartUploadTest, StartUpPointsTheUploadAtTheServerOfTheEnvironment) {
    qunsetenv("QORVEL_FTP_URL");
    EXPECT_EQ(ServerUrlsFromEnvironment().chartUpload, DefaultChartUploadUrl);
    FtpTestServer server;
    ASSERT_TRUE(server.failure().isEmpty()) << server.failure().toStdString();
    qputenv("QORVEL_FTP_URL", QByteArray::fromStdString(server.baseUrl()));
    const ServerUrls urls = ServerUrlsFromEnvironment();
    qunsetenv("QORVEL_FTP_URL");
    EXPECT_EQ(urls.chartUpload, server.baseUrl());

    Application app(services, urls);
    app.start();
    TForm_rk_statistics& w = *app.windows().get<TForm_rk_statistics>();
    services.shower.showModal(w);
    w.showChartExport();
    press(*w.chartWindow(), "Button1");
    EXPECT_EQ(Label(*w.chartWindow(), "Label4"), "已連線");
}
