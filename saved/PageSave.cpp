#include "book/MainController.h"
#include "book/Page.h"
#include "platform/ui/Button.h"

void Page::SaveText() {
    _textSaved = !_textSaved;
    // The current language, not the page's saved one: a copy is made in the language of
    // the moment of saving.
    MainController::TheOne(GetScene())
        .SaveText(_parentSectionID, _id, _textsID, Translator::Language(), this);
    // Read after the toggle, which may have changed it. A copy that removed itself has no
    // button left to show anything on.
    if (_saveTextButton)
        ShowSaveSprite(_textSaved ? 1 : 0);
}

void Page::DelSavedText() {
    _textSaved = false;
    ShowSaveSprite(0);
}

void Page::OnSavedButton() {
    _textSaved = true;
    ShowSaveSprite(1);
}
