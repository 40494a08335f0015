#pragma once
#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/routine/Routine.h"
#include "engine/routine/Wait.h"
#include "engine/ui/LayoutSystem.h"
#include "engine/ui/ScrollRect.h"
#include "game/framework/ExpandableListItem.h"
#include "game/framework/ObjectPool.h"
#include "game/framework/RoutineStarter.h"
#include "game/framework/UIAnimation.h"

// A vertical scrolling list over records of type T. Every record has a placeholder in the scroll
// content (laid out top to bottom by the content's vertical layout); only the placeholders in view
// hold a row, and rows move through a pool as the list scrolls. One row at a time can be opened to
// a larger height; the list animates it open and scrolls to keep it in view.
//
// Distances below are measured down from the content's top edge; the content's anchored y is the
// scrolled distance (0 at the top). Placeholder sizes change in place and the engine lays the
// content out again every frame, after LateUpdate.
template <class T>
class ExpandableListHandler {
public:
    using Item = ExpandableListItem<T>;

    // Called once for each newly made row, before its Initialize.
    std::function<void(Item*)> OnItemCreated;

    // listItemTemplate's root carries a component derived from Item; the size delta of its
    // rectangle is the closed row size, measured once on a throwaway copy.
    ExpandableListHandler(std::vector<T> dataObjects, engine::Prefab listItemTemplate,
                          engine::RectTransform* listContainer, engine::ScrollRect* listScrollRect,
                          float expandAnimDuration)
        : dataObjects_(std::move(dataObjects)),
          listContainer_(listContainer),
          listScrollRect_(listScrollRect),
          expandAnimDuration_(expandAnimDuration),
          poolContainer_(ObjectPool::CreatePoolContainer(listContainer, "pool_container")),
          listItemPool_(listItemTemplate, 0, poolContainer_.Get(), ObjectPool::PoolBehaviour::ActiveState),
          listItemSize_(MeasureTemplate(listItemTemplate, *poolContainer_)) {}

    ~ExpandableListHandler() {
        if (engine::ScrollRect* scroll = listScrollRect_.Get()) {
            scroll->onValueChanged.Remove(this, &ExpandableListHandler::OnListScrolled);
        }
        for (PoolObject* copy : listItemPool_.PoolObjects()) {
            if (Item* row = copy->gameObject->GetComponent<Item>()) row->ExpandableListHandler = nullptr;
        }
    }
    ExpandableListHandler(const ExpandableListHandler&) = delete;
    ExpandableListHandler& operator=(const ExpandableListHandler&) = delete;

    // Listens to the scroll view, makes one placeholder per record and shows the top of the list.
    void Setup() {
        listScrollRect_->onValueChanged.Remove(this, &ExpandableListHandler::OnListScrolled);
        listScrollRect_->onValueChanged.Add(this, &ExpandableListHandler::OnListScrolled);
        CreateListItemPlaceholders();
        engine::LayoutSystem::ForceRebuildLayoutImmediate(*listContainer_);
        Reset();
    }

    // Back to the top, every row closed.
    void Reset() {
        listScrollRect_->StopMovement();
        listContainer_->anchoredPosition = {0.0f, 0.0f};
        for (const auto& placeholder : listItemPlaceholders_) {
            RemoveListItem(*placeholder);
            placeholder->sizeDelta.y = listItemSize_.y;
        }
        engine::LayoutSystem::ForceRebuildLayoutImmediate(*listContainer_);
        expandedItemIndex_ = -1;
        UpdateList(true);
    }

    // Binds the rows in view to their records again.
    void Refresh() {
        for (int i = topItemIndex_; i <= bottomItemIndex_ && IsValid(i); ++i) {
            if (Item* row = RowIn(*listItemPlaceholders_[i])) {
                row->IsExpanded = i == expandedItemIndex_;
                row->Setup(dataObjects_[i], row->IsExpanded);
            }
        }
    }

    // Takes records in place of the current ones when there are as many, and binds the rows in
    // view to them; false, changing nothing, otherwise.
    bool ReplaceDataObjects(std::vector<T> records) {
        if (records.size() != dataObjects_.size()) return false;
        dataObjects_ = std::move(records);
        Refresh();
        return true;
    }

