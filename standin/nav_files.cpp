#include "standin/nav_files.h"

#include <cstdint>

#include "zar/base/bytes.h"

namespace standin {
namespace {

using zar::appendField;
using zar::storeField;

std::string textField(std::string_view text, std::size_t width) {
    std::string field(text);
    field.resize(width, ' ');
    return field;
}

std::string planRecord(const zar::PlanLeg& leg) {
    std::string bytes(zar::kPlanRecordSize, '\0');
    const auto text = [&](std::size_t at, std::size_t width, std::string_view value) {
        bytes.replace(at, width, textField(value, width));
    };
    const auto word = [&](std::size_t at, int value) {
        storeField(bytes, at, static_cast<std::int16_t>(value));
    };
    const auto single = [&](std::size_t at, double value) {
        storeField(bytes, at, static_cast<float>(value));
    };

    text(0, 3, leg.legType);
    text(3, 22, leg.legName);
    word(25, leg.sectionMark);
    text(33, zar::kIdentLength, leg.ident);
    storeField(bytes, 41, leg.position.lat);
    storeField(bytes, 49, leg.position.lon);
    storeField(bytes, 61, leg.runwayHeading);
    single(69, leg.legCourse);
    single(73, leg.legDistance);
    single(77, leg.legAltitude);
    text(85, 4, leg.airportIdent);
    single(91, leg.holdDistance);
    single(95, leg.holdTime);
    word(103, leg.legMark);
    word(105, leg.legFlags);
    word(107, leg.legEta);
    word(109, leg.rnpCode);
    single(111, leg.legMagVar);
    word(115, leg.holdCourse);
    word(117, leg.holdSpeed);
    return bytes;
}

void appendBox(std::string& bytes, const zar::GeoBox& box) {
    for (const double edge : {box.south, box.north, box.west, box.east}) appendField(bytes, edge);
}

}  // namespace

std::string navaidRecord(std::string_view type, std::string_view ident, zar::GeoPoint position,
                         double freq, double navValue2) {
    std::string bytes = textField(type, 3) + textField(ident, 5);
    appendField(bytes, position.lat);
    appendField(bytes, position.lon);
    appendField(bytes, static_cast<float>(freq));
    appendField(bytes, static_cast<float>(navValue2));
    return bytes;
}

std::string planFile(std::span<const zar::PlanLeg> legs) {
    std::string bytes(2 * zar::kPlanRecordSize, '\0');
    for (const zar::PlanLeg& leg : legs) bytes += planRecord(leg);
    return bytes;
}

std::string terrainFile(const zar::TerrainTile& tile) {
    const zar::TerrainTrailer& trailer = tile.trailer;
    std::string bytes = tile.samples;
    appendBox(bytes, trailer.grid);
    for (const std::int32_t field :
         {trailer.tileCols, trailer.tileRows, 0, trailer.tileElevMax, trailer.tileElevMin}) {
        appendField(bytes, field);
    }
    appendField(bytes, static_cast<std::int16_t>(trailer.tileSpacing));
    appendBox(bytes, trailer.cover);
    return bytes;
}

std::string weatherFile(const zar::WeatherPicture& picture) {
    std::string bytes = picture.raster;
    for (const double field :
         {picture.wxrRef.lat, picture.wxrRef.lon, picture.wxrHeading, picture.wxrCode}) {
        appendField(bytes, field);
    }
    return bytes;
}

}  // namespace standin
