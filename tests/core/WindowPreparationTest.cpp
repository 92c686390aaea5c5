// The platform hears which window a modeless open is about to load before the pause that leads
// it, so that it can use the pause; a modal open, which has no pause, and a window already loaded
// are not prepared.
#include "tests/core/ProgramFixture.h"

#include <gtest/gtest.h>

namespace vesmira {
namespace {

using Lines = std::vector<std::string>;
using enum WindowId;

struct PreparationCase {
    std::string_view button;  // on MainWindow, clicked at t=1000
    Lines expected;           // the toolkit's journal after start-up
};

void PrintTo(const PreparationCase& c, std::ostream* out) { *out << c.button; }

class WindowPreparation : public ProgramTest, public testing::WithParamInterface<PreparationCase> {};

TEST_P(WindowPreparation, comesBeforeThePauseAndTheLoad) {
    click(1000, MainWindow, GetParam().button);
    endProgramAt(2000);
    run();
    Lines expected{"t=0 makeWindow MainWindow"};  // start-up prepares nothing
    expected.insert(expected.end(), GetParam().expected.begin(), GetParam().expected.end());
    EXPECT_EQ(ui.loadJournal(), expected);
}

INSTANTIATE_TEST_SUITE_P(Opens, WindowPreparation,
                         testing::Values(PreparationCase{"图形按钮4",
                                                         {"t=1000 prepareWindow WeatherWindow", "t=1000 pause 200",
                                                          "t=1200 makeWindow WeatherWindow"}},
                                         PreparationCase{"图形按钮2",
                                                         {"t=1000 prepareWindow MusicWindow", "t=1000 pause 200",
                                                          "t=1200 makeWindow MusicWindow"}},
                                         PreparationCase{"图形按钮3", {"t=1000 makeWindow WebTvWindow"}},
                                         PreparationCase{"图形按钮1", {"t=1000 makeWindow AppCollectionWindow"}}));

class WindowPreparationOnce : public ProgramTest {};

TEST_F(WindowPreparationOnce, aWindowAlreadyLoadedIsNotPreparedAgain) {
    click(1000, MainWindow, "图形按钮4");
    click(2000, MainWindow, "图形按钮4");
    closeMainWindowAt(3000);
    run();
    EXPECT_EQ(ui.loadJournal(),
              (Lines{"t=0 makeWindow MainWindow", "t=1000 prepareWindow WeatherWindow", "t=1000 pause 200",
                     "t=1200 makeWindow WeatherWindow", "t=2000 pause 200", "t=3000 pause 200"}))
        << "the second open pauses and brings the window forward; the close of MainWindow pauses";
}

}  // namespace
}  // namespace vesmira
