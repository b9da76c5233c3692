#include <gtest/gtest.h>

#include "zar/base/angles.h"
#include "zar/base/atmosphere.h"
#include "zar/base/bytes.h"
#include "zar/base/geodesy.h"
#include "zar/base/rounding.h"
#include "zar/base/smoothing.h"

namespace zar {
namespace {

TEST(Rounding, HalvesGoToEvenAndNothingOverflows) {
    EXPECT_EQ(nearest(8.5), 8);
    EXPECT_EQ(nearest(9.5), 10);
    EXPECT_EQ(mod(-7.5, 3), -2);
    EXPECT_EQ(intDiv(-7.4, 2), -3);
    EXPECT_EQ(nearest(NAN), 0);
    EXPECT_EQ(intDiv(-INFINITY, -1), 2147483647);
    EXPECT_EQ(nearestAs<std::int16_t>(32767.4), 32767);
    EXPECT_EQ(nearestAs<std::int16_t>(32767.5), std::nullopt);
}

TEST(Angles, Wrap) {
    for (const double north : {360.0, -720.0, -1e-20, double{NAN}}) EXPECT_EQ(FixAngle(north), 0);
    EXPECT_EQ(FixAngle(-3610), 350);
    EXPECT_EQ(AngleDiff(1, 359), 2);
    EXPECT_EQ(AngleDiff(359, 1), -2);
}

TEST(Geodesy, ProjectionAgreesWithCourseAndDistanceOnEveryHeading) {
    for (const GeoPoint start : {GeoPoint{47, 8}, GeoPoint{-33, 179.9}, GeoPoint{0, -179.9}}) {
        for (int course = 0; course < 360; course += 15) {
            const GeoPoint end = ProjectPoint(start, course, 30);
            EXPECT_NEAR(GreatCircle(start, end), 30, 0.001) << course;
            EXPECT_NEAR(AngleDiff(RhumbCourse(start, end), course), 0, 1e-6) << course;
            EXPECT_LE(std::abs(end.lon), 180);
        }
    }
    EXPECT_NEAR(ProjectPoint({60, 8}, 90, 30).lon, 9, 1e-9);
}

TEST(Geodesy, ALineStopsShortOfThePole) {
    const GeoPoint end = ProjectPoint({60, 8}, 5, 2000);
    EXPECT_NEAR(end.lat, 89.999, 1e-9);
    EXPECT_TRUE(std::isfinite(end.lon));
}

TEST(Geodesy, ACourseThatIsNoNumberCountsAsNorth) {
    for (const double course : {double{NAN}, double{INFINITY}}) {
        const GeoPoint end = ProjectPoint({47, 8}, course, 30);
        EXPECT_NEAR(end.lat, 47.5, 1e-9) << course;
        EXPECT_EQ(end.lon, 8) << course;
    }
}

TEST(Atmosphere, GivesTrueAirspeed) {
    EXPECT_NEAR(CalcMachTAS(250, 10000), 288.7, 0.05);
    EXPECT_EQ(CalcMachTAS(250, 1e6), 0);
}

TEST(Smoothing, RateDependsOnDistanceAndNoFilterKeepsNaN) {
    EXPECT_DOUBLE_EQ(RateLimit(100, 300, 50), 140);
    EXPECT_DOUBLE_EQ(RateLimit(100, 110, 50), 100.15);
    EXPECT_DOUBLE_EQ(RateLimit(100, 102, 50), 100.2);
    EXPECT_DOUBLE_EQ(RateLimit(100, 110, 0), 101);
    EXPECT_EQ(RateLimit(NAN, 110, 50), 110);
    EXPECT_EQ(eased(5, NAN, 4), 5);
    EXPECT_EQ(easedDirection(358, 6, 2), 2);
}

TEST(Bytes, AFieldMustLieWhollyInside) {
    std::string bytes;
    storeField<std::int16_t>(bytes, 1, -2);
    EXPECT_EQ(bytes, std::string("\0\xFE\xFF", 3));
    EXPECT_EQ(fieldAt<std::uint16_t>(bytes, 1), 0xFFFE);
    EXPECT_EQ(fieldAt<std::uint16_t>(bytes, 2), std::nullopt);
}

}  // namespace
}  // namespace zar
