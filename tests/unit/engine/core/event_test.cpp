/*
 * Exercises attaching, removing and raising handlers, with plain objects, lambdas and components
 * as receivers. The cases cover which handler a Remove matches, what happens when the list changes
 * during Invoke, and what happens to handlers whose component is destroyed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "support/TestHost.h"

using namespace engine;

namespace {

struct Listener {
    std::vector<int> got;
    void On(int v) { got.push_back(v); }
    void Other(int v) { got.push_back(-v); }
};

class Handler : public Component {
public:
    int calls = 0;
    void On() { ++calls; }
};

TEST(EventTest, MemberHandlersAreIdentifiedByObjectAndMethod) {
    Event<int> event;
    Listener a;
    Listener b;
    event.Add(&a, &Listener::On);
    event.Add(&a, &Listener::On);  // twice: called twice
    event.Add(&b, &Listener::On);
    // Object b is attached, but with On. If Remove matched by object alone, b.got would stay empty
    // below.
    event.Remove(&b, &Listener::Other);  // not attached: no effect
    event.Invoke(1);
    EXPECT_EQ(a.got, (std::vector<int>{1, 1}));
    EXPECT_EQ(b.got, (std::vector<int>{1}));

    // Remove, then add: attached once.
    Event<int> once;
    once.Remove(&a, &Listener::On);
    once.Add(&a, &Listener::On);
    once.Remove(&a, &Listener::On);
    once.Add(&a, &Listener::On);
    a.got.clear();
    once.Invoke(7);
    EXPECT_EQ(a.got, (std::vector<int>{7}));
}

TEST(EventTest, RaisedInSubscriptionOrderAndSafeAgainstChangesWhileRaising) {
    Event<> event;
    std::vector<int> order;
    // Declared ahead of the first handler, which captures it by reference: the id exists only once
    // the second Add has returned, and is read when Invoke runs.
    uint64_t second = 0;
    event.Add([&] {
        order.push_back(1);
        event.Remove(second);
        event.Add([&] { order.push_back(99); });
    });
    second = event.Add([&] { order.push_back(2); });
    event.Add([&] { order.push_back(3); });
    event.Invoke();
    EXPECT_EQ(order, (std::vector<int>{1, 3})) << "removed handler skipped, added one waits";
    order.clear();
    // The handler added in the first round now runs too, after 1 and 3. The first handler also
    // calls Remove again with an id that is already gone.
    event.Invoke();
    EXPECT_EQ(order.front(), 1);
    EXPECT_NE(std::find(order.begin(), order.end(), 99), order.end());
}

TEST(EventTest, HandlersOfDestroyedComponentsAreDropped) {
    testing_support::TestHost host;
    auto* h = GameObject::Create("h")->AddComponent<Handler>();
    Event<> event;
    event.Add(h, &Handler::On);
    event.Invoke();
    EXPECT_EQ(h->calls, 1);
    // No Step follows, so the handler must be dropped by Destroy itself and not by the end of the
    // frame. Reading h->calls afterwards relies on the component's memory being kept until that
    // frame end.
    Destroy(h->gameObject);
    event.Invoke();
    EXPECT_EQ(h->calls, 1);
    EXPECT_TRUE(event.Empty());
}

}  // namespace
