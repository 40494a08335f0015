#pragma once
#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"

template <class T>
class ExpandableListHandler;

// The base of a row of an ExpandableListHandler<T>: the list fills it from record T and moves it
// between the placeholders in view and its pool.
template <class T>
class ExpandableListItem : public engine::Component {
public:
    int Index = 0;  // the record shown
    ::ExpandableListHandler<T>* ExpandableListHandler = nullptr;  // the owning list; null once it is gone
    bool IsExpanded = false;

    engine::RectTransform* RectT() const { return transform; }

    // Once, when the row is first made.
    virtual void Initialize(const T& record) = 0;
    // Each time the row is placed for a record.
    virtual void Setup(const T& record, bool isExpanded) = 0;
    // When the closing animation of this row has ended.
    virtual void Collapsed() = 0;
    // When the row goes back to the pool.
    virtual void Removed() = 0;

    void Expand(float extraHeight) {
        if (ExpandableListHandler != nullptr) ExpandableListHandler->ExpandListItem(Index, extraHeight);
    }
    void Collapse() {
        if (ExpandableListHandler != nullptr) ExpandableListHandler->CollapseListItem(Index, false);
    }
};

#include "game/framework/ExpandableListHandler.h"
