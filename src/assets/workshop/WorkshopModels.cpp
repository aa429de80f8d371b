/*
 * Lists the workshop's models by calling each family's maker functions and tagging every result
 * with its family and whether it stands on the table. Each call makes the prefabs again, so a
 * caller that walks the list repeatedly should keep it.
 */
#include "assets/workshop/WorkshopModels.h"

#include "assets/workshop/WorkshopMaterials.h"

namespace slime::assets::workshop {

std::vector<CatalogueEntry> workshopCatalogue() {
    std::vector<CatalogueEntry> all;
    // Takes the prefab by value and moves it into the entry, so the makers' temporaries are passed
    // along without an extra copy here.
    const auto add = [&all](ModelFamily family, Prefab prefab, bool stands) {
        all.push_back({family, std::move(prefab), stands});
    };
    // The loop bounds are the variant counts, here 0 to 2; a variant added to a maker appears only
    // once its bound is raised.
    for (int i = 0; i < 3; ++i) {
        add(ModelFamily::Bottle, nailPolish(i), true);
    }
    add(ModelFamily::Bottle, mascara(), true);
    add(ModelFamily::Bottle, sprayBottle(), true);
    for (int i = 0; i < 3; ++i) {
        add(ModelFamily::Bottle, faceWash(i), true);
    }
    for (int i = 0; i < 2; ++i) {
        add(ModelFamily::Bottle, lipstick(i), true);
    }
    add(ModelFamily::Box, heartBox(), true);
    add(ModelFamily::Box, starBox(), true);
    add(ModelFamily::Box, unicornBox(), true);
    for (int i = 0; i < 3; ++i) {
        add(ModelFamily::Box, makeupKit(i), true);
    }
    for (int i = 0; i < 2; ++i) {
        add(ModelFamily::Box, foundation(i), true);
    }
    add(ModelFamily::Box, squareBox(), true);
    // Pieces are listed in one sample material each, not in every colour.
    add(ModelFamily::Piece, gem(GemCut::Brilliant, mat::kGemPink), false);
    add(ModelFamily::Piece, gem(GemCut::Heart, mat::kGemLilac), false);
    add(ModelFamily::Piece, star(mat::kGold), false);
    add(ModelFamily::Piece, cube(mat::kSky), false);
    add(ModelFamily::Figure, unicorn(), true);
    add(ModelFamily::Figure, mermaidTail(), true);
    add(ModelFamily::Figure, butterfly(), false);
    add(ModelFamily::Figure, hand(), false);
    add(ModelFamily::Dressing, needle(), false);
    add(ModelFamily::Dressing, knife(), false);
    add(ModelFamily::Dressing, table(), false);
    add(ModelFamily::Dressing, shelf(0), true);
    add(ModelFamily::Dressing, shelf(1), true);
    return all;
}

} // namespace slime::assets::workshop
