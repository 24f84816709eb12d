/*
 * Ties asset type names to the C++ classes that stand for them, in one function that fills the
 * engine's asset database. Several of the classes, such as IntContainer and ItemsProbabilities,
 * are bare subclasses of a template, which gives each instantiation a plain name to register.
 */
#include "GameAssets.h"

#include "Dravik/DevTools/Configuration/AnimationNameContainer.h"
#include "Dravik/DevTools/Configuration/FloatContainer.h"
#include "Dravik/DevTools/Configuration/FloatValueConfig.h"
#include "Dravik/DevTools/Configuration/IntContainer.h"
#include "Dravik/DevTools/Configuration/IntValueConfig.h"
#include "Dravik/DevTools/Configuration/ScriptableType.h"
// Interaction and item kinds
#include "Dravik/InteractionSystem/InteractionItemType.h"
#include "Items/HealingItemConfigExtension.h"
#include "Items/ItemConfig.h"
// Level generator
#include "LevelGenerator/DecorationPropsProbabilities.h"
#include "LevelGenerator/GameObjectsProbabilities.h"
#include "LevelGenerator/ItemsProbabilities.h"
#include "LevelGenerator/NightTypesProbabilities.h"
#include "LevelGenerator/NumberProbabilities.h"
#include "engine/core/Resources.h"

namespace game {

// Each string repeats its class name but is a separate literal, so renaming a class does not
// change the registered name. A new asset class needs its header included above and a line here.
void RegisterAssetTypes() {
    using engine::AssetDatabase;
    AssetDatabase::RegisterType<IntContainer>("IntContainer");
    AssetDatabase::RegisterType<FloatContainer>("FloatContainer");
    AssetDatabase::RegisterType<ScriptableType>("ScriptableType");
    AssetDatabase::RegisterType<AnimationNameContainer>("AnimationNameContainer");
    AssetDatabase::RegisterType<IntValueConfig>("IntValueConfig");
    AssetDatabase::RegisterType<FloatValueConfig>("FloatValueConfig");
    // Interaction and item kinds
    AssetDatabase::RegisterType<InteractionItemType>("InteractionItemType");
    AssetDatabase::RegisterType<ItemConfig>("ItemConfig");
    AssetDatabase::RegisterType<HealingItemConfigExtension>("HealingItemConfigExtension");
    // Level generator
    AssetDatabase::RegisterType<NumberProbabilities>("NumberProbabilities");
    // Registered apart from ItemConfig: this one is a table over item kinds, keyed by the kind
    // asset's pointer.
    AssetDatabase::RegisterType<ItemsProbabilities>("ItemsProbabilities");
    AssetDatabase::RegisterType<GameObjectsProbabilities>("GameObjectsProbabilities");
    AssetDatabase::RegisterType<DecorationPropsProbabilities>("DecorationPropsProbabilities");
    AssetDatabase::RegisterType<NightTypesProbabilities>("NightTypesProbabilities");
}

} // namespace game
