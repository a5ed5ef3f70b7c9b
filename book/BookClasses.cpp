/*
 * Adds the book's component classes to the registry, with Page ahead of Block, which derives from
 * it, under names given as literals.
 */
#include "book/BookClasses.h"

#include "book/Block.h"
#include "book/HideButton.h"
#include "book/MainController.h"
#include "book/Page.h"
#include "book/Section.h"
#include "platform/scene/ClassRegistry.h"

void RegisterBookClasses(engine::ClassRegistry& registry) {
    registry.Add<Page>("Page");
    registry.Add<Block>("Block");
    registry.Add<HideButton>("HideButton");
    registry.Add<Section>("Section");
    registry.Add<MainController>("MainController");
}
