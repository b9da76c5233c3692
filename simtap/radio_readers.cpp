#include "simtap/units.h"

using namespace simtap;

namespace {

constexpr double kDegreesPerBearingUnit = 0.005493298176225006;

/// Joins the three middle digits with the tenths and the thousands of the extension word.
int adfFrequency(Place<2> extension, Place<2> middleDigits) {
    return (u16(extension) & 0xFF) + 16 * u16(middleDigits) +
           (u16(extension) & 0x100 ? 0x10000 : 0);
}

int signalFlags(int receivingBit, int localiserBit) {
    const int word = u16(0x3300);
    return (word >> receivingBit & 1) * 128 + (word >> localiserBit & 1);
}

int markerBeacon() {
    if (u16(0x0BB0) != 0) return 3;
    if (u16(0x0BAE) != 0) return 2;
    return u16(0x0BAC) != 0 ? 1 : 0;
}

double stationLatitude(Place<4> place) {
    constexpr double kDegreesPerTwoUnits = 1.7996850691729345e-5;
    const double north = u32(place) * 0.5 * kDegreesPerTwoUnits;
    return north > 90 ? (0x1p32 - u32(place)) * 0.5 * -kDegreesPerTwoUnits : north;
}

double stationLongitude(Place<4> place) {
    const double east = u32(place) / 256.0 * 2.1457671599556263e-5;
    return east > 180 ? east - 360 : east;
}

double stationElevation(Place<4> place) { return u32(place) * 3.281; }

/// The interface holds the reciprocal.
double localiserCourse(Place<2> place) { return u16(place) / 65536.0 * 360 + 180; }

double glideSlopeAngle(Place<2> place) { return 360 - u16(place) / 65536.0 * 360; }

void giveFirstStation(double* latitude, double* longitude, double* elevation, double* course,
                      double* glideSlope) {
    *latitude = stationLatitude(0x085C);
    *longitude = stationLongitude(0x0864);
    *elevation = stationElevation(0x086C);
    *course = localiserCourse(0x0870);
    *glideSlope = glideSlopeAngle(0x0872);
}

}  // namespace

SIMTAP_EXPORT fsNavs(double* flags1, double* frequency1, int32_t* toFrom1, int32_t* course1,
                     double* dme1, double* radial1, double* needles1, double* glideslopeFlag1,
                     double* flags2, double* frequency2, int32_t* toFrom2, int32_t* course2,
                     double* dme2, double* radial2, double* adf, double* adfBearing, double* marker,
                     double* altimeter) {
    if (!raiseIfConnected(Flag::reqNavs)) return SIMTAP_NOT_CONNECTED;
    *flags1 = signalFlags(1, 6);
    *frequency1 = u16(0x0350);
    *toFrom1 = u8(0x0C4B);
    *course1 = u16(0x0C4E);
    *dme1 = u32(0x0C29);
    *radial1 = u16(0x0C50) * kDegreesPerBearingUnit;
    *needles1 = u16(0x0C48);
    *glideslopeFlag1 = u8(0x0C4C);

    *flags2 = signalFlags(2, 12);
    *frequency2 = u16(0x0352);
    *toFrom2 = u8(0x0C5B);
    *course2 = u16(0x0C5E);
    *dme2 = u32(0x0C33);
    *radial2 = u16(0x0C60) * kDegreesPerBearingUnit;

    *adf = adfFrequency(0x0356, 0x034C);
    *adfBearing = u16(0x0C6A) * kDegreesPerBearingUnit;
    *marker = markerBeacon();
    *altimeter = inchesOfMercury(u16(0x0330));
    return SIMTAP_DONE;
}

SIMTAP_EXPORT fsComXpdr(double* com1, double* transponder) {
    raise(Flag::reqNavs);
    *com1 = u16(0x034E);
    *transponder = u16(0x0354);
    return SIMTAP_DONE;
}

