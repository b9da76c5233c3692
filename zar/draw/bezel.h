#pragma once

#include "zar/draw/scene.h"

namespace zar {

/// Loads the bezel picture, unless bezels are off or `frameVar` says that it is loaded. The file
/// has no header: three bytes a pixel, top row first, square or else 1024 pixels wide.
void LoadFrameImage(Scene& scene);

/// Draws the picture where the operator has put bezel `part` (1 to 11).
void doBitmap(Scene& scene, int part);

/// Draws the picture round `centre`; a scale of 1 makes it 440 units wide.
void doBitmapXY(Scene& scene, Point centre, double scale);

/// Draws a piece of the classic panel: cell 1 to 9 of the picture cut three by three, row by row
/// from the top left. Piece 0 is the whole picture.
void doBitmap767(Scene& scene, int piece, Point centre, double scale);

}  // namespace zar
