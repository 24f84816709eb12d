#pragma once

#include <string_view>

namespace game {

class ItemConfig;

// Finds item kinds by ID. The table is built at the first look-up from every ItemConfig under
// Resources/ItemConfigs/ (subfolders included) and kept for the run; kinds are data assets, so
// the table survives scene loads.
class ItemConfigLocator {
public:
    // The kind with that ID, or none with an error line naming the ID.
    static ItemConfig* GetForId(std::string_view id);

    // Tests: forget the table so the next look-up builds it again (call after clearing the
    // asset cache, whose kinds the table points at).
    static void ResetForTests();

private:
    static void Build();
};

} // namespace game
