#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

#include "zar/platform/event_queue.h"
#include "zar/platform/invocation.h"
#include "zar/platform/library.h"
#include "zar/platform/raster_threads.h"
#include "zar/platform/system_clock.h"

namespace zar {
namespace {

TEST(Twips, BecomeTheNearestPossibleWindow) {
    EXPECT_EQ(toPixels({-19200, 20500, 8800, 50}), (WindowPixels{-1280, 1367, 587, 3}));
    EXPECT_EQ(toPixels({NAN, -1e30, -15, INFINITY}), (WindowPixels{0, -32767, 1, 16384}));
    EXPECT_EQ(toTwips({-1, 2, 640, 480}), (WindowTwips{-15, 30, 9600, 7200}));
}

TEST(EventQueue, PutsAMoveBeforeEveryPressAndReleaseAndMergesResizes) {
    const MouseEvent press = {MouseAction::Press, {10, 20}, MouseButton::Right, Modifiers::Ctrl};
    const MouseEvent release = {MouseAction::Release, {11, 21}, MouseButton::Right};
    EventQueue queue;
    for (const Event& event : std::vector<Event>{press, release, ResizeEvent{}, ResizeEvent{}})
        queue.push(event);

    const std::vector<Event> expected = {
        MouseEvent{MouseAction::Move, {10, 20}, MouseButton::None, Modifiers::Ctrl}, press,
        MouseEvent{MouseAction::Move, {11, 21}, MouseButton::Right}, release, ResizeEvent{}};
    for (const Event& event : expected) EXPECT_EQ(queue.pop(), event);
    EXPECT_EQ(queue.pop(), std::nullopt);
}

TEST(SystemClock, CountsFromLocalMidnightAndSleeps) {
    SystemClock clock;
    const DateTime local = clock.localTime();
    const double start = clock.now();
    const int timeOfDay = 3600 * local.hour + 60 * local.minute + local.second;
    EXPECT_NEAR(std::remainder(start - timeOfDay, kSecondsPerDay), 0, 5);

    clock.sleep(0.05);
    EXPECT_GT(clock.secondsSince(start), 0.03);
}

std::optional<std::string> rasterThreads() {
    const char* value = std::getenv("LP_NUM_THREADS");
    return value ? std::optional<std::string>(value) : std::nullopt;
}

void setRasterThreads(const std::optional<std::string>& value) {
#ifdef _WIN32
    _putenv(("LP_NUM_THREADS=" + value.value_or("")).c_str());
#else
    value ? setenv("LP_NUM_THREADS", value->c_str(), 1) : unsetenv("LP_NUM_THREADS");
#endif
}

TEST(RasterThreads, AreNoneUnlessTheUserHasChosen) {
    const std::optional<std::string> before = rasterThreads();
    setRasterThreads("3");
    chooseRasterThreads();
    EXPECT_EQ(rasterThreads(), "3");

    setRasterThreads(std::nullopt);
    chooseRasterThreads();
    EXPECT_EQ(rasterThreads(), "0");
    setRasterThreads(before);
}

TEST(Invocation, NamesTheExecutableAndJoinsTheArguments) {
    const char* const argv[] = {"an alias", "/Silent", "more"};
    const Invocation invocation = currentInvocation(3, argv);
    EXPECT_EQ(invocation.programName, "platform_tests");
    EXPECT_EQ(invocation.commandLine, "/Silent more");
}

TEST(Library, FindsFunctionsByName) {
#ifdef _WIN32
    const auto library = loadSharedLibrary("msvcrt.dll");
#else
    const auto library = loadSharedLibrary("libm.so.6");
#endif
    ASSERT_TRUE(library);
    const auto cosine = reinterpret_cast<double (*)(double)>(library->find("cos"));
    ASSERT_TRUE(cosine);
    EXPECT_EQ(cosine(0), 1);
    EXPECT_FALSE(library->find("noSuchFunction"));
    EXPECT_FALSE(loadSharedLibrary("/no/such/library"));
}

}  // namespace
}  // namespace zar
