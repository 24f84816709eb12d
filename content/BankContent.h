#pragma once

namespace engine {
class GameObject;
}

namespace content {

// A village lot that holds a cottage or, once the village's bank spawner picks it, a bank.
inline constexpr const char* kBankLotTemplate = "Village.BankLot";

// Registers the bank's templates: "Village.Bank" (a stone bank with a false front: a teller's
// counter, a steel vault at the back shut by a door with no handle of its own, a ten-digit dial
// beside it that types into the vault's code lock, the typed code above the dial, the vault's
// front wall as the sensor an explosion blows it open by, the wreckage it leaves, and gold bars
// and rounds inside), "Village.BankLot" (a cottage, and the bank authored inactive in its place),
// "Zombie.Bank" (the zombie that carries the code and drops it on a note when it dies) and the
// note's world template "NoteWorldItem" with its text on its face. Register after the inventory,
// the combat and the land's templates.
void RegisterBankTemplates();

// Script commands of the banks (see content/ScriptCommands.h):
//   bank.goto             put the player in the nearest bank, in front of its vault's dial
//   bank.kill             kill the nearest living bank zombie through the damage pipeline
//   bank.dial D [D...]    turn the nearest dial to the middle of digit D's sector and let it go,
//                         once per digit, as a player's hands would
// Values: notes (notes lying in the world), vault-openings (times a vault door has opened);
// state vault-open (the nearest vault's door); reports note (the text on the nearest note, or
// "none"), typed (what the nearest lock has been typed).
void RegisterBankScriptCommands();

} // namespace content
