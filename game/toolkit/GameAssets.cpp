/*
 * Ties each data-asset class to the string under which asset files name it. The includes bring in
 * the class definitions that the template arguments refer to, and one function then makes the
 * registrations in a single straight run. Nothing here loads an asset, so the function has to run
 * before the first asset file that names one of these types is read. The groups follow the areas
 * of the game, but the grouping is only for the reader.
 */
#include "game/toolkit/GameAssets.h"

#include "game/toolkit/AnimationNameContainer.h"
#include "game/toolkit/FloatContainer.h"
#include "game/toolkit/FloatValueConfig.h"
#include "game/toolkit/IntContainer.h"
#include "game/toolkit/IntValueConfig.h"
#include "game/toolkit/ScriptableType.h"
// Interaction and item kinds
#include "game/interaction/InteractionItemType.h"
#include "game/interaction/ObjectData.h"
#include "game/items/HealingItemConfigExtension.h"
#include "game/items/ItemConfig.h"
#include "game/items/ItemsContainerItemConfig.h"
#include "game/items/NoteItemConfig.h"
#include "game/items/RevolverItemConfig.h"
#include "game/combat/TurretBulletsContainerConfig.h"
#include "game/presentation/ViewSetup.h"
#include "game/items/TrashBagConfig.h"
#include "game/items/WaterContainerConfig.h"
#include "game/items/ItemLook.h"
#include "game/player/ArmorItemConfig.h"
#include "game/player/ArmorType.h"
// Level generator
#include "game/world/BuildingStyle.h"
#include "game/world/DecorationPropsProbabilities.h"
#include "game/world/GameObjectsProbabilities.h"
#include "game/world/ItemsProbabilities.h"
#include "game/world/LotLayout.h"
#include "game/world/NightZombieSpawnerConfig.h"
#include "game/world/ZombiesToSpawnConfig.h"
#include "game/journey/NightTypesProbabilities.h"
// Day and night clock
#include "game/journey/DayTimeEnvironmentConfig.h"
// Hand tools
#include "game/combat/ToolData.h"
#include "game/world/NumberProbabilities.h"
// Sounds
#include "game/presentation/SoundGroupData.h"
#include "game/presentation/SoundPreset.h"
#include "game/presentation/SoundPresetDefault.h"
#include "game/presentation/SoundPresetRandom.h"
#include "game/presentation/StepSoundConfig.h"
#include "engine/core/Resources.h"

namespace game {

// A new data-asset class needs its include above and a line here. Class and string are two
// separate arguments, and the compiler does not check that they match. Renaming a class in C++
// leaves the string as it was, so existing asset files keep working; changing the string means
// changing the files that use it.
void RegisterAssetTypes() {
    using engine::AssetDatabase;
    AssetDatabase::RegisterType<IntContainer>("IntContainer");
    AssetDatabase::RegisterType<FloatContainer>("FloatContainer");
    AssetDatabase::RegisterType<ScriptableType>("ScriptableType");
    AssetDatabase::RegisterType<AnimationNameContainer>("AnimationNameContainer");
    // The whole-number and float configs are registered separately because each is its own class
    // over the level template, with its own field types.
    AssetDatabase::RegisterType<IntValueConfig>("IntValueConfig");
    AssetDatabase::RegisterType<FloatValueConfig>("FloatValueConfig");
    // Interaction and item kinds
    AssetDatabase::RegisterType<InteractionItemType>("InteractionItemType");
    AssetDatabase::RegisterType<ObjectData>("ObjectData");
    AssetDatabase::RegisterType<ItemConfig>("ItemConfig");
    // Item configs with their own class get their own name, so an asset file picks the class by
    // the type it states.
    AssetDatabase::RegisterType<ItemsContainerItemConfig>("ItemsContainerItemConfig");
    AssetDatabase::RegisterType<NoteItemConfig>("NoteItemConfig");
    AssetDatabase::RegisterType<RevolverItemConfig>("RevolverItemConfig");
    AssetDatabase::RegisterType<TurretBulletsContainerConfig>("TurretBulletsContainerConfig");
    // The one name here that differs from its header, which is ViewSetup.h.
    AssetDatabase::RegisterType<ViewSetupID>("ViewSetupID");
    AssetDatabase::RegisterType<TrashBagConfig>("TrashBagConfig");
    AssetDatabase::RegisterType<WaterContainerConfig>("WaterContainerConfig");
    AssetDatabase::RegisterType<HealingItemConfigExtension>("HealingItemConfigExtension");
    AssetDatabase::RegisterType<ItemLook>("ItemLook");
    AssetDatabase::RegisterType<ArmorType>("ArmorType");
    AssetDatabase::RegisterType<ArmorItemConfig>("ArmorItemConfig");
    // Level generator
    AssetDatabase::RegisterType<NumberProbabilities>("NumberProbabilities");
    // Each probabilities table is a distinct type with its own entry, so registering one does not
    // cover the others.
    AssetDatabase::RegisterType<ItemsProbabilities>("ItemsProbabilities");
    AssetDatabase::RegisterType<GameObjectsProbabilities>("GameObjectsProbabilities");
    AssetDatabase::RegisterType<DecorationPropsProbabilities>("DecorationPropsProbabilities");
    AssetDatabase::RegisterType<NightTypesProbabilities>("NightTypesProbabilities");
    // Day and night clock
    AssetDatabase::RegisterType<DayTimeEnvironmentConfig>("DayTimeEnvironmentConfig");
    // This line and the three after it belong with the level generator's types, although they
    // stand under the clock heading.
    AssetDatabase::RegisterType<BuildingStyle>("BuildingStyle");
    AssetDatabase::RegisterType<LotLayout>("LotLayout");
    AssetDatabase::RegisterType<ZombiesToSpawnConfig>("ZombiesToSpawnConfig");
    AssetDatabase::RegisterType<NightZombieSpawnerConfig>("NightZombieSpawnerConfig");
    // Sounds
    AssetDatabase::RegisterType<SoundPresetDefault>("SoundPresetDefault");
    AssetDatabase::RegisterType<SoundPresetRandom>("SoundPresetRandom");
    // Registered next to the default and random presets under its own name, so the three strings
    // must stay distinct.
    AssetDatabase::RegisterType<SoundPreset>("SoundPreset");
    AssetDatabase::RegisterType<SoundGroupData>("SoundGroupData");
    AssetDatabase::RegisterType<StepSoundConfig>("StepSoundConfig");
    // Hand tools
    AssetDatabase::RegisterType<ToolData>("ToolData");
}

} // namespace game