    // Opens the row of record index to the closed height plus extraHeight, closing the open one.
    // Ignored while a row opens or closes.
    void ExpandListItem(int index, float extraHeight) {
        if (isExpandingOrCollapsing_ || !IsValid(index)) return;
        if (expandedItemIndex_ >= 0) CollapseListItem(expandedItemIndex_, true);
        isExpandingOrCollapsing_ = true;

        engine::RectTransform& placeholder = *listItemPlaceholders_[index];
        const float newHeight = listItemSize_.y + extraHeight;
        ScrollToMiddle(placeholder, newHeight, index);
        expandedItemIndex_ = index;
        expandedHeight_ = newHeight;

        UIAnimation* animation = UIAnimation::Height(&placeholder, newHeight, expandAnimDuration_);
        FreezeScrolling();
        animation->OnAnimationFinished = [self = Self()](engine::GameObject*) {
            if (auto list = self.lock()) (*list)->EndAnimating();
        };
        PlayAnimation(animation);
        RoutineStarter::Start(UpdateListWhileAnimating(Self()));
        SetExpanded(placeholder, true);
    }

    // Closes the open row of record index. isExpandingNewItem: another row opens at the same time
    // and does the scrolling. Ignored while a row opens or closes.
    void CollapseListItem(int index, bool isExpandingNewItem) {
        if (isExpandingOrCollapsing_ || index < 0 || index != expandedItemIndex_) return;
        isExpandingOrCollapsing_ = true;

        engine::RectTransform& placeholder = *listItemPlaceholders_[index];
        UIAnimation* animation = UIAnimation::Height(&placeholder, listItemSize_.y, expandAnimDuration_);
        if (isExpandingNewItem) {
            animation->OnAnimationFinished = [](engine::GameObject* closed) { TellCollapsed(*closed); };
        } else {
            ScrollToMiddle(placeholder, listItemSize_.y, index);
            expandedItemIndex_ = -1;
            FreezeScrolling();
            animation->OnAnimationFinished = [self = Self()](engine::GameObject* closed) {
                TellCollapsed(*closed);
                if (auto list = self.lock()) (*list)->EndAnimating();
            };
            RoutineStarter::Start(UpdateListWhileAnimating(Self()));
        }
        PlayAnimation(animation);
        SetExpanded(placeholder, false);
    }

    bool IsExpandingOrCollapsing() const { return isExpandingOrCollapsing_; }
    // The closed row size: the size delta of the row template's rectangle.
    engine::Vector2 ListItemSize() const { return listItemSize_; }
    int ExpandedItemIndex() const { return expandedItemIndex_; }
    // The first and last record that have a row.
    int TopItemIndex() const { return topItemIndex_; }
    int BottomItemIndex() const { return bottomItemIndex_; }
    // The row showing record index, or null.
    Item* ItemAt(int index) const { return IsValid(index) ? RowIn(*listItemPlaceholders_[index]) : nullptr; }

private:
    // A placeholder's extent, measured down from the content's top edge.
    struct Span {
        float top = 0.0f;
        float height = 0.0f;
    };

    static engine::Vector2 MeasureTemplate(const engine::Prefab& listItemTemplate, engine::RectTransform& poolContainer) {
        // Under the inactive pool container the copy never wakes.
        engine::GameObject* copy = engine::Instantiate(listItemTemplate, poolContainer.gameObject, true);
        const engine::Vector2 size = copy->transform->sizeDelta;
        engine::Destroy(copy);
        return size;
    }

    static Item* RowIn(const engine::GameObject& placeholder) {
        return placeholder.ChildCount() == 1 ? placeholder.GetChild(0)->template GetComponent<Item>() : nullptr;
    }
    static Item* RowIn(const engine::RectTransform& placeholder) { return RowIn(*placeholder.gameObject); }

    static void TellCollapsed(const engine::GameObject& placeholder) {
        if (Item* row = RowIn(placeholder)) row->Collapsed();
    }

