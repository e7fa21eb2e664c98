#pragma once

#include <memory>
#include <string>

#include "analysis/statistics/chart_export.h"
#include "app/app_windows.h"
#include "drawhistory/draw_download.h"
#include "platform/services.h"

class FocusedEnter;
class FocusedWheel;
class MinimumSizeKeeper;
class ReadingOrderKeeper;
struct SharedTables;

// Where the program reaches its servers.
struct ServerUrls {
    std::string drawData = DefaultDataServerUrl;     // HTTP base of the draw files
    std::string chartUpload = DefaultChartUploadUrl; // FTP account and folder of the chart images
};

// QORVEL_DATA_URL (e.g. "http://127.0.0.1:8080"), when set, points the download at another server;
// QORVEL_FTP_URL (e.g. "ftp://user:pass@127.0.0.1:2121/") the chart upload.
// Read once at start-up; everything below is handed the addresses.
ServerUrls ServerUrlsFromEnvironment();

// The program: the shared draw state, the platform services and every window, created in the
// start-up order. Tests build it with fake services.
class Application {
public:
    explicit Application(Services services, ServerUrls urls = {});
    ~Application();

    // Shows the main window maximized and runs its first load.
    void start();

    SharedTables& tables() { return *tables_; }
    Services& services() { return services_; }
    AppWindows& windows() { return windows_; }
    ServerUrls& serverUrls() { return urls_; }

private:
    void createWindows();

    Services services_;
    ServerUrls urls_;
    std::unique_ptr<SharedTables> tables_;
    AppWindows windows_;
    // Application-wide behaviour of every window: Tab in reading order, Enter and the wheel only
    // for the control with the focus, no window smaller than its controls.
    std::unique_ptr<ReadingOrderKeeper> tabOrder_;
    std::unique_ptr<FocusedEnter> enter_;
    std::unique_ptr<FocusedWheel> wheel_;
    std::unique_ptr<MinimumSizeKeeper> minimumSize_;
};
