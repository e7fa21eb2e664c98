#pragma once

#include <optional>
#include <string>
#include <vector>

#include "analysis/statistics/number_statistics.h"
#include "common/chart_bar.h"

struct DrawTables;

// The upload server of the chart images: host, account and folder in one address. The program
// may be pointed at another at start-up.
inline constexpr const char* DefaultChartUploadUrl = "ftp://stk539:qorvel539@ftp.qorvel.tw/";

// Titles and file names of the exported charts for a game and view.
struct ChartExportTexts {
    std::string smallFootText; // under the small overview
    std::string firstTitle;    // the first half of the ranking
    std::string secondTitle;   // the second half
    std::string file1, file2, file3;
};

// The texts for the number and far views; nothing for the tail view, which keeps the last ones.
// The draw range in the titles is the first and the last loaded draw; with no draw loaded their
// numbers are empty.
std::optional<ChartExportTexts> ChartTexts(const DrawTables& draws, StatisticsView view);

// Every file name the export may write, for both games and both views.
std::vector<std::string> ChartFileNames();

// The bars of the three charts, from the ranking as it stands: the six best slots; the first
// half of the slots (1..MaxNo div 2); the second half from the last slot backwards.
struct ChartBars {
    std::vector<ChartBar> small;
    std::vector<ChartBar> firstHalf;
    std::vector<ChartBar> secondHalf;
};

ChartBars ChartBarsOf(const NumberRanking& ranking);