    static void PlayAnimation(UIAnimation* animation) {
        animation->style = UIAnimation::Style::EaseOut;
        animation->startOnFirstFrame = true;
        animation->Play();
    }

    // Keeps the rows in step with the moving placeholders until the animation ends.
    static engine::Routine UpdateListWhileAnimating(std::weak_ptr<ExpandableListHandler*> self) {
        while (true) {
            if (auto list = self.lock(); !list || !(*list)->isExpandingOrCollapsing_) co_return;
            co_await engine::EndOfFrame();
            if (auto list = self.lock()) (*list)->UpdateList(false);
        }
    }

    std::weak_ptr<ExpandableListHandler*> Self() const { return self_; }
    bool IsValid(int index) const { return index >= 0 && index < static_cast<int>(listItemPlaceholders_.size()); }

    void OnListScrolled(engine::Vector2 /*position*/) { UpdateList(false); }

    void CreateListItemPlaceholders() {
        for (size_t i = 0; i < dataObjects_.size(); ++i) {
            engine::GameObject* placeholder = engine::GameObject::Create("list_item", listContainer_->gameObject);
            engine::RectTransform& rect = *placeholder->transform;
            rect.anchorMin = rect.anchorMax = {0.5f, 1.0f};
            rect.sizeDelta = listItemSize_;
            listItemPlaceholders_.emplace_back(&rect);
        }
    }

    void UpdateList(bool reset) {
        if (listItemPlaceholders_.empty()) return;
        if (reset) {
            topItemIndex_ = 0;
            bottomItemIndex_ = FillList(0, 1);
        } else {
            RecycleList();
            topItemIndex_ = FillList(topItemIndex_, -1);
            bottomItemIndex_ = FillList(bottomItemIndex_, 1);
        }
    }

    // Gives a row to each visible placeholder from start on, stepping by indexInc until one is out
    // of view; returns the last visible index walked (start when even that one is not visible).
    int FillList(int startIndex, int indexInc) {
        int last = startIndex;
        for (int i = startIndex; IsValid(i); i += indexInc) {
            engine::RectTransform& placeholder = *listItemPlaceholders_[i];
            if (!IsVisible(placeholder)) break;
            if (RowIn(placeholder) == nullptr) AddListItem(i, placeholder);
            last = i;
        }
        return last;
    }

    // Takes the rows off the placeholders that left the view, from both ends inwards.
    void RecycleList() {
        while (topItemIndex_ <= bottomItemIndex_ && !IsVisible(*listItemPlaceholders_[topItemIndex_])) {
            RemoveListItem(*listItemPlaceholders_[topItemIndex_]);
            ++topItemIndex_;
        }
        while (bottomItemIndex_ >= topItemIndex_ && !IsVisible(*listItemPlaceholders_[bottomItemIndex_])) {
            RemoveListItem(*listItemPlaceholders_[bottomItemIndex_]);
            --bottomItemIndex_;
        }
        if (topItemIndex_ <= bottomItemIndex_) return;

        // Every row left the view (a fast fling): find a visible placeholder on the side the view went.
        const int start = IsValid(topItemIndex_) ? topItemIndex_ : bottomItemIndex_;
        const Span span = SpanOf(*listItemPlaceholders_[start]);
        const int step = ContentY() > span.top + span.height / 2.0f ? 1 : -1;
        int found = start;
        for (int i = start; IsValid(i); i += step) {
            if (IsVisible(*listItemPlaceholders_[i])) {
                found = i;
                break;
            }
        }
        topItemIndex_ = bottomItemIndex_ = found;
    }

    bool IsVisible(const engine::RectTransform& placeholder) const {
        const Span span = SpanOf(placeholder);
        const float viewTop = ContentY();
        return span.top < viewTop + ViewportHeight() && span.top + span.height > viewTop;
    }

