// Draws every list of the fixed artwork on sheets for the eye: each list fitted into a cell of a
// five by five grid, on slate, in yellow where it sets no colour, with its number below it.
//
//     artwork-sheet FOLDER    writes FOLDER/artwork-1.png, FOLDER/artwork-2.png and on

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "tests/support/easel.h"
#include "zar/artwork/artwork.h"

namespace zar {
namespace {

constexpr int kColumns = 5;
constexpr double kCell = 200;
constexpr double kRoom = 160;  // for the drawing; the number goes below it

std::vector<List> compiledLists(Easel& easel) {
    Relist(easel.paint, easel.cockpit);
    std::vector<List> lists;
    for (List list{}; list != List{100000}; list = list + 1) {
        if (easel.paint.hasList(list)) lists.push_back(list);
    }
    return lists;
}

void drawInCell(Easel& easel, List list, Point centre, const Rect& extent) {
    Painter& paint = easel.paint;
    const Rect cell = Rect::around(centre, kCell, kCell);
    paint.ScissorSet(cell);
    // Not black, so that the masks, which are, show.
    paint.plainColour({0.15, 0.2, 0.25});
    paint.fillRect(Rect::around(centre, kCell - 4, kCell - 4));
    paint.glWhite();
    paint.glText(std::to_string(static_cast<int>(list)), centre + Point{-90, -92}, 12);

    const double size = std::max({extent.width, extent.height, 1e-6});
    const double fit = kRoom / size;
    const Point middle = extent.lowerLeft() + Point{extent.width / 2, extent.height / 2};
    const auto placed = paint.saved();
    paint.translate(centre + Point{0, 10});
    paint.scale(fit);
    paint.translate(Point{} - middle);
    paint.glYellow();
    paint.Mygllinewidth(1);
    paint.call(list);
    paint.scissorreset();
}

int drawSheets(const std::string& folder) {
    Easel easel;
    const std::vector<List> lists = compiledLists(easel);
    std::vector<Rect> extents;
    for (const List list : lists) {
        extents.push_back(easel.draw([&] { easel.paint.call(list); }).all().box());
    }
    constexpr std::size_t kPerSheet = kColumns * kColumns;
    for (std::size_t first = 0; first < lists.size(); first += kPerSheet) {
        const Frame sheet = easel.render([&] {
            for (std::size_t i = first; i < std::min(first + kPerSheet, lists.size()); ++i) {
                const int place = static_cast<int>(i - first);
                const Point centre{-400 + kCell * (place % kColumns),
                                   400 - kCell * (place / kColumns)};
                drawInCell(easel, lists[i], centre, extents[i]);
            }
        });
        const std::string path =
            folder + "/artwork-" + std::to_string(first / kPerSheet + 1) + ".png";
        if (!sheet.savePng(path)) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
        std::printf("%s\n", path.c_str());
    }
    return 0;
}

}  // namespace
}  // namespace zar

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: artwork-sheet FOLDER\n");
        return 2;
    }
    return zar::drawSheets(argv[1]);
}
