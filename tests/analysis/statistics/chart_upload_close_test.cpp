#include <memory>

#include "analysis/statistics/chart_export_window.h"
#include "support/silent_server.h"
#include "support/window_fixture.h"

namespace {
class ChartUploadCloseTest : public WindowTest {};
} // namespace

// The user closes the export while the server has not even greeted: the window goes at once, and
// the login it leaves behind hangs up by itself.
TEST_F(ChartUploadCloseTest, ClosingDuringALoginDoesNotWaitForTheServer) {
    SilentServer silent;
    auto chart = std::make_unique<Tform_rk_stk_chart>(
        tables.draws, services, "ftp://user:pass@127.0.0.1:" + std::to_string(silent.port()) + "/");
    Click(*chart, "Button1");
    ASSERT_TRUE(silent.accept(false));
    EXPECT_TRUE(chart->busy());
    chart.reset();
    EXPECT_FALSE(silent.clientClosed());
    EXPECT_TRUE(silent.clientClosed(true));
    EXPECT_TRUE(platform.dialogs.prompts.empty());
}