    void AddListItem(int index, engine::RectTransform& placeholder) {
        bool instantiated = false;
        Item* row = listItemPool_.GetObject<Item>(&placeholder, instantiated);
        SetPlaceholderSize(index, placeholder);
        row->RectT()->Stretch();
        row->Index = index;
        row->ExpandableListHandler = this;
        if (instantiated) {
            if (OnItemCreated) OnItemCreated(row);
            row->Initialize(dataObjects_[index]);
        }
        row->IsExpanded = index == expandedItemIndex_;
        row->Setup(dataObjects_[index], row->IsExpanded);
    }

    void SetPlaceholderSize(int index, engine::RectTransform& placeholder) const {
        placeholder.sizeDelta.y = index == expandedItemIndex_ ? expandedHeight_ : listItemSize_.y;
    }

    void RemoveListItem(engine::RectTransform& placeholder) {
        Item* row = RowIn(placeholder);
        if (row == nullptr) return;
        ObjectPool::ReturnObjectToPool(row->gameObject);
        row->Removed();
    }

    // Animates the content so that the row of index, at its new height, is centred in the view,
    // its top kept in view, and the content within its scroll limits at its final height.
    void ScrollToMiddle(const engine::RectTransform& placeholder, float height, int index) {
        const float contentY = ContentY();
        const float viewHeight = ViewportHeight();
        const Span span = SpanOf(placeholder);
        // The open row, if another one, closes at the same time.
        const float closingExtra =
            expandedItemIndex_ >= 0 && expandedItemIndex_ != index ? expandedHeight_ - listItemSize_.y : 0.0f;
        float centre = span.top + height / 2.0f;
        if (expandedItemIndex_ >= 0 && expandedItemIndex_ < index) centre -= closingExtra;
        float delta = centre - (contentY + viewHeight / 2.0f);
        const float newTop = centre - height / 2.0f;
        if (newTop - delta < contentY) delta = newTop - contentY;
        const float finalHeight = listContainer_->GetRect().height + (height - span.height) - closingExtra;
        const float target = std::clamp(contentY + delta, 0.0f, std::max(0.0f, finalHeight - viewHeight));
        PlayAnimation(UIAnimation::PositionY(listContainer_.Get(), target, expandAnimDuration_));
    }

    void SetExpanded(const engine::RectTransform& placeholder, bool isExpanded) const {
        if (Item* row = RowIn(placeholder)) row->IsExpanded = isExpanded;
    }

    void FreezeScrolling() {
        listScrollRect_->StopMovement();
        listScrollRect_->SetEnabled(false);
    }

    void EndAnimating() {
        if (engine::ScrollRect* scroll = listScrollRect_.Get()) scroll->SetEnabled(true);
        isExpandingOrCollapsing_ = false;
    }

    Span SpanOf(const engine::RectTransform& placeholder) const {
        const engine::Rect content = listContainer_->GetRect();
        const engine::Rect rect = placeholder.GetRect();
        const float top = placeholder.GetLocalPosition().y + rect.y + rect.height;
        return {content.y + content.height - top, rect.height};
    }
    float ContentY() const { return listContainer_->anchoredPosition.y; }
    float ViewportHeight() const {
        const engine::RectTransform* viewport =
            listScrollRect_->viewport ? listScrollRect_->viewport.Get() : listScrollRect_->transform;
        return viewport->GetRect().height;
    }

    std::vector<T> dataObjects_;
    engine::Ref<engine::RectTransform> listContainer_;
    engine::Ref<engine::ScrollRect> listScrollRect_;
    float expandAnimDuration_;
    engine::Ref<engine::RectTransform> poolContainer_;  // inactive, under the content
    ObjectPool listItemPool_;
    engine::Vector2 listItemSize_;
    std::vector<engine::Ref<engine::RectTransform>> listItemPlaceholders_;
    int topItemIndex_ = 0;
    int bottomItemIndex_ = 0;
    int expandedItemIndex_ = -1;
    float expandedHeight_ = 0.0f;
    bool isExpandingOrCollapsing_ = false;
    // Handed weakly to animation callbacks and routines, which may outlive the list.
    std::shared_ptr<ExpandableListHandler*> self_ = std::make_shared<ExpandableListHandler*>(this);
};
