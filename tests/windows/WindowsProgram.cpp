/*
 * Creates the shared Session before the first test and deletes it after the last, through a
 * registered global gtest environment.
 */
#include "WindowsProgram.h"

namespace vesmira::wine {

Session* stage = nullptr;

namespace {
class Stage : public testing::Environment {
public:
    void SetUp() override { stage = new Session(VESMIRA_WINE_PREFIX); }
    void TearDown() override {
        delete stage;
        stage = nullptr;
    }
};
const auto* const registered = testing::AddGlobalTestEnvironment(new Stage);
}  // namespace

}  // namespace vesmira::wine
