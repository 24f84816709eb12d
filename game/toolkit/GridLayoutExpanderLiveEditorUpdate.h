#pragma once

#include "game/toolkit/GridLayoutCellXZExpander.h"
#include "engine/ui/UIBehaviour.h"

namespace game {

// An editing aid that relays its rectangle's size changes to the expander. The game never
// edits layouts live, so it removes itself when created.
class GridLayoutExpanderLiveEditorUpdate : public engine::UIBehaviour {
public:
    engine::Ref<GridLayoutCellXZExpander> gridLayoutCellXZExpander;

    void Awake() override { engine::Object::Destroy(this); }
    void OnRectTransformDimensionsChange() override {
        if (GridLayoutCellXZExpander* expander = gridLayoutCellXZExpander.Get())
            expander->RecalculateGridLayout();
    }
};

} // namespace game
