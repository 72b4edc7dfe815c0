#pragma once

#include "Catalogue.h"
#include "EditorScene.h"

// The editor's scene and the monsters' overlays.
namespace Assets::editor {

// The whole canvas: the wall, both monsters (fur, horns or feelers, eyes) and the console
// between them. Mouths and frowns are overlays of their own.
ImageAsset background();

// The monster's frown: brows and lowered lids, to lay over its eyes.
ImageAsset eyebrows(const Monster& monster);

// The monster's open mouth, its teeth cut in the shape of the wave.
ImageAsset teeth(const Monster& monster, Wave wave);

} // namespace Assets::editor