SIMTAP_EXPORT fsComXpdrEx(double* com1, double* transponder, double* com2, double* adf2) {
    raise(Flag::reqStandby);
    fsComXpdr(com1, transponder);
    *com2 = u16(0x3118);
    *adf2 = adfFrequency(0x02D6, 0x02D4);
    return SIMTAP_DONE;
}

SIMTAP_EXPORT fsAdf2(double* frequency, double* bearing) {
    raise(Flag::reqNavs);
    *frequency = adfFrequency(0x02D6, 0x02D4);
    *bearing = u16(0x02D8) * kDegreesPerBearingUnit;
    return SIMTAP_DONE;
}

SIMTAP_EXPORT fsNavIDs(double* nav1, double* nav2, double* adf1) {
    raise(Flag::reqNavs);
    giveDoubles(0x3000, nav1);
    giveDoubles(0x301F, nav2);
    giveDoubles(0x303E, adf1);
    return SIMTAP_DONE;
}

SIMTAP_EXPORT fsLoc2(double* needles2, double* glideslopeFlag2, double* needles1,
                     double* signalWord) {
    if (!connected()) return SIMTAP_NOT_CONNECTED;
    *needles2 = u8(0x0C6E) * 256 + u8(0x0C59);
    *glideslopeFlag2 = u8(0x0C6F);
    *needles1 = u16(0x0C48);
    *signalWord = u16(0x3300);
    return SIMTAP_DONE;
}

SIMTAP_EXPORT fsNavss(double* a, double* b, double* c, double* d, double* e, double* f) {
    if (!raiseIfConnected(Flag::reqVor0)) return SIMTAP_NOT_CONNECTED;
    giveWords(0x5494, a, b, c, d, e, f);
    return SIMTAP_DONE;
}

SIMTAP_EXPORT Vor0Sim(double* a, double* b, double* c, double* d, double* e, double* f) {
    return fsNavss(a, b, c, d, e, f);
}

SIMTAP_EXPORT Vor0(double* a, double* b) {
    if (!raiseIfConnected(Flag::reqVor0)) return SIMTAP_NOT_CONNECTED;
    giveWords(0x5494, a, b);
    return 55;
}

SIMTAP_EXPORT fsILS(double* latitude, double* longitude, double* elevation, double* course,
                    double* glideSlope) {
    if (!connected()) return SIMTAP_NOT_CONNECTED;
    giveFirstStation(latitude, longitude, elevation, course, glideSlope);
    return SIMTAP_DONE;
}

SIMTAP_EXPORT fsILSEx(double* latitude, double* longitude, double* elevation, double* course,
                      double* glideSlope, double* secondLatitude, double* secondLongitude) {
    giveFirstStation(latitude, longitude, elevation, course, glideSlope);
    *secondLatitude = stationLatitude(0x0874);
    *secondLongitude = stationLongitude(0x0878);
    return SIMTAP_DONE;
}

SIMTAP_EXPORT fsILS2Ex(double* latitude, double* longitude, double* elevation, double* course,
                       double* glideSlope, double* secondLatitude, double* secondLongitude) {
    *latitude = stationLatitude(0x0858);
    *longitude = stationLongitude(0x0860);
    *elevation = stationElevation(0x0854);
    *course = localiserCourse(0x0844);
    *glideSlope = glideSlopeAngle(0x0846);
    *secondLatitude = stationLatitude(0x084C);
    *secondLongitude = stationLongitude(0x0850);
    return SIMTAP_DONE;
}

SIMTAP_EXPORT fsGPSData(double* flags, double* latitude, double* longitude, const double* request,
                        double* zero, double* crossTrack, double* steering) {
    const bool gpsSteers = u32(0x132C) != 0;
    library().flag(Flag::reqGPS) = gpsSteers || trunc16(*request) != 0;
    *steering = gpsSteers;  // first: any other output given the same variable wins
    *flags = u32(0x6004);
    giveDoubles(0x60AC, latitude);
    giveDoubles(0x60B4, longitude);
    *zero = 0;
    giveDoubles(0x6058, crossTrack);
    return SIMTAP_DONE;
}
