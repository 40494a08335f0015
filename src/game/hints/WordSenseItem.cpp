/*
 * Fills the texts of one sense and stacks them; Fit comes after SetUp, since it measures the new
 * texts and skips a hidden example.
 */
#include "game/hints/WordSenseItem.h"

#include "engine/core/GameObject.h"

void WordSenseItem::SetUp(int number, const WordSense& sense) {
    partText->text = number > 0 ? std::to_string(number) + ". " + sense.partOfSpeech : sense.partOfSpeech;
    definitionText->text = sense.definition;
    exampleText->text = sense.example.empty() ? std::string() : "\u201C" + sense.example + "\u201D";
    exampleText->gameObject->SetActive(!sense.example.empty());
}

float WordSenseItem::Fit() {
    float top = 0.0f;
    for (engine::Text* text : {partText.Get(), definitionText.Get(), exampleText.Get()}) {
        if (!text->gameObject->ActiveSelf()) continue;
        // The gap goes in only below something with height. With heights 20 and 40, a gap of 5 and
        // no example, the definition sits at -25 and the item is 65 high.
        if (top > 0.0f) top += gap;
        engine::RectTransform* rect = text->transform;
        const float height = text->GetPreferredSize().y;
        rect->sizeDelta = {rect->sizeDelta.x, height};
        rect->anchoredPosition = {rect->anchoredPosition.x, -top};
        top += height;
    }
    rectT->sizeDelta = {rectT->sizeDelta.x, top};
    return top;
}
