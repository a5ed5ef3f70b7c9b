/*
 * Ties component types to the strings that scene descriptions must match exactly, "AudioConrol"
 * included; a class can be renamed in C++ while its string stays.
 */
#include "recitation/RecitationClasses.h"

#include "platform/scene/ClassRegistry.h"
#include "recitation/ArabicTextBlock.h"
#include "recitation/ArabicTextController.h"
#include "recitation/AudioConrol.h"
#include "recitation/LoopGlyph.h"
#include "recitation/WordTap.h"

void RegisterRecitationClasses(engine::ClassRegistry& registry) {
    registry.Add<AudioConrol>("AudioConrol");
    registry.Add<ArabicTextController>("ArabicTextController");
    registry.Add<ArabicTextBlock>("ArabicTextBlock");
    registry.Add<WordTap>("WordTap");
    registry.Add<LoopGlyph>("LoopGlyph");
}
