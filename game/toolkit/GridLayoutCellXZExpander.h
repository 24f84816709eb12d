#pragma once

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UIBehaviour.h"

namespace game {

// Sizes a grid's cells so that amountPerRow of them fill the grid's width (keeping the cells'
// aspect), and optionally so that rowsCount rows fill its height.
class GridLayoutCellXZExpander : public engine::UIBehaviour {
public:
    engine::Ref<engine::GridLayoutGroup> gridLayout;
    int amountPerRow = 3;
    bool changeCellHeightToFitAllInside = false;
    int rowsCount = 0;
    bool keepCellsSquare = false;

    void RecalculateGridLayout();

    void Start() override { RecalculateGridLayout(); }
    void OnEnable() override { RecalculateGridLayout(); }
    void OnRectTransformDimensionsChange() override { RecalculateGridLayout(); }
};

} // namespace game
