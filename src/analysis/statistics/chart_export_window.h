#pragma once

#include <QDialog>
#include <QString>
#include <memory>
#include <optional>
#include <string>

#include "analysis/statistics/chart_export.h"
#include "analysis/statistics/chart_export_form.h"
#include "analysis/statistics/number_statistics.h"
#include "platform/detached_call.h"

struct DrawTables;
struct Services;

// Turns the statistics window's ranking into bar charts, saves three of them as GIF files in the
// working directory and uploads those to the chart server. The network work runs off the GUI
// thread; the buttons wait for it.
class Tform_rk_stk_chart : public QDialog {
    Q_OBJECT
public:
    // `uploadUrl`: the server's account and folder, e.g. "ftp://user:pass@host/".
    Tform_rk_stk_chart(const DrawTables& draws, Services& services, std::string uploadUrl,
                       QWidget* parent = nullptr);
    ~Tform_rk_stk_chart() override;

    // Shows the ranking as it stands; the tail view keeps the titles and file names it had.
    void fill(const NumberRanking& ranking, StatisticsView view);

    QString file1, file2, file3;
    bool connected() const { return connected_; }
    bool busy() const;

signals:
    void connectFinished();
    void uploadFinished();

private:
    struct NetRun;
    void Button1Click(); // "FTP Connect"
    void Button2Click(); // "Save/Upload"

    void showConnection(bool connected);
    QChartView& chosenSmallChart() const;

    const DrawTables& draws_;
    Services& services_;
    std::string uploadUrl_;
    DetachedCall network_{*this}; // closing never waits for the server
    bool connected_ = false;
    QString bigTitle1_ = QStringLiteral("號碼統計");
    QString bigTitle2_ = QStringLiteral("號碼統計");
    QString smallFootText_;
    ChartExportForm ui;
};
