/*
 * Scales a grid's cells to its rectangle and writes the result back to the grid.
 */
#include "game/toolkit/GridLayoutCellXZExpander.h"

#include <algorithm>

namespace game {

void GridLayoutCellXZExpander::RecalculateGridLayout() {
    engine::GridLayoutGroup* grid = gridLayout.Get();
    if (!grid || amountPerRow <= 0) return;
    glm::vec2 cell = grid->cellSize;
    // Both sides must be non-zero, since the width is a divisor below and the scale keeps the
    // aspect.
    if (cell.x == 0.0f || cell.y == 0.0f) return;

    engine::Rect rect = grid->rectTransform()->rect();
    float perRow = static_cast<float>(amountPerRow);
    // Width 320, horizontal padding 10, spacing 5 and 3 per row leave 300, or 100 per cell; a 50
    // by 100 cell gets k = 2 and becomes 100 by 200.
    float k =
        (rect.width - static_cast<float>(grid->padding.horizontal()) - grid->spacing.x * (perRow - 1.0f)) /
        perRow / cell.x;
    glm::vec2 size = cell * k;

    if (changeCellHeightToFitAllInside && rowsCount > 0) {
        float rows = static_cast<float>(rowsCount);
        size.y =
            (rect.height - static_cast<float>(grid->padding.vertical()) - grid->spacing.y * (rows - 1.0f)) /
            rows;
        // The smaller side wins, so the square cells overflow neither direction.
        if (keepCellsSquare) size.x = size.y = std::min(size.x, size.y);
    }
    grid->cellSize = size;
}

} // namespace game
