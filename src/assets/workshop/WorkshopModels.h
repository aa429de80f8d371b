#pragma once

// The workshop models by family, for scene builders that place them in one call and for tools that
// walk them all (the lineup screenshot, the geometry checks). Each family's header documents its
// models' parts and sizes; docs/models.md has the overview and the triangle budgets.

#include "assets/workshop/BottleModels.h"
#include "assets/workshop/BoxModels.h"
#include "assets/workshop/DressingModels.h"
#include "assets/workshop/FigureModels.h"
#include "assets/workshop/PieceModels.h"
#include "assets/workshop/Prefab.h"

#include <string>
#include <vector>

namespace slime::assets::workshop {

/// The family a model belongs to, for budgets and reports.
enum class ModelFamily { Bottle, Box, Piece, Figure, Dressing };

/// One model of the catalogue.
struct CatalogueEntry {
    ModelFamily family;
    Prefab prefab;
    bool standsOnTable; ///< stands on y 0 with a contact shadow
};

/// Every workshop model once (every variant), in family order, with the default piece counts.
std::vector<CatalogueEntry> workshopCatalogue();

} // namespace slime::assets::workshop
