// The appearance manager: listeners, their order and removal. No window and
// no display: the desktop is a fake.

#include "ui/AppearanceManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The desktop as a test drives it.
class FakeSystemAppearance final : public orvel::SystemAppearance {
public:
    explicit FakeSystemAppearance(bool dark) : m_dark(dark) {}
    bool isDark() const override { return m_dark; }
    // Holds a single callback: a second subscribe replaces the first.
    void subscribe(ChangeCallback changed) override { m_changed = std::move(changed); }

    // m_dark is updated before the callback runs, so isDark() read from inside it already gives
    // the new value. m_changed is called without a check, so something must have subscribed first.
    void switchTo(bool dark) {
        m_dark = dark;
        m_changed(dark);
    }

private:
    bool m_dark;
    ChangeCallback m_changed;
};

struct Desktop {
    // Borrowed: the fake was handed to the manager, so this pointer must not be used once the
    // manager is gone.
    FakeSystemAppearance* system;
    std::unique_ptr<AppearanceManager> manager;
};

Desktop makeDesktop(bool dark) {
    auto system = std::make_unique<FakeSystemAppearance>(dark);
    // Taken before the move, which leaves the local unique_ptr null.
    FakeSystemAppearance* raw = system.get();
    return {raw, std::make_unique<AppearanceManager>(std::move(system))};
}

TEST(AppearanceManagerTest, ListenersStartInTheCurrentSchemeAndFollowEveryChangeInOrder) {
    Desktop desktop = makeDesktop(true);
    EXPECT_TRUE(desktop.manager->isDarkMode());
    std::vector<std::string> calls;
    // Used only for their addresses, which serve as distinct listener keys; the values are never
    // read.
    int a, b, c;
    for (auto [key, name] : {std::pair{&a, "A"}, {&b, "B"}, {&c, "C"}}) {
        // The init-capture gives each lambda its own string, since the structured binding ends
        // with its loop pass and C++17 does not let a lambda capture one by name.
        desktop.manager->addListener(key, [&calls, name = std::string(name)](bool dark) {
            calls.push_back(name + (dark ? ":dark" : ":light"));
        });
    }
    EXPECT_EQ(calls, (std::vector<std::string>{"A:dark", "B:dark", "C:dark"}))
        << "each called before addListener returns";

    calls.clear();
    desktop.system->switchTo(false);
    desktop.system->switchTo(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"A:light", "B:light", "C:light", "A:dark", "B:dark", "C:dark"}));
    EXPECT_TRUE(desktop.manager->isDarkMode());
}

TEST(AppearanceManagerTest, ASecondListenerUnderAKnownKeyChangesNothing) {
    Desktop desktop = makeDesktop(false);
    int owner;
    int first = 0;
    int second = 0;
    desktop.manager->addListener(&owner, [&](bool) { ++first; });
    desktop.manager->addListener(&owner, [&](bool) { ++second; });
    desktop.manager->addListener(&second, {});  // an empty function is refused
    desktop.system->switchTo(true);
    // One call comes from addListener and one from switchTo. The refused function does not even
    // get the call on registration, so second stays 0.
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 0);
}

TEST(AppearanceManagerTest, RemovedListenersAreNotCalledAndUnknownKeysChangeNothing) {
    Desktop desktop = makeDesktop(false);
    int a, b, c;
    std::vector<const void*> called;
    for (const void* key : {static_cast<const void*>(&a), static_cast<const void*>(&b), static_cast<const void*>(&c)}) {
        desktop.manager->addListener(key, [&called, key](bool) { called.push_back(key); });
    }
    // Drops the three calls made on registration, so that only the switch is counted.
    called.clear();
    desktop.manager->removeListener(&b);
    desktop.manager->removeListener(&called);  // never registered
    desktop.system->switchTo(true);
    EXPECT_EQ(called, (std::vector<const void*>{&a, &c}));

    // The key is free again.
    desktop.manager->addListener(&b, [&called, &b](bool) { called.push_back(&b); });
    called.clear();
    desktop.system->switchTo(false);
    // A key that is removed and added again goes to the end: &b was second and is now called after
    // &c.
    EXPECT_EQ(called, (std::vector<const void*>{&a, &c, &b}));
}

TEST(AppearanceManagerTest, AListenerRemovedByAnEarlierOneDuringANotificationIsNotCalled) {
    // A recoloured window may close another one, whose listener goes with it.
    Desktop desktop = makeDesktop(false);
    int first, second, third;
    std::vector<std::string> calls;
    // This listener also runs inside its own addListener, so &third is registered before &second,
    // and that first removeListener(&second) finds nothing. From then on &third is a known key,
    // and adding it again changes nothing.
    desktop.manager->addListener(&first, [&](bool) {
        calls.push_back("first");
        desktop.manager->removeListener(&second);
        desktop.manager->addListener(&third, [&](bool) { calls.push_back("third"); });
    });
    desktop.manager->addListener(&second, [&](bool) { calls.push_back("second"); });
    calls.clear();
    desktop.system->switchTo(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "third"})) << "third only from its own addListener";
    calls.clear();
    desktop.system->switchTo(false);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "third"}));
}

TEST(AppearanceManagerTest, AManagerWithoutADesktopViewStaysLight) {
    AppearanceManager manager(nullptr);
    EXPECT_FALSE(manager.isDarkMode());
    // With no desktop to subscribe to, the scheme changes only through this direct call.
    manager.appearanceChanged(true);
    EXPECT_TRUE(manager.isDarkMode());
}

}  // namespace
